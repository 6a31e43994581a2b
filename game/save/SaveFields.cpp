/*
 * Turns single values into the bytes of a save stream and back. The multi-byte numbers all pass
 * through WriteU32 and ReadU32, which fix the byte order, and texts and callback records are built
 * on those two. Nothing in a stream marks a field's type, so reads must follow the order of the
 * writes. The number functions report success as a bool, while the text functions return the
 * caller's own codes, which tell a bad length from bad bytes.
 */
#include "save/SaveFields.h"

namespace {

const uint32_t kHandlerSetWord = 1;
const uint32_t kHandlerNoneLastWord = 0xFFFFFFFFu;
const int kHandlerWords = kHandlerRecordBytes / 4;

// The bytes from the stream's position to its end; -1 when the stream cannot tell.
long long BytesLeft(FILE* stream) {
    const long at = ftell(stream);
    if (at < 0 || fseek(stream, 0, SEEK_END) != 0)
        return -1;
    const long end = ftell(stream);
    // The caller reads its next field from here, so the position must be back at the start before
    // the answer counts.
    if (fseek(stream, at, SEEK_SET) != 0 || end < at)
        return -1;
    return static_cast<long long>(end) - at;
}

// True when count elements of at least minBytes each fit in the rest of the stream.
bool FitsInRest(FILE* stream, uint32_t count, uint32_t minBytes) {
    const long long left = BytesLeft(stream);
    // The product is taken in 64 bits: 0x10000000 elements of 16 bytes would wrap to 0 in 32 bits
    // and seem to fit.
    return left >= 0 &&
           static_cast<unsigned long long>(count) * minBytes <= static_cast<unsigned long long>(left);
}

} // namespace

bool WriteU8(FILE* stream, uint8_t value) {
    return fputc(value, stream) != EOF;
}

bool WriteU32(FILE* stream, uint32_t value) {
    // Shifts give the same order on any host: 0x01020304 goes out as 04 03 02 01.
    const unsigned char bytes[4] = {static_cast<unsigned char>(value), static_cast<unsigned char>(value >> 8),
                                    static_cast<unsigned char>(value >> 16),
                                    static_cast<unsigned char>(value >> 24)};
    return fwrite(bytes, 1, sizeof bytes, stream) == sizeof bytes;
}

bool WriteI32(FILE* stream, int32_t value) {
    return WriteU32(stream, static_cast<uint32_t>(value));
}

bool WriteF32(FILE* stream, float value) {
    uint32_t bits;
    memcpy(&bits, &value, sizeof bits);
    return WriteU32(stream, bits);
}

int32_t WriteText(FILE* stream, const char* text, uint32_t length, int32_t lengthCode, int32_t bytesCode) {
    if (!WriteU32(stream, length))
        return lengthCode;
    if (length > 0 && fwrite(text, 1, length, stream) != length)
        return bytesCode;
    return 0;
}

bool WriteHandler(FILE* stream, const GameCallback& handler) {
    const uint32_t words[kHandlerWords] = {handler.IsSet() ? kHandlerSetWord : 0, 0, 0,
                                           handler.IsSet() ? 0 : kHandlerNoneLastWord};
    for (uint32_t word : words)
        if (!WriteU32(stream, word))
            return false;
    return true;
}

bool ReadU8(FILE* stream, uint8_t* value) {
    // Kept as an int so that a stored byte 0xFF, read as 255, differs from EOF.
    const int c = fgetc(stream);
    if (c == EOF)
        return false;
    *value = static_cast<uint8_t>(c);
    return true;
}

bool ReadU32(FILE* stream, uint32_t* value) {
    unsigned char bytes[4];
    if (fread(bytes, 1, sizeof bytes, stream) != sizeof bytes)
        return false;
    *value = bytes[0] | static_cast<uint32_t>(bytes[1]) << 8 | static_cast<uint32_t>(bytes[2]) << 16 |
             static_cast<uint32_t>(bytes[3]) << 24;
    return true;
}

bool ReadI32(FILE* stream, int32_t* value) {
    uint32_t word;
    if (!ReadU32(stream, &word))
        return false;
    *value = static_cast<int32_t>(word);
    return true;
}

bool ReadF32(FILE* stream, float* value) {
    uint32_t bits;
    if (!ReadU32(stream, &bits))
        return false;
    memcpy(value, &bits, sizeof bits);
    return true;
}

bool ReadHandler(FILE* stream, bool* attached) {
    uint32_t words[kHandlerWords];
    for (uint32_t& word : words)
        if (!ReadU32(stream, &word))
            return false;
    // The other words are not looked at: only a set word 0 means anything.
    *attached = words[0] != 0;
    return true;
}

bool ReadCount(FILE* stream, uint32_t minBytes, uint32_t* count) {
    // The count is stored even when it is then refused, so callers must test the result first.
    return ReadU32(stream, count) && FitsInRest(stream, *count, minBytes);
}

int32_t ReadString(FILE* stream, std::string& dest, uint32_t maxLength, int32_t lengthCode,
                   int32_t bytesCode) {
    uint32_t length;
    if (!ReadU32(stream, &length) || length > maxLength)
        return lengthCode;
    // Bytes the stream does not hold are refused as the read of them would be, before they are allocated.
    if (!FitsInRest(stream, length, 1))
        return bytesCode;
    // Filled apart from dest, so a short read leaves the caller's text as it was.
    std::string text(length, '\0');
    if (length > 0 && fread(&text[0], 1, length, stream) != length)
        return bytesCode;
    dest.swap(text);
    return 0;
}

int32_t ReadTextInto(FILE* stream, char* dest, size_t size, int32_t lengthCode, int32_t bytesCode) {
    uint32_t length;
    // A length equal to size is refused to leave room for the NUL: with size 8, 7 passes and 8
    // fails.
    if (!ReadU32(stream, &length) || length >= size)
        return lengthCode;
    // The zeros behind the text become its terminator and padding. The buffer's size does not
    // depend on the stored length, so the rest of the stream need not be measured first.
    std::string text(size, '\0');
    if (length > 0 && fread(&text[0], 1, length, stream) != length)
        return bytesCode;
    memcpy(dest, text.data(), size);
    return 0;
}
