// The sound, music, movie and message commands.
#include <stdio.h>
#include <stdlib.h>

#include "script/CommandArgs.h"
#include "script/CommandHandlers.h"
#include "core/EngineGlobal.h"
#include "core/Game.h"
#include "core/GameClock.h"
#include "config/Language.h"
#include "notes/MessageNotes.h"
#include "config/Options.h"
#include "audio/GameMovie.h"
#include "audio/RememberedSounds.h"

namespace {

// The voice file of message id: in the current level's language folder, or
// in the common one while no level runs, since the menu has no level folder.
char* VoicePath(char* dest, int32_t id) {
    char name[32];
    snprintf(name, sizeof name, "voice\\%04d.wav", id);
    const char* level = g_game->CurrentLevelName();
    const char* language = g_languageCodes[g_languageIndex];
    if (level)
        return FormatPath(dest, "%s\\%s\\data\\%s\\%s", g_dataPath.c_str(), level, language, name);
    return FormatPath(dest, "%s\\data\\%s\\%s", g_dataPath.c_str(), language, name);
}

// Applies the show counter of a message row: false when the row must not show.
// Counters above 0 count down to -1, so 1 shows once and 3 three times.
bool TakeShowCounter(TextTable& messages, int row) {
    if (messages.CellCount(row) < 2)
        return true;
    int32_t counter = static_cast<int32_t>(strtol(messages.Cell(row, 1).c_str(), nullptr, 10));
    if (counter < 0)
        return false;
    if (counter > 0) {
        --counter;
        messages.SetCellInt(row, 1, counter == 0 ? -1 : counter);
    }
    return true;
}

} // namespace

COMMAND_HANDLER(CmdDisplayMessage) {
    if (!CommandReady(count, 2, true))
        return 0;
    const int32_t id = ArgInt(count, words, 1, 0);
    const float seconds = ArgNumber(count, words, 2, 5.0f);
    const int8_t colour = static_cast<int8_t>(ArgInt(count, words, 3, 0));
    const int32_t font = ArgInt(count, words, 4, 0);
    const int32_t x = ArgInt(count, words, 5, -1);
    const int32_t y = ArgInt(count, words, 6, -1);
    const int32_t width = ArgInt(count, words, 7, -1);
    const int32_t height = ArgInt(count, words, 8, -1);

    if (id == 0) {
        g_game->ShowText(0, "", 0, 0, -1, -1, -1, -1);
        return 0;
    }
    // Rows outside the table are checked before any cell is read or written;
    // a negative id names no row (and id - 1 must not overflow).
    if (id < 0)
        return 0;
    const int row = id - 1;
    TextTable& messages = g_game->messages;
    if (row < 0 || row >= messages.RowCount())
        return 0;
    if (!TakeShowCounter(messages, row))
        return 0;

    g_messageTimeout = seconds;
    if (seconds > 0) {
        g_clock.Reset();
        g_messageShownAt = g_clock.since;
    }

    const std::string text = messages.Cell(row, 0);
    if (!text.empty() && g_messageNoteHook)
        g_messageNoteHook(row);

    if (!g_optShowMessages)
        return 0;
    g_game->ShowText(0, text.c_str(), colour, font, x, y, width, height);

    if (g_voicePath[0]) {
        engine->StopSound(g_voicePath);
        ForgetRemembered(g_rememberedSounds, g_voicePath);
    }
    VoicePath(g_voicePath, id);
    PlayGameSound(g_voicePath, g_optSoundVolume, 1);
    return 0;
}

COMMAND_HANDLER(CmdPlaySound) {
    if (!CommandReady(count, 2, true))
        return 0;
    const int32_t loops = ArgInt(count, words, 3, 1);
    char path[kPathMax];
    PlayGameSound(g_game->LevelFilePath(path, words[1]), g_optSoundVolume, loops);
    return 0;
}

COMMAND_HANDLER(CmdStopSound) {
    if (!CommandReady(count, 2, true))
        return 0;
    char path[kPathMax];
    g_game->LevelFilePath(path, words[1]);
    engine->StopSound(path);
    ForgetRemembered(g_rememberedSounds, path);
    return 0;
}

COMMAND_HANDLER(CmdPlayMusic) {
    if (!CommandReady(count, 2, true))
        return 0;
    const int32_t loops = ArgInt(count, words, 3, 0);
    char path[kPathMax];
    PlayGameMusic(g_game->LevelFilePath(path, words[1]), g_optMusicVolume, loops);
    return 0;
}

COMMAND_HANDLER(CmdStopMusic) {
    if (!CommandReady(count, 1, true))
        return 0;
    engine->StopMusic();
    g_rememberedMusic.clear();
    return 0;
}

COMMAND_HANDLER(CmdPlayMovie) {
    if (!CommandReady(count, 2, true))
        return 0;
    const int32_t track = ArgInt(count, words, 2, 0);
    char path[kPathMax];
    PlayGameMovie(engine, g_game->LevelFilePath(path, words[1]), track);
    return 0;
}
