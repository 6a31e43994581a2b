#include "ShortcutFolders.h"

#include "PublisherSite.h"
#include "SetupGlobals.h"

#include <shlobj.h>

namespace {
std::string SpecialFolder(int ntFolder, int otherFolder) {
    char path[MAX_PATH] = {};
    if (!SHGetSpecialFolderPathA(nullptr, path, g_installState.isNT ? ntFolder : otherFolder, FALSE))
        return std::string();
    return path;
}
} // namespace

std::string DesktopFolder() {
    return SpecialFolder(CSIDL_COMMON_DESKTOPDIRECTORY, CSIDL_DESKTOP);
}

std::string ProgramGroupFolder() {
    std::string programs = SpecialFolder(CSIDL_COMMON_PROGRAMS, CSIDL_PROGRAMS);
    // Going on would give a path like "\Title" instead of an empty one.
    if (programs.empty())
        return programs;
    return programs + "\\" + MessageText(kMsgGameTitle);
}

std::string ShortcutPath(int link) {
    const std::string folder = link == kLinkDesktop ? DesktopFolder() : ProgramGroupFolder();
    if (folder.empty())
        return folder;
    switch (link) {
    case kLinkWeb:
        return folder + "\\" + kPublisherSiteName + ".url";
    case kLinkUninstall:
        return folder + "\\" + MessageText(kMsgUninstallName) + ".lnk";
    default:
        return folder + "\\" + MessageText(kMsgGameTitle) + ".lnk";
    }
}
