// The game's configuration file qv.ini in the install folder.
#pragma once

// Writes the lines that apply; 0 when written or when none applies (no file
// then), -1 when the file cannot be opened (box unless silent), -2 on a short
// write.
int WriteGameIni(int silent);
