/*
 * Stores what an installation did as a compact binary record and loads it back for a later
 * uninstall. Writing walks g_installState through FieldWriter, which keeps the first failure so
 * that the result is checked once at the end. Reading checks magic and version, then ReadFields
 * fills the same state through FieldReader, which measures lengths and counts against the bytes
 * left. There are no field tags, so both directions must keep exactly the same order and sizes.
 * The path comes from g_installState.installFolder, which must be settled and end with a backslash
 * before either call.
 */
#include "HistoryFile.h"

#include "MessageBoxes.h"
#include "SetupGlobals.h"

#include <stdint.h>
#include <stdio.h>
#include <string.h>

#include <string>

const char kHistoryFileName[] = "qvremove.hst";

namespace {
// The terminator belongs to the magic: all five bytes are written and compared.
const char kMagic[5] = {'Q', 'V', 'U', 'N', '\0'};
const float kVersion = 1.0f;

std::string HistoryPath() {
    return g_installState.installFolder + "Setup\\" + kHistoryFileName;
}

// Writes fields and remembers the first short write.
class FieldWriter {
public:
    explicit FieldWriter(FILE* file) : file(file) {}
    void Bytes(const void* data, size_t size) {
        // After a failure ok stays false and later fields are skipped, so callers can write on
        // without testing each call. A size of 0, as for an empty text, counts as success.
        if (ok && size && fwrite(data, 1, size, file) != size)
            ok = false;
    }
    void Byte(uint8_t value) { Bytes(&value, 1); }
    void U32(uint32_t value) { Bytes(&value, sizeof value); }
    // Stored as a 32-bit length and then the characters without a terminator: "abc" takes 4 + 3 =
    // 7 bytes.
    void Text(const std::string& text) {
        U32(static_cast<uint32_t>(text.size()));
        Bytes(text.data(), text.size());
    }
    bool ok = true;

private:
    FILE* file;
};

// Reads fields and refuses any that would reach past the end of the file.
class FieldReader {
public:
    FieldReader(FILE* file, long size) : file(file), remaining(size) {}
    bool Bytes(void* data, size_t size) {
        // remaining never goes below zero, because a size beyond it is refused before the
        // subtraction; the cast to unsigned relies on that.
        if (size > static_cast<unsigned long>(remaining) || fread(data, 1, size, file) != size)
            return false;
        remaining -= static_cast<long>(size);
        return true;
    }
    bool Byte(uint8_t& value) { return Bytes(&value, 1); }
    bool U32(uint32_t& value) { return Bytes(&value, sizeof value); }
    bool Text(std::string& text) {
        uint32_t length;
        // The length is checked before the buffer is allocated. A damaged length of 0xFFFFFFFF
        // would otherwise wrap to 0 in length + 1.
        if (!U32(length) || length > static_cast<unsigned long>(remaining))
            return false;
        std::string buffer(length + 1, '\0');
        if (!Bytes(&buffer[0], length))
            return false;
        text = buffer.c_str(); // ends at the first zero
        return true;
    }
    // A count of records of at least recordSize bytes each that the rest of
    // the file can hold.
    bool Count(uint32_t& count, size_t recordSize) {
        // Callers resize a vector to count, so this bounds the allocation. With 40 bytes left
        // after the count and records of at least 4 bytes, 10 passes and 11 is refused.
        return U32(count) && count <= static_cast<unsigned long>(remaining) / recordSize;
    }

private:
    FILE* file;
    long remaining;
};

// Closes the file on behalf of the caller, which must not use it after this returns.
int Refuse(FILE* file, int row, int silent, int code) {
    if (!silent)
        ShowBox(g_mainDialog, MessageText(row), MessageText(kMsgError), MB_ICONINFORMATION);
    fclose(file);
    return code;
}

// Mirrors the write order after magic and version. Values go straight into state, so a stop with
// -4 leaves a mix of new and old fields.
int ReadFields(FieldReader& in, InstallState& state) {
    if (!in.Byte(state.treeCreated) || !in.Byte(state.dataFolderCreated) || !in.Byte(state.iconCopied))
        return -4;
    for (int link = 0; link < kLinkCount; ++link) {
        if (!in.Byte(state.linkMade[link]) || !in.Text(state.linkPaths[link]))
            return -4;
    }
    uint32_t count;
    // An empty text still occupies its 4-byte length, which makes that the smallest possible
    // folder record.
    if (!in.Count(count, sizeof(uint32_t)))
        return -4;
    state.createdFolders.resize(count);
    for (std::string& folder : state.createdFolders) {
        if (!in.Text(folder))
            return -4;
    }
    if (!in.Count(count, sizeof(int32_t)))
        return -4;
    state.copiedFiles.resize(count);
    for (int32_t& index : state.copiedFiles) {
        if (!in.Bytes(&index, sizeof index))
            return -4;
    }
    if (!in.Byte(state.setupFolderCreated) || !in.Byte(state.setupCopied))
        return -4;
    return 0;
}
} // namespace

