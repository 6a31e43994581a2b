/*
 * Checks how a command line is cut into pieces and how single-letter pieces set the global flags
 * for uninstall, silent and ask.
 */
#include "CommandLine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
struct FlagCase {
    const char* line;
    int uninstall, silent, ask;
};

TEST(CommandLine, LettersSetTheirFlags) {
    // A letter counts in either case and without its slash, but only as a whole piece, so "us" and
    // "-u" set nothing.
    const FlagCase cases[] = {
        {"/u /s /a", 1, 1, 1}, {"/U/S", 1, 1, 0}, {"u", 1, 0, 0},    {"  a  ", 0, 0, 1},
        {"-u", 0, 0, 0},       {"us", 0, 0, 0},   {"x /s y", 0, 1, 0}, {"", 0, 0, 0},
    };
    for (const FlagCase& c : cases) {
        // The flags are global, so one case's letters would otherwise show up in the next.
        g_uninstallArg = g_silent = g_askArg = 0;
        std::string line = c.line;
        std::vector<std::string> pieces;
        SplitCommandLine(&line[0], pieces);
        ReadCommandLineFlags(pieces);
        EXPECT_EQ(c.uninstall, g_uninstallArg) << c.line;
        EXPECT_EQ(c.silent, g_silent) << c.line;
        EXPECT_EQ(c.ask, g_askArg) << c.line;
    }
    g_uninstallArg = g_silent = g_askArg = 0;
}

TEST(CommandLine, SplitsAtBlanksAndSlashesAppendingToTheList) {
    std::vector<std::string> pieces = {"kept"};
    std::string line = "/one//two three/";
    SplitCommandLine(&line[0], pieces);
    // Doubled and trailing slashes give no empty pieces.
    EXPECT_EQ((std::vector<std::string>{"kept", "one", "two", "three"}), pieces);
    SplitCommandLine(nullptr, pieces);
    EXPECT_EQ(4u, pieces.size());
}
} // namespace
