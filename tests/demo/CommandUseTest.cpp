// Every row of the game's command table is used by at least one script of the
// generated demo data, so that the demo exercises the whole table. Scripts are
// split into words by the engine's own reader, and the table is the game's own.
#include <windows.h>

#include <gtest/gtest.h>

#include <stdlib.h>

#include <algorithm>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "RunProgram.h"
#include "ScriptWords.h"
#include "TestFiles.h"
#include "script/Commands.h"

namespace {

bool IsScriptName(const std::string& name) {
    const std::string kExtension = ".lst";
    return name.size() > kExtension.size() &&
           SameIgnoringCase(name.substr(name.size() - kExtension.size()), kExtension);
}

// For each command word (in upper case, as the engine compares it), the scripts whose lines begin with it.
std::map<std::string, std::set<std::string>> CommandUsers(const std::string& root,
                                                          const std::vector<std::string>& scripts) {
    std::map<std::string, std::set<std::string>> users;
    for (const std::string& script : scripts)
        for (const std::string& line : SplitLines(testfiles::ReadWholeFile(root + "\\" + script))) {
            const std::vector<std::string> words = SplitWords(line);
            if (!words.empty())
                users[UpperCase(words[0])].insert(script);
        }
    return users;
}

TEST(CommandUse, EveryGameCommandIsUsedByADemoScript) {
    const char* build = getenv("TEST_BINARY_DIR");
    ASSERT_NE(build, nullptr);
    const std::string root = testprog::WindowsPath(std::string(build) + "/demo");
    std::vector<std::string> files, scripts;
    testfiles::ListTree(root, "", files);
    std::copy_if(files.begin(), files.end(), std::back_inserter(scripts), IsScriptName);
    ASSERT_FALSE(scripts.empty()) << "no .lst script below " << root;

    const std::map<std::string, std::set<std::string>> users = CommandUsers(root, scripts);
    std::string unused;
    int rows = 0, unusedCount = 0;
    for (const ScriptCommand* command = g_gameCommands; command->word; ++command, ++rows) {
        const auto found = users.find(command->word);
        if (found == users.end()) {
            unused += std::string(unusedCount++ ? ", " : "") + command->word;
            continue;
        }
        std::string list;
        for (const std::string& script : found->second)
            list += " " + script;
        printf("%s:%s\n", command->word, list.c_str());
    }
    EXPECT_EQ(unusedCount, 0) << unusedCount << " of the " << rows
                              << " game commands are used by none of the " << scripts.size()
                              << " demo scripts: " << unused;
}

} // namespace
