// The notes screen's arrows, as operations of the game object.
#include "core/Game.h"

#include "notes/NotesScreen.h"

void Game::OnNotesPageBack() {
    if (NotesScreen* notes = GameNotesScreen())
        notes->PageBack();
}

void Game::OnNotesPageForward() {
    if (NotesScreen* notes = GameNotesScreen())
        notes->PageForward();
}
