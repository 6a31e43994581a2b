// Where the setup puts its shortcuts: their folders and their paths.
#pragma once

#include <string>

// The desktop folder: all users' on an NT-family system (isNT of the install
// state), else the user's; empty when the system gives none.
std::string DesktopFolder();

// The program group: the programs folder (all users' on an NT-family
// system, else the user's), a backslash and the title; empty when the
// system gives no programs folder.
std::string ProgramGroupFolder();

// The path of shortcut link (a LinkIndex below kLinkCount) as the copy
// worker makes it: its folder, a backslash, its name from the message table
// and its type; empty when the system gives no folder for it.
std::string ShortcutPath(int link);
