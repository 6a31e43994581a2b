/*
 * Cuts the command line into pieces and raises a global flag for each piece it knows. Flags are
 * only ever set here, not cleared.
 */
#include "CommandLine.h"

#include <string.h>

int g_silent = 0;
int g_uninstallArg = 0;
int g_askArg = 0;

void SplitCommandLine(char* commandLine, std::vector<std::string>& pieces) {
    if (!commandLine)
        return;
    const char* separators = " /";
    char* piece = commandLine;
    for (;;) {
        piece += strspn(piece, separators);
        if (!*piece)
            return;
        size_t length = strcspn(piece, separators);
        // Must be noted before the terminator is written, which would hide whether more text
        // follows.
        bool last = piece[length] == '\0';
        piece[length] = '\0';
        pieces.push_back(piece);
        if (last)
            return;
        piece += length + 1;
    }
}

void ReadCommandLineFlags(const std::vector<std::string>& pieces) {
    for (const std::string& piece : pieces) {
        // The whole piece is compared, so "/S /U" sets two flags but "/SU" none.
        if (_stricmp(piece.c_str(), "U") == 0)
            g_uninstallArg = 1;
        else if (_stricmp(piece.c_str(), "S") == 0)
            g_silent = 1;
        else if (_stricmp(piece.c_str(), "A") == 0)
            g_askArg = 1;
    }
}
