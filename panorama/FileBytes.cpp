/*
 * Reads whole files and their stamps through Win32 and works out the paths the loaders use. Text
 * reading goes through the byte reader, so both share its limits and error texts. File stamps and
 * the current time are joined into the same 64-bit units, so callers can compare them directly.
 * Nothing is kept between calls.
 */
#include "FileBytes.h"

#include <windows.h>

bool ReadFileBytes(const std::string& path, std::vector<uint8_t>& bytes, std::string& error) {
    HANDLE file = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        error = "cannot open (error " + std::to_string(GetLastError()) + ")";
        return false;
    }
    LARGE_INTEGER size;
    // Files above 0x40000000 bytes (1 GiB) are refused, which keeps the casts to size_t and DWORD
    // below free of loss.
    if (!GetFileSizeEx(file, &size) || size.QuadPart > 0x40000000) {
        error = "cannot size (error " + std::to_string(GetLastError()) + ")";
        CloseHandle(file);
        return false;
    }
    std::vector<uint8_t> data(static_cast<size_t>(size.QuadPart));
    DWORD got = 0;
    // An empty file skips the read and succeeds with no bytes. A read that returns fewer bytes
    // than the size promised counts as a failure.
    if (!data.empty() && (!ReadFile(file, data.data(), static_cast<DWORD>(data.size()), &got, nullptr) ||
                          got != data.size())) {
        error = "cannot read (error " + std::to_string(GetLastError()) + ")";
        CloseHandle(file);
        return false;
    }
    CloseHandle(file);
    // The caller's vector changes only here, so a failed read leaves it as it was.
    bytes.swap(data);
    return true;
}

namespace {

uint64_t Join(DWORD high, DWORD low) {
    // Widened before the shift, as shifting a 32-bit value by 32 is undefined. High 1 and low 5
    // give 4294967301.
    return (uint64_t(high) << 32) | low;
}

} // namespace

bool ReadFileStamp(const std::string& path, FileStamp& stamp) {
    WIN32_FILE_ATTRIBUTE_DATA data;
    if (!GetFileAttributesExA(path.c_str(), GetFileExInfoStandard, &data) ||
        (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
        return false;
    stamp.size = Join(data.nFileSizeHigh, data.nFileSizeLow);
    stamp.written = Join(data.ftLastWriteTime.dwHighDateTime, data.ftLastWriteTime.dwLowDateTime);
    return true;
}

uint64_t FileTimeNow() {
    FILETIME now;
    GetSystemTimeAsFileTime(&now);
    return Join(now.dwHighDateTime, now.dwLowDateTime);
}

bool ReadFileText(const std::string& path, std::string& text, std::string& error) {
    std::vector<uint8_t> bytes;
    if (!ReadFileBytes(path, bytes, error))
        return false;
    text.assign(bytes.begin(), bytes.end());
    return true;
}

bool IsAbsolutePath(const std::string& path) {
    if (path.empty())
        return false;
    if (path[0] == '\\' || path[0] == '/')
        return true;
    return path.size() >= 2 && path[1] == ':';
}

std::string ResolvePath(const std::string& folder, const std::string& path) {
    if (folder.empty() || IsAbsolutePath(path))
        return path;
    const char last = folder.back();
    return (last == '\\' || last == '/') ? folder + path : folder + "\\" + path;
}

std::string FullPath(const std::string& path) {
    char full[MAX_PATH];
    // When the buffer is too small the call returns the size it needs, so a result of sizeof full
    // or more means failure, just as 0 does.
    const DWORD n = GetFullPathNameA(path.c_str(), sizeof full, full, nullptr);
    return (n == 0 || n >= sizeof full) ? path : std::string(full, n);
}

std::string FolderOf(const std::string& path) {
    const size_t cut = path.find_last_of("\\/");
    return cut == std::string::npos ? std::string() : path.substr(0, cut);
}
