/*
 * Checks the text ComposeSystemErrorMessage builds from a caller's text and an error code: known
 * code, unknown code, and overlong text.
 */
#include "ShowSystemError.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string Compose(const char* text, DWORD code) {
    char out[kSystemErrorMessageMax + 1 + 16];
    // The fill leaves no zero byte in the buffer, so the returned string ends where the composer
    // itself put a terminator.
    memset(out, 'z', sizeof out);
    ComposeSystemErrorMessage(out, text, code);
    return out;
}

TEST(ShowSystemError, SystemTextFollowsCallerText) {
    std::string message = Compose("'CreateDirectory' failed", ERROR_ACCESS_DENIED);
    ASSERT_EQ(message.rfind("'CreateDirectory' failed\nError: ", 0), 0u) << message;
    EXPECT_GT(message.size(), strlen("'CreateDirectory' failed\nError: "));
}

TEST(ShowSystemError, UnknownCodeNamesBothCodes) {
    SetLastError(0);
    std::string message = Compose("EnumDrives: Allocation error", 0x2FFFFFFF);
    EXPECT_EQ(message.rfind("EnumDrives: Allocation error\nError ID: 805306367\nError ", 0), 0u) << message;
    // The second number is the failed lookup's own error: the message was not found.
    EXPECT_NE(message.find("\nError 317 from FormatMessage"), std::string::npos) << message;
}

TEST(ShowSystemError, MessageIsCutTo259Characters) {
    // With 400 characters the caller's text alone passes the limit, so no error line fits.
    std::string longText(400, 'a');
    EXPECT_EQ(Compose(longText.c_str(), ERROR_FILE_NOT_FOUND), std::string(259, 'a'));
}

} // namespace
