// The history file Setup\qvremove.hst: what one installation put on the disk.
#pragma once

// The file's name in the install folder's "Setup" folder.
extern const char kHistoryFileName[];

// Creates the "Setup" folder and writes the record of the install state.
// 0; -1 when written but the folder could not be created (box unless
// silent); -3 when the file cannot be opened (box unless silent); -4 on a
// short write.
int WriteHistoryFile(int silent);

// Reads the record into the install state. 0; -3 the file cannot be opened;
// -4 it ends early or names more than it holds; -5 wrong magic; -6 wrong
// version (boxes unless silent). Fields read before a failure keep their
// new values.
int ReadHistoryFile(int silent);
