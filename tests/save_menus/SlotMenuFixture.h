// A game on a FakeEngine with its save folder in the test's own folder, a
// thumbnail in place as the notebook leaves it, the menus' background, and
// the system-error box recorded instead of shown. Save files are built byte
// by byte and read back whole.
#pragma once

#include "GameFixture.h"

#include <stdio.h>
#include <string.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "TestFiles.h"
#include "gfx/Image.h"
#include "gfx/ScreenCapture.h"
#include "save/LoadMenu.h"
#include "save/SaveFile.h"
#include "save/SaveMenu.h"
#include "ui/ConfirmPopup.h"

// The centres of the six slots and the popups' OK button.
struct Point {
    int x, y;
};
const Point kSlotCentres[kSlotCount] = {{222, 85}, {418, 85}, {224, 237}, {420, 238}, {220, 395}, {417, 398}};
const Point kPopupOk = {286, 267};
// Outside every slot and control.
const Point kNowhere = {600, 20};

// The fields of a save-file header, as a test wants them written; the defaults are the game's own.
struct HeaderFields {
    std::string magic = std::string("QV02\0", 5);
    std::string filler = std::string(3, '\0');
    uint32_t version = 0x3FC00000; // 1.5
    std::string description = "User0";
    std::string picture = "Slot0";
    uint32_t month = 3, day = 5, year = 2026, hour = 9, minute = 7;
};

inline void AppendU32(std::string& bytes, uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8)
        bytes += static_cast<char>(value >> shift);
}

inline std::string HeaderBytes(const HeaderFields& fields) {
    std::string bytes = fields.magic + fields.filler;
    AppendU32(bytes, fields.version);
    for (const std::string* text : {&fields.description, &fields.picture}) {
        AppendU32(bytes, static_cast<uint32_t>(text->size()));
        bytes += *text;
    }
    for (uint32_t value : {fields.month, fields.day, fields.year, fields.hour, fields.minute})
        AppendU32(bytes, value);
    return bytes;
}

inline void WriteWholeFile(const std::string& path, const std::string& bytes) {
    FILE* file = fopen(path.c_str(), "wb");
    ASSERT_NE(file, nullptr) << path;
    fwrite(bytes.data(), 1, bytes.size(), file);
    fclose(file);
}

class SlotMenuFixture : public GameFixture {
protected:
    // The boxes the save code showed: the call's text and the error code.
    static std::vector<std::pair<std::string, DWORD>> errorBoxes;
    // The save folder, with a trailing backslash.
    std::string saves;

    void SetUp() override {
        GameFixture::SetUp();
        errorBoxes.clear();
        WriteBackground();
        MakeGame();
        saves = CurrentFolder() + "saves\\";
        testfiles::RemoveTree(saves.substr(0, saves.size() - 1));
        CreateDirectoryA(saves.c_str(), nullptr);
        g_saveFolder = saves;
        g_saveErrorBox = RecordErrorBox;
        // As the notebook's capture leaves it: a mid grey picture.
        game->thumbnail.Create(kThumbnailWidth, kThumbnailHeight, true);
        memset(game->thumbnail.pixels.get(), 0x80,
               static_cast<size_t>(game->thumbnail.stride) * kThumbnailHeight);
        game->currentLevel = 1;
    }

    void TearDown() override {
        g_saveErrorBox = savedErrorBox;
        g_openSaveStream = savedOpener;
        GameFixture::TearDown();
        testfiles::RemoveTree(saves.substr(0, saves.size() - 1));
    }

    SaveMenu& Save() const { return *static_cast<SaveMenu*>(game->screens[kScreenSaveMenu]); }
    LoadMenu& Load() const { return *static_cast<LoadMenu*>(game->screens[kScreenLoadMenu]); }

    std::string SavePath(int slot) const { return saves + "\\Slot" + std::to_string(slot) + ".sav"; }
    std::string ThumbnailPath(int slot) const { return saves + "\\Slot" + std::to_string(slot) + ".tga"; }

    // A save file for slot holding header and then body.
    void WriteSave(int slot, const HeaderFields& fields, const std::string& body = "BODY") {
        WriteWholeFile(SavePath(slot), HeaderBytes(fields) + body);
    }

    // One frame of the game's update with the mouse at (x, y), buttons held or not.
    void Frame(Point at, uint32_t buttons) {
        g_mouseX = static_cast<int16_t>(at.x);
        g_mouseY = static_cast<int16_t>(at.y);
        g_mouseButtons = buttons;
        game->OnFrame();
    }
    // Press and release at a point in two frames.
    void Click(Point at) {
        Frame(at, 1);
        Frame(at, 0);
    }

    // The names in the save folder, sorted.
    std::vector<std::string> SaveFolderFiles() const {
        std::vector<std::string> names;
        WIN32_FIND_DATAA found;
        HANDLE search = FindFirstFileA((saves + "*").c_str(), &found);
        if (search == INVALID_HANDLE_VALUE)
            return names;
        do {
            if (strcmp(found.cFileName, ".") != 0 && strcmp(found.cFileName, "..") != 0)
                names.push_back(found.cFileName);
        } while (FindNextFileA(search, &found));
        FindClose(search);
        std::sort(names.begin(), names.end());
        return names;
    }

private:
    const SaveErrorBox savedErrorBox = g_saveErrorBox;
    const SaveStreamOpener savedOpener = g_openSaveStream;

    static int RecordErrorBox(const char* text, DWORD code) {
        errorBoxes.emplace_back(text, code);
        return IDOK;
    }

    // The menus' background, 640 x 480: dark, so the capture shows through its box areas.
    void WriteBackground() {
        Image background;
        background.Create(640, 480, true);
        memset(background.pixels.get(), 0x30, static_cast<size_t>(background.stride) * background.height);
        WriteFixtureFile("fixture\\data\\LoadMenuClear.tga", "");
        background.SaveTga((root + "data\\LoadMenuClear.tga").c_str());
    }
};

inline std::vector<std::pair<std::string, DWORD>> SlotMenuFixture::errorBoxes;
