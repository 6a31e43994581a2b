#include "audio/GameMovie.h"

#include "core/HeldButton.h"

void PlayGameMovie(Engine* engine, const char* path, int track) {
    engine->PlayMovie(path, track, 0);
    // The movie's window messages still reached the game's procedure, so the
    // button state follows the user; what it shows now was not under the press.
    DisownHeldButton();
}
