// The body of a save file: the context with the level's variables, the
// cursor, the remembered sounds and music, the gauge, the torch block and the
// message counters (fields 1 to 34), then the inventory's, the notes' and the
// puzzles' shares. One list of the fields serves both the writer and the
// reader. A read checks the whole body before it puts anything in place.
#include "core/Game.h"

#include <string.h>

#include <string>
#include <vector>

#include "audio/RememberedSounds.h"
#include "config/DecimalText.h"
#include "config/Options.h"
#include "inventory/InventoryScreen.h"
#include "inventory/ItemRecord.h"
#include "notes/NotesScreen.h"
#include "puzzles/Puzzles.h"
#include "save/SaveFields.h"
#include "timers/GaugeState.h"

namespace {

// The warp whose entry block ends the running script, so that the level loop reaches the saved level.
const char kLoadBackWarp[] = "LoadBack.vr";

// What a share's failing code r becomes in the body's result: r minus these, or the puzzles' one code.
const int32_t kInventoryWriteOffset = 28;
const int32_t kInventoryReadOffset = 23;
const int32_t kNotesWriteOffset = 29;
const int32_t kNotesReadOffset = 24;
const int32_t kPuzzlesFailed = -1;
// The inventory share's refusal of a stream whose size cannot be told, also given when the body's
// reading position cannot be kept for the second pass.
const int32_t kSharesUnseekable = -1 - kInventoryReadOffset;

// A message row without a second cell counts -1.
const int32_t kNoCounter = -1;
const int kCounterCell = 1;

// A text bounded only by what the rest of the stream holds.
const uint32_t kAnyLength = UINT32_MAX;

// A field's code when writing it fails and when reading it fails.
struct Codes {
    int32_t write;
    int32_t read;
};

struct SoundEntry {
    std::string path;
    SoundMemo memo;
};

// Fields 1 to 34 of a body, as they are written or before a read puts them in place.
struct BodyRecord {
    // level, warp, view, volumes, filter mode, gauge and message counters; not its sounds and music.
    GameContext context;
    std::vector<LevelVariable> vars;
    CursorState cursor;
    std::vector<SoundEntry> sounds;
    std::vector<SoundEntry> music;
    // Only the flags, limit and steps.
    TorchState torch;
    char torch1[kItemNameMax] = "";
    char torch2[kItemNameMax] = "";
};

// Writes each field in turn; after the first failure, nothing more, and code keeps that field's code.
class BodyWriter {
public:
    explicit BodyWriter(FILE* file) : file(file) {}

    void U8(uint8_t& value, Codes codes) {
        Put(codes, [&] { return WriteU8(file, value); });
    }
    void U32(uint32_t& value, Codes codes) {
        Put(codes, [&] { return WriteU32(file, value); });
    }
    void I32(int32_t& value, Codes codes) {
        Put(codes, [&] { return WriteI32(file, value); });
    }
    void F32(float& value, Codes codes) {
        Put(codes, [&] { return WriteF32(file, value); });
    }
    void Callback(GameCallback& callback, const GameCallback&, Codes codes) {
        Put(codes, [&] { return WriteHandler(file, callback); });
    }
    template <size_t N> void Text(char (&text)[N], Codes length, Codes bytes) {
        if (code == 0)
            code = WriteName(file, text, length.write, bytes.write);
    }
    void Text(std::string& text, uint32_t, Codes length, Codes bytes) {
        if (code == 0)
            code =
                WriteText(file, text.data(), static_cast<uint32_t>(text.size()), length.write, bytes.write);
    }
    template <class T, class Each> void List(std::vector<T>& list, Codes count, Each each) {
        uint32_t size = static_cast<uint32_t>(list.size());
        U32(size, count);
        for (T& element : list)
            if (code == 0)
                each(element);
    }
    // The game writes only what it holds; a reader refuses.
    void Refuse(bool, int32_t) {}

    int32_t code = 0;

private:
    template <class Write> void Put(Codes codes, Write write) {
        if (code == 0 && !write())
            code = codes.write;
    }