int WriteHistoryFile(int silent) {
    InstallState& state = g_installState;
    state.setupCopied = 0;
    state.setupFolderCreated = 1;
    int result = 0;
    if (!CreateDirectoryA((state.installFolder + "Setup").c_str(), nullptr)) {
        DWORD code = GetLastError();
        // An existing folder is recorded as not created by this installation; the write then goes
        // on normally.
        if (code == ERROR_ALREADY_EXISTS) {
            state.setupFolderCreated = 0;
        } else {
            if (!silent)
                ShowSetupError("'CreateDirectory' failed", code);
            // Not final: the file is still attempted, and -3 or -4 below takes the place of this
            // -1.
            result = -1;
        }
    }

    std::string path = HistoryPath();
    FILE* file = fopen(path.c_str(), "wb");
    if (!file) {
        // Taken at once, before another system call can replace the error code.
        DWORD code = GetLastError();
        if (!silent) {
            char text[MAX_PATH];
            snprintf(text, sizeof text, "'fopen' '%s' failed", path.c_str());
            ShowSetupError(text, code);
        }
        return -3;
    }

    // With no links, folders or files the record is 5 + 4 + 3 + 4 * (1 + 4) + 4 + 4 + 2 = 42
    // bytes.
    FieldWriter out(file);
    out.Bytes(kMagic, sizeof kMagic);
    out.Bytes(&kVersion, sizeof kVersion);
    out.Byte(state.treeCreated);
    out.Byte(state.dataFolderCreated);
    out.Byte(state.iconCopied);
    for (int link = 0; link < kLinkCount; ++link) {
        out.Byte(state.linkMade[link]);
        out.Text(state.linkPaths[link]);
    }
    out.U32(static_cast<uint32_t>(state.createdFolders.size()));
    for (const std::string& folder : state.createdFolders)
        out.Text(folder);
    out.U32(static_cast<uint32_t>(state.copiedFiles.size()));
    for (int32_t index : state.copiedFiles)
        out.Bytes(&index, sizeof index);
    out.Byte(state.setupFolderCreated);
    out.Byte(state.setupCopied);
    // fclose flushes buffered data, so a full disk may show only here. It stands first in the test
    // so that the file is closed even when a field has failed.
    if (fclose(file) != 0 || !out.ok)
        return -4;
    return result;
}

int ReadHistoryFile(int silent) {
    FILE* file = fopen(HistoryPath().c_str(), "rb");
    if (!file) {
        DWORD code = GetLastError();
        if (!silent) {
            char text[MAX_PATH];
            snprintf(text, sizeof text, "'fopen' '%s' failed", kHistoryFileName);
            ShowSetupError(text, code);
        }
        return -3;
    }
    // Stays -1 when the seek fails, and ftell also reports failure as -1, so one test below covers
    // both.
    long size = -1;
    if (fseek(file, 0, SEEK_END) == 0)
        size = ftell(file);
    if (size < 0 || fseek(file, 0, SEEK_SET) != 0) {
        fclose(file);
        return -4;
    }

    // size is the whole file, so the reader must start at offset 0, hence the seek back above.
    FieldReader in(file, size);
    char magic[sizeof kMagic];
    if (!in.Bytes(magic, sizeof magic)) {
        fclose(file);
        return -4;
    }
    if (memcmp(magic, kMagic, sizeof kMagic) != 0)
        return Refuse(file, kMsgBadHistory, silent, -5);
    float version;
    if (!in.Bytes(&version, sizeof version)) {
        fclose(file);
        return -4;
    }
    // An exact float comparison works because 1.0f is stored and read back as the same bytes.
    if (version != kVersion)
        return Refuse(file, kMsgBadHistoryVersion, silent, -6);

    int result = ReadFields(in, g_installState);
    fclose(file);
    return result;
}
