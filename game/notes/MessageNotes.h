// Where a shown message is recorded in the notes.
#pragma once

// Called with the message row for every message that DISPLAY_MESSAGE finds
// with a text, whether or not messages are shown; the notes screen installs
// its AddNote here. Null: no notes are kept.
extern void (*g_messageNoteHook)(int row);
