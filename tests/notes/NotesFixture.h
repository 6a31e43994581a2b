// A game object on an engine that keeps the last notes page picture it was
// given, with the page font in the common root; the notes screen driven with
// the mouse frame by frame.
#pragma once

#include "GameFixture.h"

#include <windows.h>

#include <string.h>

#include <string>
#include <vector>

#include "gfx/Font.h"
#include "gfx/Image.h"
#include "notes/NotesScreen.h"

// Records the calls as FakeEngine does, and reads each page picture when it is loaded:
// the game deletes the file once the engine has it.
class PageEngine : public FakeEngine {
public:
    Image page;           ///< the last page picture loaded
    std::string pageName; ///< its sprite name
    int pageLoads = 0;

    bool LoadSprite(const char* name, const char* file, int frame, int hx, int hy) override {
        if (strncmp(name, "notespage", 9) == 0) {
            page = Image();
            page.LoadTga(file);
            pageName = name;
            ++pageLoads;
        }
        return FakeEngine::LoadSprite(name, file, frame, hx, hy);
    }
};

// A local time with only the fields a page shows.
inline SYSTEMTIME NoteTime(int year, int month, int day, int hour, int minute) {
    SYSTEMTIME time = {};
    time.wYear = static_cast<WORD>(year);
    time.wMonth = static_cast<WORD>(month);
    time.wDay = static_cast<WORD>(day);
    time.wHour = static_cast<WORD>(hour);
    time.wMinute = static_cast<WORD>(minute);
    return time;
}

class NotesFixture : public GameFixture {
protected:
    // The page canvas and its lines.
    static constexpr int kPageWidth = 200;
    static constexpr int kPageHeight = 400;
    static constexpr int kLineHeight = 14;
    static constexpr int kPageLines = 28;
    // Where the arrows and Back sit.
    static constexpr int kBackArrowX = 165, kBackArrowY = 30;
    static constexpr int kForwardArrowX = 165, kForwardArrowY = 452;
    static constexpr int kBackButtonX = 476, kBackButtonY = 455;

    PageEngine pages;
    NotesScreen* notes = nullptr;

    void SetUp() override {
        GameFixture::SetUp();
        sheet = root + "data\\Courier8_14.tga";
        CopyDemoFile("data\\Courier8_14.tga");

        game = new Game(&pages, "Msgs.txt");
        g_game = game;
        pages.SetCommandTable(g_gameCommands);
        pages.calls.clear();
        notes = GameNotesScreen();
        ASSERT_NE(notes, nullptr);
    }

    // Replaces the message table in force by one row a text.
    void SetMessages(const std::vector<std::string>& texts) {
        std::string table;
        for (const std::string& text : texts)
            table += text + "\n";
        game->messages.Parse(table.c_str(), static_cast<long>(table.size()));
    }
    // The texts "Note 0" .. "Note <count - 1>".
    static std::vector<std::string> NoteTexts(int count) {
        std::vector<std::string> texts;
        for (int i = 0; i < count; ++i)
            texts.push_back("Note " + std::to_string(i));
        return texts;
    }
    // Messages NoteTexts(count), each added as a note in row order.
    void AddNotes(int count) {
        SetMessages(NoteTexts(count));
        for (int i = 0; i < count; ++i)
            notes->AddNote(i);
    }
    // Gives every note the same time, so that the pages' entries are known texts.
    void SetAllTimes(const SYSTEMTIME& time) {
        for (NoteRecord& note : notes->notes)
            note.time = time;
    }

    void Open() { game->ShowScreen(kScreenNotes, 1); }
    // Press and release at (x, y) in two frames, then the mouse aside.
    void Click(int x, int y) {
        Frame(x, y, 1);
        Frame(x, y, 0);
        Frame(0, 0, 0);
    }
    void Forward() { Click(kForwardArrowX, kForwardArrowY); }
    void Back() { Click(kBackArrowX, kBackArrowY); }

    static bool Visible(const Button& button) { return (button.flags & ControlVisible) != 0; }

    // The alpha of the last page picture's line, row by row.
    std::string PageLine(int line) const {
        std::string alpha;
        const Image& page = pages.page;
        for (int y = line * kLineHeight; y < (line + 1) * kLineHeight && y < page.height; ++y)
            for (int x = 0; x < page.width; ++x)
                alpha += static_cast<char>(page.pixels[y * page.stride + x * page.bytesPerPixel + 3]);
        return alpha;
    }
    // The alpha of text written alone on one line of a page, as the page font draws it.
    std::string Written(const std::string& text) const {
        Font font(sheet.c_str(), 8, kLineHeight);
        std::string alpha;
        if (font.BeginCanvas(kPageWidth, kLineHeight, nullptr) != 0)
            return alpha;
        font.DrawText(text.c_str(), 0, 0, 0, 0);
        for (int i = 0; i < kPageWidth * kLineHeight; ++i)
            alpha += static_cast<char>(font.canvas[i * 4 + 3]);
        return alpha;
    }
    static std::string BlankLine() { return std::string(kPageWidth * kLineHeight, '\0'); }
    // The lines of the last page that hold any ink.
    std::vector<int> InkedLines() const {
        std::vector<int> inked;
        for (int line = 0; line < kPageLines; ++line)
            if (PageLine(line) != BlankLine())
                inked.push_back(line);
        return inked;
    }
    static std::vector<int> Range(int first, int end) {
        std::vector<int> lines;
        for (int line = first; line < end; ++line)
            lines.push_back(line);
        return lines;
    }

    std::string sheet;
};
