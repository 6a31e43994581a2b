// The setup's command line: the letters U (uninstall), S (silent), A (ask).
#pragma once

#include <string>
#include <vector>

extern int g_silent;       // S: operations show no error boxes
extern int g_uninstallArg; // U: uninstall
extern int g_askArg;       // A: ask before uninstalling

// Appends every piece of commandLine, split at blanks and slashes, to pieces;
// the line is cut up in place. A null line adds nothing.
void SplitCommandLine(char* commandLine, std::vector<std::string>& pieces);

// Sets g_uninstallArg, g_silent and g_askArg for each piece that is, ignoring
// case, "U", "S" or "A"; other pieces are ignored.
void ReadCommandLineFlags(const std::vector<std::string>& pieces);
