/*
 * Checks that the licence text comes out of the program's resources unchanged and with line breaks
 * that an edit control can show.
 */
#include "LicenceDialog.h"
#include "resource.h"

#include <gtest/gtest.h>

#include <stdlib.h>

#include <fstream>
#include <sstream>

namespace {
TEST(LoadTextResource, GivesTheAgreementByteForByte) {
    std::ifstream file(std::string(getenv("TEST_SOURCE_DIR")) + "/setup/res/licence.txt", std::ios::binary);
    std::stringstream bytes;
    bytes << file.rdbuf();
    // Without this, a file that failed to open would match an empty resource text.
    ASSERT_FALSE(bytes.str().empty());
    EXPECT_EQ(bytes.str(), LoadTextResource(IDR_LICENCE));
    // A multi-line edit breaks lines only at CR LF.
    const std::string text = bytes.str();
    for (size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at + 1))
        ASSERT_TRUE(at > 0 && text[at - 1] == '\r') << "bare line feed at " << at;
}

TEST(LoadTextResource, MissingResourceIsEmpty) {
    EXPECT_EQ("", LoadTextResource(399));
}
} // namespace
