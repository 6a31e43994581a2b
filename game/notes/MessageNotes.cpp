/*
 * Carries shown message rows to the notes screen through a hook.
 */
#include "notes/MessageNotes.h"

#include "notes/NotesScreen.h"

void (*g_messageNoteHook)(int row) = nullptr;

void NoteShownMessage(int row) {
    if (NotesScreen* notes = GameNotesScreen())
        notes->AddNote(row);
}
