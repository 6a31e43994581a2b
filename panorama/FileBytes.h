// Whole-file reading for the engine's loaders.
#pragma once

#include <stdint.h>
#include <string>
#include <vector>

// Reads the whole file into bytes. On failure returns false with the reason,
// including the system error code, in error.
bool ReadFileBytes(const std::string& path, std::vector<uint8_t>& bytes, std::string& error);
// What a file's contents are known by without reading them.
struct FileStamp {
    uint64_t size = 0;
    uint64_t written = 0; // last write time, in 100 ns units since 1601 (FILETIME)
    bool operator==(const FileStamp& other) const { return size == other.size && written == other.written; }
};
// The stamp of the file at path; false when there is no such file.
bool ReadFileStamp(const std::string& path, FileStamp& stamp);
// The system's time now, in the units of FileStamp::written.
uint64_t FileTimeNow();
// Reads the whole file as text (bytes unchanged).
bool ReadFileText(const std::string& path, std::string& text, std::string& error);
// Whether path starts at a drive or a root, so that no folder is put before it.
bool IsAbsolutePath(const std::string& path);
// folder + "\" + path for a relative path and a non-empty folder; path otherwise.
std::string ResolvePath(const std::string& folder, const std::string& path);
// path made absolute against the current folder; path itself when that fails.
std::string FullPath(const std::string& path);
// The folder part of path, without the last separator; empty when it has none.
std::string FolderOf(const std::string& path);
