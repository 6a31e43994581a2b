// Screen 9, the notes: the messages the player has been shown, newest first,
// a page at a time.
#pragma once

#include <stdint.h>
#include <stdio.h>
#include <windows.h>

#include <vector>

#include "config/DataPaths.h"
#include "gfx/Font.h"
#include "ui/Button.h"
#include "ui/Screen.h"

/// One note: its message row (of the table in force when shown) and the local time it was first shown.
struct NoteRecord {
    uint32_t row;
    SYSTEMTIME time;
};

/// A page of the cache: its picture's registry entry and the position, from the newest, of its first note.
struct NotesPage {
    int32_t imageIndex;
    uint32_t firstNote;
};

/// The results of the notes' share: each names the field that could not be written or read.
enum NotesShareCode : int32_t {
    kNotesOk = 0,
    kNotesCount = -1,
    kNotesTime = -2,
    kNotesRow = -3,
};
/// Bytes of one note in the share: the 16-byte time, then the u32 row.
const uint32_t kNoteTimeBytes = 16;
const uint32_t kNoteRecordBytes = kNoteTimeBytes + 4;

class NotesScreen : public Screen {
public:
    /// Two layers, warp "Notes_Menu.vr"; the paper registered, the Courier8_14 font, the arrows and Back;
    /// installs itself as the receiver of the shown messages (g_messageNoteHook).
    NotesScreen();
    /// Removes the message hook it installed; the page pictures stay registered.
    ~NotesScreen() override;

    /// Loads the page font and sets linesPerPage from the page height and cellHeight (0 for no height).
    void SetFont(const char* sheetPath, int32_t cellWidth, int32_t cellHeight);

    /// Records message row (of the message table in force) once; the same row again keeps its first time.
    void AddNote(int row);
    /// Forgets every note (the level end); the page, the page cache and pageEnd stay.
    void ClearNotes();

    /// The cache entry of page p, made (picture registered, firstNote = pageEnd) when not there yet.
    NotesPage& GetPage(uint32_t p);
    /// Renders page p into its picture and shows it in firstLayer; sets pageEnd. Nothing without a canvas.
    void RenderPage(uint32_t p);
    /// One page back and Draw; nothing on page 0.
    void PageBack();
    /// One page forward and Draw, while the shown page left notes unshown; else nothing.
    void PageForward();

    /// RestoreCursorState, then the controls. Returns 0.
    int32_t HandleMouse(int32_t x, int32_t y, uint32_t buttons) override;
    /// Active: the paper and the current page; else both channels cleared. Then the controls' visibility.
    void Draw() override;

    /// Writes the notes' share of a save body. 0 (also for a null stream), or the failing field's code.
    int32_t SaveNotes(FILE* stream);
    /// Replaces the notes from the share. 0 (also for a null stream), or the failing field's code with
    /// the notes unchanged.
    int32_t LoadNotes(FILE* stream);
    /// Reads the share exactly as LoadNotes does, with the same codes, and changes nothing.
    static int32_t CheckNotes(FILE* stream);

    int32_t pageCentreX = 320; ///< where the page and the paper are centred on the screen
    int32_t pageCentreY = 240;
    int32_t pageHalfWidth = 100; ///< half the page canvas: 200 x 400 pixels
    int32_t pageHalfHeight = 200;
    int32_t linesPerPage = 0; ///< the page height over the font's cell height
    /// The position, from the newest, of the first note that the last rendered page did not count.
    uint32_t pageEnd = 0;
    uint32_t page = 0;                          ///< the page shown, from 0
    char pageImageName[kPathMax] = "notespage"; ///< a page's picture is this name and its number
    char paperPath[kPathMax] = "";              ///< "<common>\data\Notes_Paper.tga"
    Font font;                                  ///< the pages' font, Courier8_14
    std::vector<NotesPage> pages;               ///< entry p is page p
    std::vector<NoteRecord> notes;              ///< oldest first
    Button backArrow;                           ///< "arrow2": shown on the pages after the first
    Button forwardArrow;                        ///< "arrow": shown while the page leaves notes unshown
    Button backButton;                          ///< "b_back3": closes the screen
};

/// The game object's notes screen (screen 9); null when there is none.
NotesScreen* GameNotesScreen();