    FILE* file;
};

// Reads each field in turn, bounding texts and counts; after the first failure, nothing more, and
// code keeps that field's code.
class BodyReader {
public:
    explicit BodyReader(FILE* file) : file(file) {}

    void U8(uint8_t& value, Codes codes) {
        Put(codes, [&] { return ReadU8(file, &value); });
    }
    void U32(uint32_t& value, Codes codes) {
        Put(codes, [&] { return ReadU32(file, &value); });
    }
    void I32(int32_t& value, Codes codes) {
        Put(codes, [&] { return ReadI32(file, &value); });
    }
    void F32(float& value, Codes codes) {
        Put(codes, [&] { return ReadF32(file, &value); });
    }
    // A record whose first word is set becomes whenSet, any other none.
    void Callback(GameCallback& callback, const GameCallback& whenSet, Codes codes) {
        bool set = false;
        Put(codes, [&] { return ReadHandler(file, &set); });
        callback = set ? whenSet : GameCallback::None();
    }
    template <size_t N> void Text(char (&text)[N], Codes length, Codes bytes) {
        if (code == 0)
            code = ReadText(file, text, length.read, bytes.read);
    }
    void Text(std::string& text, uint32_t maxLength, Codes length, Codes bytes) {
        if (code == 0)
            code = ReadString(file, text, maxLength, length.read, bytes.read);
    }
    // The list grows only by the elements read, so a count that the file cannot hold allocates nothing
    // for what is not there, and fails at the field where the file runs out.
    template <class T, class Each> void List(std::vector<T>& list, Codes count, Each each) {
        uint32_t size = 0;
        Put(count, [&] { return ReadU32(file, &size); });
        list.clear();
        for (uint32_t i = 0; i < size && code == 0; ++i) {
            list.emplace_back();
            each(list.back());
        }
    }
    void Refuse(bool refused, int32_t readCode) {
        if (code == 0 && refused)
            code = readCode;
    }

    int32_t code = 0;

private:
    template <class Read> void Put(Codes codes, Read read) {
        if (code == 0 && !read())
            code = codes.read;
    }

