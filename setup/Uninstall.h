// Removing an installation, or rolling back an interrupted one.
#pragma once

#include <string>

// Deletes a file; a locked one is scheduled, with the "Setup" folder
// setupFolder, for deletion at the next system start and sets rebootNeeded.
// Other failures show a box unless silent.
void DeleteDeferred(const std::string& path, const std::string& setupFolder, int silent);

// Removes every recorded file, qv.ini, the install folder and the uninstall
// key, the recorded shortcuts that are at the very paths the copy worker
// gives them, and the recorded folders that lie where the setup makes them
// (others are passed over without a word). 0 when the key was deleted, -1
// when that failed (no final boxes then).
int Uninstall(int silent);
