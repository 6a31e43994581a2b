/*
 * Keeps one timed note per message row and shows the notes as pages, newest first. Draw renders
 * the current page into the font's canvas, saves that as an image, loads it as a sprite and puts
 * it on the first layer, with the paper on the second. RenderPage leaves in pageEnd the position
 * where it stopped; the forward arrow, PageForward and a newly appended page all work from it, so
 * a page has to be rendered before the next one is opened. The constructor installs the hook that
 * feeds AddNote.
 */
#include "notes/NotesScreen.h"

#include <windows.h>

#include <stdio.h>

#include "core/EngineGlobal.h"
#include "core/Game.h"
#include "gfx/ImageRegistry.h"
#include "gfx/SpriteImages.h"
#include "notes/MessageNotes.h"

namespace {

const int32_t kNotesLayers = 2;
const char kNotesWarp[] = "Notes_Menu.vr";

// The sheet the font is built with, before the page font replaces it.
const char kInitialSheet[] = "data\\Courier.tga";
const int32_t kInitialCellWidth = 12;
const int32_t kInitialCellHeight = 14;
const char kPageSheetFormat[] = "%s\\data\\Courier8_14.tga";
const int32_t kPageCellWidth = 8;
const int32_t kPageCellHeight = 14;

const char kPaperSprite[] = "Notes_Paper";

struct ButtonPlace {
    const char* picture;
    int32_t centreX, centreY;
    int32_t halfWidth, halfHeight;
};
const ButtonPlace kBackArrow = {"arrow2", 165, 30, 12, 20};
const ButtonPlace kForwardArrow = {"arrow", 165, 452, 12, 20};
const ButtonPlace kBackButton = {"b_back3", 476, 455, 19, 17};

// How the page and the paper are shown: a still picture.
const int32_t kStillFrame = 0;
const int32_t kNoLoop = 0;
const float kFramesPerSecond = 25.0f;

// One entry: month/day/year hour:minute, no leading zeros, then the message.
const char kEntryFormat[] = "[%d/%d/%d %d:%d] %s";
const size_t kEntryMax = 256;
const uint32_t kInkColour = 0x000000;

Button MakeButton(const ButtonPlace& place) {
    return Button(g_engine, place.picture, place.centreX, place.centreY, place.halfWidth, place.halfHeight);
}

// The text of a message row in the table in force; empty when the table has no such cell.
const std::string& MessageText(uint32_t row) {
    // Static, because the function returns a reference that must outlive the call.
    static const std::string kNone;
    // The range check keeps the cast to int from going negative: row -1 is stored as 4294967295
    // and gives the empty text.
    if (!g_game || row > static_cast<uint32_t>(INT32_MAX))
        return kNone;
    return g_game->messages.Cell(static_cast<int>(row), 0);
}

} // namespace

NotesScreen::NotesScreen()
    : Screen(kNotesLayers, kNotesWarp), font(kInitialSheet, kInitialCellWidth, kInitialCellHeight),
      backArrow(MakeButton(kBackArrow)), forwardArrow(MakeButton(kForwardArrow)),
      backButton(MakeButton(kBackButton)) {
    FormatPath(paperPath, "%s\\data\\%s.tga", g_commonPath.c_str(), kPaperSprite);
    AddSpriteImage(false, kPaperSprite, paperPath, kStillFrame, -1, -1);
    char sheet[kPathMax];
    // Goes through SetFont, not font.Load, so that linesPerPage is worked out from the page font's
    // cell height.
    SetFont(FormatPath(sheet, kPageSheetFormat, g_commonPath.c_str()), kPageCellWidth, kPageCellHeight);

    for (Button* button : {&backArrow, &forwardArrow, &backButton})
        button->onHover = GameCallback::Of(&Game::DefaultHoverCallback);
    backArrow.onClick = GameCallback::Of(&Game::OnNotesPageBack);
    forwardArrow.onClick = GameCallback::Of(&Game::OnNotesPageForward);
    backButton.onClick = GameCallback::Of(&Game::OnBackButton);
    controls = {&backArrow, &forwardArrow, &backButton};

    g_messageNoteHook = NoteShownMessage;
}

NotesScreen::~NotesScreen() {
    // The hook reaches the notes through the game object, which goes with this screen.
    if (g_messageNoteHook == NoteShownMessage)
        g_messageNoteHook = nullptr;
}

void NotesScreen::SetFont(const char* sheetPath, int32_t cellWidth, int32_t cellHeight) {
    // Whole lines only: a page 290 high with cells of 14 would hold 20. A height of 0 or less
    // gives 0 lines, and RenderPage then draws no entries.
    linesPerPage = cellHeight > 0 ? (2 * pageHalfHeight) / cellHeight : 0;
    font.Load(sheetPath, cellWidth, cellHeight);
}

