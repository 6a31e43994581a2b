/*
 * Checks which start level ParseStartLevel reads from a command line, with -1 for an empty line or
 * a negative number.
 */
#include "core/Startup.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct LevelCase {
    const char* commandLine;
    int level;
};

void PrintTo(const LevelCase& c, std::ostream* os) { *os << '"' << c.commandLine << '"'; }

class StartLevel : public ::testing::TestWithParam<LevelCase> {};

TEST_P(StartLevel, FromCommandLine) {
    EXPECT_EQ(ParseStartLevel(GetParam().commandLine), GetParam().level);
}

// Text without a number gives 0, not -1; trailing text is ignored, and 99999999999 is held at the
// largest 32-bit int.
INSTANTIATE_TEST_SUITE_P(Cases, StartLevel,
                         ::testing::Values(LevelCase{"2", 2}, LevelCase{"", -1}, LevelCase{"-1", -1},
                                           LevelCase{"-7", -1}, LevelCase{"abc", 0}, LevelCase{" +3", 3},
                                           LevelCase{"7", 7}, LevelCase{"4 extra", 4},
                                           LevelCase{"99999999999", 2147483647}));

} // namespace
