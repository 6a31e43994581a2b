// Decoded files kept by path, so that a file used again is not read and
// decoded again.
//
// Paths are compared in full and ignoring letter case, as the file system
// does. A kept copy serves while the file's size and last write time are those
// it had when it was read; a file written less than kRecentWrite before it was
// read is not kept, since a rewrite within the file system's time stamp
// resolution could keep the old stamp. A file that cannot be read is never
// kept, so each use reports it again. Beyond the byte budget the copies used
// longest ago are forgotten (whoever holds one keeps it alive).
#pragma once

#include "FileBytes.h"
#include "ScriptWords.h"

#include <stddef.h>

#include <list>
#include <memory>
#include <string>
#include <unordered_map>

template <class T> class FileCache {
public:
    // 2 seconds (the coarsest file time stamps, FAT's), in FileStamp units.
    static const uint64_t kRecentWrite = 2 * 10000000ull;

    // budget: the bytes of decoded data kept at most; sizeOf: the bytes one value takes.
    FileCache(size_t budget, size_t (*sizeOf)(const T&)) : m_budget(budget), m_sizeOf(sizeOf) {}
    FileCache(const FileCache&) = delete;
    FileCache& operator=(const FileCache&) = delete;

    // The decoded file at path: the kept copy when the file is unchanged, else
    // read anew by read(path, value, error) -> bool. Null, with read's error,
    // when it cannot be read.
    template <class Read>
    std::shared_ptr<const T> Get(const std::string& path, Read read, std::string& error);
    // Forgets every kept copy.
    void Clear();
    // The number of copies kept.
    size_t Count() const { return m_entries.size(); }

private:
    typedef std::list<std::string> Uses; // keys, the latest use first
    struct Entry {
        FileStamp stamp;
        std::shared_ptr<const T> value;
        size_t bytes = 0;
        typename Uses::iterator use;
    };
    typedef std::unordered_map<std::string, Entry> Entries;

    void Forget(typename Entries::iterator it);

    size_t m_budget;
    size_t (*m_sizeOf)(const T&);
    size_t m_bytes = 0;
    Entries m_entries;
    Uses m_uses;
};

template <class T>
template <class Read>
std::shared_ptr<const T> FileCache<T>::Get(const std::string& path, Read read, std::string& error) {
    const std::string key = UpperCase(FullPath(path));
    FileStamp stamp;
    // Taken before the read: a change during it shows at the next use.
    const bool stamped = ReadFileStamp(path, stamp);
    const uint64_t readAt = FileTimeNow();
    auto it = m_entries.find(key);
    if (it != m_entries.end()) {
        if (stamped && it->second.stamp == stamp) {
            m_uses.splice(m_uses.begin(), m_uses, it->second.use);
            return it->second.value;
        }
        Forget(it);
    }
    auto value = std::make_shared<T>();
    if (!read(path, *value, error))
        return nullptr;
    const size_t bytes = m_sizeOf(*value);
    if (!stamped || stamp.written + kRecentWrite > readAt || bytes > m_budget)
        return value;
    m_uses.push_front(key);
    Entry& entry = m_entries[key];
    entry.stamp = stamp;
    entry.value = value;
    entry.bytes = bytes;
    entry.use = m_uses.begin();
    m_bytes += bytes;
    while (m_bytes > m_budget)
        Forget(m_entries.find(m_uses.back()));
    return value;
}

template <class T> void FileCache<T>::Forget(typename Entries::iterator it) {
    m_bytes -= it->second.bytes;
    m_uses.erase(it->second.use);
    m_entries.erase(it);
}

template <class T> void FileCache<T>::Clear() {
    m_entries.clear();
    m_uses.clear();
    m_bytes = 0;
}
