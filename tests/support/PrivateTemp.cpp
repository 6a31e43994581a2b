// Linked into every test program: the program and everything it starts use a
// temporary folder of their own, below the test's working folder, so that test
// programs running side by side never see or delete each other's temporary
// pictures and logs in the prefix's shared temporary folder.
#include <windows.h>

#include <string>

namespace {

struct PrivateTemp {
    PrivateTemp() {
        char folder[MAX_PATH];
        const DWORD length = GetCurrentDirectoryA(MAX_PATH, folder);
        if (length == 0 || length >= MAX_PATH - 8)
            return;
        std::string temp = std::string(folder) + "\\tmp";
        CreateDirectoryA(temp.c_str(), nullptr);
        SetEnvironmentVariableA("TMP", temp.c_str());
        SetEnvironmentVariableA("TEMP", temp.c_str());
    }
};

const PrivateTemp g_privateTemp;

} // namespace
