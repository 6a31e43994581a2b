// Where a shown message is recorded in the notes.
#pragma once

// Called with the message row for every message that DISPLAY_MESSAGE finds
// with a text, whether or not messages are shown; the notes screen installs
// NoteShownMessage here. Null: no notes are kept.
extern void (*g_messageNoteHook)(int row);

/// Adds row as a note of the game object's notes screen; nothing when there is none.
void NoteShownMessage(int row);
