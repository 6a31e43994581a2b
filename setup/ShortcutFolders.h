// The folders the setup puts its shortcuts in.
#pragma once

#include <string>

// The desktop folder: all users' on an NT-family system (isNT of the install
// state), else the user's; empty when the system gives none.
std::string DesktopFolder();

// The program group: the programs folder (all users' on an NT-family
// system, else the user's), a backslash and the title; empty when the
// system gives no programs folder.
std::string ProgramGroupFolder();
