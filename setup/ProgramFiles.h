// The system's program-files folder.
#pragma once

// Writes the program-files folder into buffer (MAX_PATH characters) and
// returns 0; -1 after an error box (shown in every mode).
int GetProgramFilesDir(char* buffer);
