// Screen 9, the notes: the messages the player has been shown, newest first,
// a page at a time.
#pragma once

#include <stdint.h>
#include <stdio.h>

#include "ui/Screen.h"

class NotesScreen : public Screen {
public:
    NotesScreen();
    ~NotesScreen() override;

    /// Records message row (of the message table in force) once; the same row again keeps its first time.
    void AddNote(int row);
    /// Forgets every note (the level end).
    void ClearNotes();

    /// Writes the notes' share of a save body. 0, or the failing field's code.
    int32_t SaveNotes(FILE* stream);
    /// Replaces the notes from the share. 0, or the failing field's code.
    int32_t LoadNotes(FILE* stream);
    /// Reads the share exactly as LoadNotes does, with the same codes, and changes nothing.
    static int32_t CheckNotes(FILE* stream);
};
