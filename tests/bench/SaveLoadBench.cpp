// Times a save and a load of it, as the save and load menus make them: the
// thumbnail rendered and the slot's files replaced, header and body written
// with a full inventory, 30 notes and 5 puzzles; then the file read, checked
// whole and applied. The game runs on the recording engine over the demo data
// beside the program folder; the saves go to a folder in the temporary one.
// Prints the median and the slowest of each, and the file's size.
//
// usage: saveload_bench [rounds]
#include <windows.h>

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <algorithm>
#include <string>
#include <vector>

#include "FakeEngine.h"
#include "TestFiles.h"
#include "config/Config.h"
#include "config/DataPaths.h"
#include "core/Game.h"
#include "gfx/ScreenCapture.h"
#include "inventory/InventoryScreen.h"
#include "notes/NotesScreen.h"
#include "puzzles/Puzzle.h"
#include "save/LoadMenu.h"
#include "save/SaveMenu.h"
#include "script/Commands.h"

namespace {

// Two screens of the grid, and used items besides.
const int kGridItems = 30;
const int kUsedItems = 10;
const int kNotes = 30;
const int kPuzzles = 5;
const int kPuzzleElements = 6;

double Milliseconds(const LARGE_INTEGER& from, const LARGE_INTEGER& to) {
    LARGE_INTEGER frequency;
    QueryPerformanceFrequency(&frequency);
    return 1000.0 * double(to.QuadPart - from.QuadPart) / double(frequency.QuadPart);
}

// The game as a level leaves it when the notebook opens: a capture, a warp, the level's variables,
// every item, note and puzzle of the benchmark.
void FillGame(Game& game, FakeEngine& engine) {
    game.currentLevel = 0;
    snprintf(game.notebookWarp, sizeof game.notebookWarp, "%s", "Level1_Hall.vr");
    game.thumbnail.Create(kThumbnailWidth, kThumbnailHeight, true);
    for (int i = 0; i < kThumbnailWidth * kThumbnailHeight * 4; ++i)
        game.thumbnail.pixels[i] = static_cast<uint8_t>(i * 37);

    InventoryScreen* inventory = Inventory();
    char name[64];
    for (int i = 0; i < kGridItems + kUsedItems; ++i) {
        snprintf(name, sizeof name, "I_BENCH_ITEM%02d", i);
        engine.variables[name] = 0.0f;
        inventory->AddItem(name, i, i < kGridItems ? 0 : ItemUsed);
    }

    NotesScreen* notes = static_cast<NotesScreen*>(game.screens[kScreenNotes]);
    for (int row = 0; row < kNotes; ++row)
        notes->AddNote(row);

    for (int p = 0; p < kPuzzles; ++p) {
        std::vector<std::string> words = {"CREATE_PUZZLE", "BENCH_PUZZLE" + std::to_string(p),
                                          std::to_string(p % 2)};
        for (int e = 0; e < kPuzzleElements; ++e)
            words.push_back("BENCH_P" + std::to_string(p) + "_E" + std::to_string(e));
        engine.Command(words);
    }
}

struct Figures {
    double median;
    double slowest;
};

Figures Summarise(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return {values[values.size() / 2], values.back()};
}

} // namespace

int main(int argc, char** argv) {
    const int rounds = argc > 1 && atoi(argv[1]) > 0 ? atoi(argv[1]) : 101;
    const std::string demo = testfiles::ProgramFolder() + "..\\demo\\";
    const std::string ini = "sourcepath=" + demo + "\ncommonpath=" + demo + "\ncdrom=-1\n";
    g_iniTable.Parse(ini.c_str(), static_cast<long>(ini.size()));
    g_sourcePath = demo;
    g_commonPath = demo;

    FakeEngine engine;
    Game game(&engine, "Msgs.txt");
    g_game = &game;
    engine.SetCommandTable(g_gameCommands);

    char temp[MAX_PATH];
    GetTempPathA(sizeof temp, temp);
    g_saveFolder = std::string(temp) + "saveload_bench\\";
    CreateDirectoryA(g_saveFolder.c_str(), nullptr);
    FillGame(game, engine);
    if (g_puzzleList.size() != kPuzzles || Inventory()->gridItems.size() != kGridItems ||
        Inventory()->hiddenItems.size() != kUsedItems) {
        fprintf(stderr, "the benchmark's game could not be filled\n");
        return 1;
    }

    SaveMenu& saveMenu = *static_cast<SaveMenu*>(game.screens[kScreenSaveMenu]);
    LoadMenu& loadMenu = *static_cast<LoadMenu*>(game.screens[kScreenLoadMenu]);
    SaveSlot& slot = saveMenu.slots[0];
    std::vector<double> saves, loads;
    // The first round, untimed, makes the files that the timed saves replace.
    for (int round = 0; round <= rounds; ++round) {
        LARGE_INTEGER start, saved, loaded;
        QueryPerformanceCounter(&start);
        saveMenu.SaveToSlot(slot);
        QueryPerformanceCounter(&saved);
        if (slot.infoIndex < 0) {
            fprintf(stderr, "the save failed\n");
            return 1;
        }
        const SaveInfo info = saveMenu.infos[slot.infoIndex];
        const int32_t read = loadMenu.ReadSaveFile(info);
        QueryPerformanceCounter(&loaded);
        if (read != kLoadRead || g_loadPending) {
            fprintf(stderr, "the load failed\n");
            return 1;
        }
        // What the load queued and the engine recorded would only grow from round to round.
        game.ClearActions();
        engine.calls.clear();
        if (round > 0) {
            saves.push_back(Milliseconds(start, saved));
            loads.push_back(Milliseconds(saved, loaded));
        }
    }

    WIN32_FILE_ATTRIBUTE_DATA data;
    const DWORD bytes =
        GetFileAttributesExA(saveMenu.infos[slot.infoIndex].path, GetFileExInfoStandard, &data)
            ? data.nFileSizeLow
            : 0;
    const Figures save = Summarise(saves), load = Summarise(loads);
    printf("save file of %lu bytes (%d grid items, %d used, %d notes, %d puzzles), %d rounds\n",
           static_cast<unsigned long>(bytes), kGridItems, kUsedItems, kNotes, kPuzzles, rounds);
    printf("save (thumbnail, header, body, replace): median %.2f ms, slowest %.2f ms\n", save.median,
           save.slowest);
    printf("load (header, body checked, applied): median %.2f ms, slowest %.2f ms\n", load.median,
           load.slowest);

    char path[kPathMax];
    for (const char* extension : {".sav", ".tga"})
        DeleteFileA(SlotFilePath(path, slot, extension));
    RemoveDirectoryA(g_saveFolder.c_str());
    return 0;
}
