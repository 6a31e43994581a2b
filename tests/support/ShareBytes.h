// Test helper: save-file bytes built field by field, and a file in the test's
// folder that a share is written to or read from, with a writer's bytes and a
// reader's result on given bytes in one call each.
#pragma once

#include <gtest/gtest.h>

#include <stdint.h>
#include <stdio.h>

#include <functional>
#include <string>

// Little-endian bytes, appended field by field as a save file lays them out.
class Bytes {
public:
    Bytes& U8(uint8_t value) {
        data += static_cast<char>(value);
        return *this;
    }
    Bytes& U32(uint32_t value) {
        for (int shift = 0; shift < 32; shift += 8)
            U8(static_cast<uint8_t>(value >> shift));
        return *this;
    }
    Bytes& I32(int32_t value) { return U32(static_cast<uint32_t>(value)); }
    Bytes& Text(const std::string& text) {
        U32(static_cast<uint32_t>(text.size()));
        data += text;
        return *this;
    }
    // A handler record: {1, 0, 0, 0} attached, {0, 0, 0, 0xFFFFFFFF} none.
    Bytes& Handler(bool attached) {
        return attached ? U32(1).U32(0).U32(0).U32(0) : U32(0).U32(0).U32(0).U32(~0u);
    }
    Bytes& Add(const std::string& bytes) {
        data += bytes;
        return *this;
    }
    // Overwrites the u32 at offset.
    Bytes& PatchU32(size_t offset, uint32_t value) {
        for (int i = 0; i < 4; ++i)
            data[offset + i] = static_cast<char>(value >> (8 * i));
        return *this;
    }

    std::string data;
};

// A file in the test's folder, open for reading and writing, deleted with the object.
class ShareFile {
public:
    explicit ShareFile(const std::string& bytes = "") {
        stream = fopen(kPath, "w+b");
        if (!stream)
            return;
        fwrite(bytes.data(), 1, bytes.size(), stream);
        rewind(stream);
    }
    ~ShareFile() {
        if (stream)
            fclose(stream);
        remove(kPath);
    }
    // Everything the file holds.
    std::string Contents() {
        std::string bytes;
        fflush(stream);
        rewind(stream);
        for (int c; (c = fgetc(stream)) != EOF;)
            bytes += static_cast<char>(c);
        return bytes;
    }

    FILE* stream = nullptr;

private:
    static constexpr const char* kPath = "share.bin";
    ShareFile(const ShareFile&) = delete;
    ShareFile& operator=(const ShareFile&) = delete;
};

// What write puts into a fresh share file. Its result goes to *code; without code it must be 0.
inline std::string WrittenShare(const std::function<int32_t(FILE*)>& write, int32_t* code = nullptr) {
    ShareFile file;
    const int32_t result = write(file.stream);
    if (code)
        *code = result;
    else
        EXPECT_EQ(0, result);
    return file.Contents();
}

// The result of read on a share file holding bytes; how far it read goes to *end.
inline int32_t ReadShare(const std::function<int32_t(FILE*)>& read, const std::string& bytes, long* end = nullptr) {
    ShareFile file(bytes);
    const int32_t code = read(file.stream);
    if (end)
        *end = ftell(file.stream);
    return code;
}