    FILE* file;
};

Codes Both(int32_t code) {
    return {code, code};
}

// A volume from 0 to 1; false for a NaN, which compares false with everything.
bool IsVolume(float volume) {
    return volume >= kLeastVolume && volume <= kMostVolume;
}

// Fields 15 and 16: a count, then per entry its path, volume and loop count.
template <class Io> void SoundFields(Io& io, std::vector<SoundEntry>& sounds) {
    io.List(sounds, {-14, -5}, [&](SoundEntry& sound) {
        io.Text(sound.path, kAnyLength, Both(-14), {-12, -15});
        io.F32(sound.memo.volume, Both(-12));
        io.I32(sound.memo.loops, Both(-12));
    });
}

// Fields 1 to 34 in file order, each with the codes its write and its read fail with.
template <class Io> void BodyFields(Io& io, BodyRecord& body) {
    GameContext& context = body.context;
    io.I32(context.level, Both(-1));
    io.Refuse(context.level < 0 || context.level >= kLevelCount, -1);
    io.List(body.vars, Both(-1), [&](LevelVariable& var) {
        io.Text(var.name, Both(-2), Both(-3));
        io.F32(var.value, Both(-4));
    });
    io.Text(context.warp, Both(-5), Both(-6));
    io.F32(context.yaw, Both(-7));
    io.F32(context.pitch, Both(-8));
    io.F32(context.fov, Both(-9));
    io.F32(context.musicVolume, Both(-10));
    io.Refuse(!IsVolume(context.musicVolume), -10);
    io.F32(context.soundVolume, Both(-11));
    io.Refuse(!IsVolume(context.soundVolume), -11);
    io.I32(context.filterMode, Both(-12));
    io.Refuse(context.filterMode < kLeastFilterMode || context.filterMode > kMostFilterMode, -12);

    io.I32(body.cursor.onTest, Both(-12));
    io.I32(body.cursor.onIdle, Both(-12));
    io.Text(body.cursor.sprite.name, kAnyLength, {-14, -5}, {-12, -15});
    io.I32(body.cursor.sprite.x, Both(-12));
    io.I32(body.cursor.sprite.y, Both(-12));
    io.I32(body.cursor.sprite.lastFrame, Both(-12));

    SoundFields(io, body.sounds);
    SoundFields(io, body.music);

    GaugeState& gauge = context.gauge;
    io.U8(gauge.active, Both(-13));
    io.Text(gauge.variable, kAnyLength, Both(-14), Both(-15));
    io.I32(gauge.endBlock, Both(-16));
    io.I32(gauge.channel, Both(-17));
    io.I32(gauge.frameCount, Both(-18));
    io.F32(gauge.fillSeconds, Both(-19));
    io.F32(gauge.elapsed, Both(-20));
    io.U32(gauge.lastTick, Both(-21));
    // Only the torch puzzle's check is ever set on the gauge.
    io.Callback(gauge.check, GameCallback::Of(&Game::TorchTimerTick), Both(-22));
    io.Text(gauge.endWarp, kAnyLength, Both(-14), Both(-15));

    TorchState& torch = body.torch;
    io.U8(torch.active1, Both(-23));
    io.U8(torch.active2, Both(-23));
    io.U8(torch.warned, Both(-24));
    io.U8(torch.done1, Both(-25));
    io.U8(torch.done2, Both(-25));
    io.F32(torch.limit, Both(-26));
    io.U32(torch.step1, Both(-27));
    io.U32(torch.step2, Both(-27));
    io.Text(body.torch1, Both(-14), {-15, -6});
    io.Text(body.torch2, Both(-14), {-15, -6});

    io.List(context.messageCounters, Both(-14), [&](int32_t& counter) { io.I32(counter, Both(-14)); });
}

std::vector<SoundEntry> Entries(const SoundMap& sounds) {
    std::vector<SoundEntry> entries;
    for (const auto& sound : sounds)
        entries.push_back({sound.first, sound.second});
    return entries;
}

// An entry whose path is already there, ignoring case, replaces the earlier one.
SoundMap SoundMapOf(const std::vector<SoundEntry>& entries) {
    SoundMap sounds;
    for (const SoundEntry& entry : entries) {
        ForgetRemembered(sounds, entry.path.c_str());
        sounds[entry.path] = entry.memo;
    }
    return sounds;
}

// Cell 1 of each message row as a number, -1 for a row without one.
std::vector<int32_t> MessageCounters(const TextTable& messages) {
    std::vector<int32_t> counters;
    for (int row = 0; row < messages.RowCount(); ++row)
        counters.push_back(messages.CellCount(row) > kCounterCell
                               ? LeadingNumber(messages.Cell(row, kCounterCell).c_str())
                               : kNoCounter);
    return counters;
}

// Copies the torch block's flags, limit and steps; the recipes and the items stay.
void CopyTorchProgress(const TorchState& from, TorchState& to) {
    to.active1 = from.active1;
    to.active2 = from.active2;
    to.warned = from.warned;
    to.done1 = from.done1;
    to.done2 = from.done2;
    to.limit = from.limit;
    to.step1 = from.step1;
    to.step2 = from.step2;
}

const char* NameOf(const Item* item) {
    return item ? item->name : "";
}

// The grid item of that name in any state; none for an empty name or no such item.
Item* GridItemNamed(const char* name) {
    InventoryScreen* inventory = Inventory();
    if (!name[0] || !inventory)
        return nullptr;
    const int32_t position = inventory->FindItem(name, -1);
    return position >= 0 ? inventory->gridItems[position] : nullptr;
}

// The three shares after field 34: checked (changing nothing) or read into the game.
int32_t ReadShares(FILE* file, bool apply) {
    int32_t code = apply ? Inventory()->Load(file) : InventoryScreen::CheckShare(file);
    if (code != 0)
        return code - kInventoryReadOffset;
    code = apply ? GameNotesScreen()->LoadNotes(file) : NotesScreen::CheckNotes(file);
    if (code != 0)
        return code - kNotesReadOffset;
    code = apply ? LoadPuzzles(file) : CheckPuzzles(file);
    return code != 0 ? kPuzzlesFailed : 0;
}

} // namespace

