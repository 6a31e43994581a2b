// Every row of the game's command table is used by at least one script of the
// generated demo data, so that the demo exercises the whole table. Scripts are
// split into words by the engine's own reader, and the table is the game's own.
#include <windows.h>

#include <gtest/gtest.h>

#include <stdlib.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "ScriptWords.h"
#include "TestFiles.h"
#include "script/Commands.h"

namespace {

// A Unix path below the build tree as Wine sees it.
std::string WinePath(const std::string& unixPath) {
    std::string path = "Z:" + unixPath;
    for (char& c : path)
        if (c == '/')
            c = '\\';
    return path;
}

bool IsScriptName(const std::string& name) {
    const std::string kExtension = ".lst";
    return name.size() > kExtension.size() &&
           SameIgnoringCase(name.substr(name.size() - kExtension.size()), kExtension);
}

// The ".lst" files below folder, each as its path relative to root.
void FindScripts(const std::string& root, const std::string& relative, std::vector<std::string>* scripts) {
    const std::string folder = relative.empty() ? root : root + "\\" + relative;
    WIN32_FIND_DATAA found;
    HANDLE search = FindFirstFileA((folder + "\\*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE)
        return;
    do {
        const std::string name = found.cFileName;
        if (name == "." || name == "..")
            continue;
        const std::string path = relative.empty() ? name : relative + "\\" + name;
        if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
            FindScripts(root, path, scripts);
        else if (IsScriptName(name))
            scripts->push_back(path);
    } while (FindNextFileA(search, &found));
    FindClose(search);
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
    const std::string root = WinePath(std::string(build) + "/demo");
    std::vector<std::string> scripts;
    FindScripts(root, "", &scripts);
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
