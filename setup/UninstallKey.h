// The registry's uninstall entry of the game, the setup's record of "installed".
#pragma once

// The key below HKEY_LOCAL_MACHINE.
extern const char kUninstallKeyPath[];

// Creates the key and writes its values from the install state; 0, or -1 at
// the first failure after a box unless silent.
int WriteUninstallKey(int silent);
// Loads the key's values into the install state; -1 when the key cannot be
// opened (not installed), else 0.
int ReadUninstallKey(int silent);
// Deletes the key; 0, or -1 after a box unless silent.
int DeleteUninstallKey(int silent);
