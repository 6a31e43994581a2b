/*
 * Runs IsAdministrator against scripted folder calls, so its answer is tested without touching the
 * disk or needing special rights. The fixture swaps the function table g_adminFolderCalls for
 * fakes and points g_script at its own Script; the create and remove fakes log their call and then
 * take the next outcome from it. The case table fixes the answer and the number of calls for each
 * sequence of outcomes. TearDown puts the earlier table back.
 */
#include "Administrator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
// Scripted folder calls: each call takes the next outcome (0 success, else
// the error code it fails with) and is logged.
struct Script {
    std::vector<DWORD> creates;
    std::vector<DWORD> removes;
    std::vector<std::string> log;
    size_t create = 0, remove = 0;
};
// The fakes must fit plain function pointers and cannot carry a fixture, so they reach the current
// script through this.
Script* g_script = nullptr;

BOOL Outcome(const std::vector<DWORD>& outcomes, size_t& next) {
    // A call beyond the end of the script fails with a general error but is still logged, so the
    // count of calls gives it away.
    DWORD code = next < outcomes.size() ? outcomes[next] : ERROR_GEN_FAILURE;
    ++next;
    SetLastError(code);
    return code == 0;
}
BOOL WINAPI FakeCreate(LPCSTR path, LPSECURITY_ATTRIBUTES) {
    g_script->log.push_back(std::string("create ") + path);
    return Outcome(g_script->creates, g_script->create);
}
BOOL WINAPI FakeRemove(LPCSTR path) {
    g_script->log.push_back(std::string("remove ") + path);
    return Outcome(g_script->removes, g_script->remove);
}
int FakeProgramFiles(char* buffer) {
    strcpy(buffer, "C:\\Programs");
    return 0;
}
int NoProgramFiles(char*) {
    return -1;
}

class AdministratorTest : public ::testing::Test {
protected:
    void SetUp() override {
        saved = g_adminFolderCalls;
        g_adminFolderCalls = {FakeCreate, FakeRemove, FakeProgramFiles};
        g_script = &script;
    }
    void TearDown() override {
        g_adminFolderCalls = saved;
        g_script = nullptr;
    }
    AdminFolderCalls saved;
    Script script;
};

struct AdminCase {
    const char* name;
    std::vector<DWORD> creates, removes;
    bool answer;
    size_t calls;
};

TEST_F(AdministratorTest, AnswerForEachOutcomeOfTheFolderCalls) {
    const DWORD denied = ERROR_ACCESS_DENIED, exists = ERROR_ALREADY_EXISTS, other = ERROR_PATH_NOT_FOUND;
    // A denial ends the sequence with false, while an error such as ERROR_PATH_NOT_FOUND leads to
    // a removal and a second try. Creates {other, 0} with removes {0, 0} run as create, remove,
    // create, remove: four calls and true.
    const AdminCase cases[] = {
        {"created and removed", {0}, {0}, true, 2},
        {"created, not removed", {0}, {other}, false, 2},
        {"creation denied", {denied}, {}, false, 1},
        {"exists, removed", {exists}, {0}, true, 2},
        {"exists, removal denied", {exists}, {denied}, false, 2},
        {"other, clearing denied", {other}, {denied}, false, 2},
        {"other, cleared, created again, removed", {other, 0}, {0, 0}, true, 4},
        {"other, clearing failed, created again, removed", {other, 0}, {other, 0}, true, 4},
        {"other, second creation denied", {other, denied}, {0}, false, 3},
        {"other twice, then removed", {other, other}, {other, 0}, true, 4},
    };
    for (const AdminCase& c : cases) {
        // Assigning keeps the object's address, so g_script stays valid while the log and both
        // positions start afresh.
        script = Script();
        script.creates = c.creates;
        script.removes = c.removes;
        EXPECT_EQ(c.answer, IsAdministrator(0)) << c.name;
        EXPECT_EQ(c.calls, script.log.size()) << c.name;
        // The leading space ties the match to the start of the path, right after the verb in the
        // log line.
        for (const std::string& line : script.log)
            EXPECT_NE(std::string::npos, line.find(" C:\\Programs\\TEST")) << c.name << ": " << line;
    }
}

TEST_F(AdministratorTest, UnreadableProgramFilesFolderIsRefusedWithoutFolderCalls) {
    g_adminFolderCalls.programFilesDir = NoProgramFiles;
    EXPECT_FALSE(IsAdministrator(0));
    EXPECT_TRUE(script.log.empty());
}
} // namespace