void NotesScreen::AddNote(int row) {
    const uint32_t noteRow = static_cast<uint32_t>(row);
    // A repeated message changes nothing: its note keeps the time and place of the first showing.
    for (const NoteRecord& note : notes)
        if (note.row == noteRow)
            return;
    NoteRecord note;
    note.row = noteRow;
    GetLocalTime(&note.time);
    notes.push_back(note);
}

void NotesScreen::ClearNotes() {
    notes.clear();
}

NotesPage& NotesScreen::GetPage(uint32_t p) {
    // Pages are reached one at a time from 0, so this appends entry p itself.
    while (pages.size() <= p) {
        char name[kPathMax];
        FormatPath(name, "%s%u", pageImageName, static_cast<unsigned>(pages.size()));
        // The new page starts where the last rendered one stopped, and that start is then stored
        // with the page, so paging back finds it again.
        pages.push_back({RegisterImage(name, g_tempFolder), pageEnd});
    }
    return pages[p];
}

void NotesScreen::RenderPage(uint32_t p) {
    const NotesPage entry = GetPage(p);
    if (font.BeginCanvas(2 * pageHalfWidth, 2 * pageHalfHeight, nullptr) != 0)
        return;

    int32_t line = 0;
    uint32_t n = entry.firstNote;
    // The loop body runs before its test, so a page without lines has to be kept out here.
    if (linesPerPage > 0) {
        do {
            if (n >= notes.size())
                break;
            // n counts from the newest note: of 5 notes, n = 0 reads index 4 and n = 4 reads index
            // 0. The check above keeps the subtraction from wrapping.
            const NoteRecord& note = notes[notes.size() - 1 - n];
            char text[kEntryMax];
            // Cuts an entry to 255 characters; five past nine prints as 9:5.
            snprintf(text, sizeof text, kEntryFormat, note.time.wMonth, note.time.wDay, note.time.wYear,
                     note.time.wHour, note.time.wMinute, MessageText(note.row).c_str());
            line += font.DrawText(text, kInkColour, line, 0, 0) + 1;
            // Only an entry whose last line leaves a line below it counts; the next page opens with it again.
            if (line < font.canvasLines)
                ++n;
        } while (line < linesPerPage);
    }

    font.SaveCanvasToImageEntry(entry.imageIndex);
    const ImageEntry* picture = FindImageEntry(entry.imageIndex);
    if (picture && g_engine->LoadSprite(picture->name.c_str(), picture->path.c_str(), kStillFrame, -1, -1)) {
        g_engine->SetScreenSprite(firstLayer, picture->name.c_str(), static_cast<float>(pageCentreX),
                                  static_cast<float>(pageCentreY), kStillFrame, kStillFrame, kNoLoop,
                                  kFramesPerSecond);
        // The file only carries the page from the canvas to the engine; the next rendering saves
        // it anew.
        DeleteFileA(picture->path.c_str());
    }
    pageEnd = n;
}

void NotesScreen::PageBack() {
    if (page == 0)
        return;
    --page;
    Draw();
}

void NotesScreen::PageForward() {
    // pageEnd belongs to the page rendered last; at the number of notes or beyond, no older note
    // is left to show.
    if (pageEnd >= notes.size())
        return;
    ++page;
    Draw();
}

int32_t NotesScreen::HandleMouse(int32_t x, int32_t y, uint32_t buttons) {
    return HandleMouseWithCursor(x, y, buttons);
}

void NotesScreen::Draw() {
    if (active) {
        if (paperPath[0])
            g_engine->SetScreenSprite(firstLayer + 1, kPaperSprite, static_cast<float>(pageCentreX),
                                      static_cast<float>(pageCentreY), kStillFrame, kStillFrame, kNoLoop,
                                      kFramesPerSecond);
        RenderPage(page);
    } else {
        ClearScreenChannel(firstLayer + 1);
        ClearScreenChannel(firstLayer);
    }
    // The flags are set after RenderPage because it updates pageEnd: with 10 notes, a page ending
    // at 4 shows the forward arrow and one ending at 10 hides it.
    backArrow.SetFlag(ControlVisible, active && page > 0);
    forwardArrow.SetFlag(ControlVisible, active && pageEnd < notes.size());
    backButton.SetFlag(ControlVisible, active != 0);
    Screen::Draw();
}

NotesScreen* GameNotesScreen() {
    if (!g_game || g_game->screens.size() <= static_cast<size_t>(kScreenNotes))
        return nullptr;
    // The cast is unchecked, so this slot must hold a NotesScreen or null; callers test for null.
    return static_cast<NotesScreen*>(g_game->screens[kScreenNotes]);
}