int32_t Game::WriteSaveBody(FILE* file) {
    if (!file)
        return 0;
    CaptureContext();

    BodyRecord body;
    body.context = context;
    if (context.level >= 0 && context.level < static_cast<int32_t>(levels.size()))
        body.vars = levels[context.level].vars;
    body.cursor = {g_cursorOnTest, g_cursorOnIdle, g_spriteCursor};
    body.sounds = Entries(g_rememberedSounds);
    body.music = Entries(g_rememberedMusic);
    body.context.gauge = g_gaugeState;
    CopyTorchProgress(torch, body.torch);
    CopyShortText(body.torch1, NameOf(torch.torch1));
    CopyShortText(body.torch2, NameOf(torch.torch2));
    body.context.messageCounters = MessageCounters(messages);

    BodyWriter writer(file);
    BodyFields(writer, body);
    if (writer.code != 0)
        return writer.code;
    int32_t code = Inventory()->Save(file);
    if (code != 0)
        return code - kInventoryWriteOffset;
    code = GameNotesScreen()->SaveNotes(file);
    if (code != 0)
        return code - kNotesWriteOffset;
    return SavePuzzles(file) != 0 ? kPuzzlesFailed : 0;
}

int32_t Game::ReadSaveBody(FILE* file) {
    if (!file)
        return 0;
    // The whole body is read and bounded first; nothing is put in place unless all of it is sound.
    BodyRecord body;
    BodyReader reader(file);
    BodyFields(reader, body);
    if (reader.code != 0)
        return reader.code;
    const long shares = ftell(file);
    if (shares < 0)
        return kSharesUnseekable;
    int32_t code = ReadShares(file, false);
    if (code != 0)
        return code;
    if (fseek(file, shares, SEEK_SET) != 0)
        return kSharesUnseekable;
    code = ReadShares(file, true);
    if (code != 0)
        return code;

    // Fields 1 to 34 into the game; "Show Notes" is not in the file and keeps the last capture's value.
    const uint8_t showMessages = context.showMessages;
    context = body.context;
    context.showMessages = showMessages;
    context.sounds = SoundMapOf(body.sounds);
    context.music = SoundMapOf(body.music);
    std::vector<LevelVariable>& vars = levels[context.level].vars;
    vars.resize(body.vars.size(), LevelVariable());
    for (size_t i = 0; i < vars.size(); ++i) {
        memcpy(vars[i].name, body.vars[i].name, sizeof vars[i].name);
        vars[i].value = body.vars[i].value;
    }
    g_cursorOnTest = body.cursor.onTest;
    g_cursorOnIdle = body.cursor.onIdle;
    g_spriteCursor = body.cursor.sprite;
    CopyTorchProgress(body.torch, torch);
    torch.torch1 = GridItemNamed(body.torch1);
    torch.torch2 = GridItemNamed(body.torch2);

    // A load from the load menu closes it and the menu that opened it.
    for (int closes = 0; closes < 2 && g_currentScreen >= 0; ++closes)
        ShowScreen(g_currentScreen, 0);
    g_loadPending = 1;
    g_levelEndReset = 0;
    if (currentLevel == context.level) {
        ApplyLoadedContext();
        return 0;
    }
    // The run ends at "LoadBack.vr"; the loops then go on from currentLevel to the saved level.
    pendingFrames += 1;
    if (currentLevel >= 0 && g_currentScreen >= 0)
        ShowScreen(g_currentScreen, 0);
    PushAction(kActionGotoWarp, reinterpret_cast<intptr_t>(kLoadBackWarp));
    currentLevel = currentLevel < 0 ? context.level : context.level - 1;
    return 0;
}
