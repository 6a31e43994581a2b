#include "PathWithin.h"

#include <windows.h>

#include <wchar.h>

namespace {
bool IsSeparator(wchar_t c) {
    return c == L'\\' || c == L'/';
}

bool IsDriveLetter(wchar_t c) {
    return (c >= L'A' && c <= L'Z') || (c >= L'a' && c <= L'z');
}

// "X:\..." or "\\server\share...": nothing that depends on the current
// folder or drive.
bool IsAbsolute(const wchar_t* path) {
    if (IsDriveLetter(path[0]) && path[1] == L':' && IsSeparator(path[2]))
        return true;
    return IsSeparator(path[0]) && IsSeparator(path[1]);
}

// The full path without trailing separators (a drive root keeps its own);
// false when path is not one this test accepts.
bool Normalise(const std::string& path, std::wstring& normal) {
    // In wide characters, as the file system sees the name.
    wchar_t wide[MAX_PATH];
    if (path.empty() || !MultiByteToWideChar(CP_ACP, 0, path.c_str(), -1, wide, MAX_PATH))
        return false;
    if (!IsAbsolute(wide) || wcschr(wide + 2, L':'))
        return false;
    wchar_t full[MAX_PATH];
    DWORD length = GetFullPathNameW(wide, MAX_PATH, full, nullptr);
    if (length == 0 || length >= MAX_PATH)
        return false;
    normal.assign(full, length);
    while (normal.size() > 1 && IsSeparator(normal.back()) && !(normal.size() == 3 && normal[1] == L':'))
        normal.pop_back();
    return true;
}
} // namespace

bool PathWithin(const std::string& path, const std::string& folder) {
    std::wstring inner, outer;
    if (!Normalise(path, inner) || !Normalise(folder, outer) || inner.size() < outer.size())
        return false;
    const int length = static_cast<int>(outer.size());
    if (CompareStringOrdinal(inner.c_str(), length, outer.c_str(), length, TRUE) != CSTR_EQUAL)
        return false;
    return inner.size() == outer.size() || IsSeparator(outer.back()) || IsSeparator(inner[outer.size()]);
}
