#include "save/SaveHeader.h"

#include <string.h>

#include "inventory/ItemRecord.h"

namespace {

const size_t kFixedHeaderSize = 12;
// "QV02" and its terminator, compared as a terminated text.
const char kSaveMagic[] = "QV02";
const size_t kMagicSize = sizeof kSaveMagic;
const size_t kVersionOffset = 8;
// The version 1.5 as a little-endian f32.
const uint32_t kSaveVersionBits = 0x3FC00000;

// A text of at most kSaveTextMax bytes into dest, terminated; false when it is cut short or longer.
bool ReadHeaderText(FILE* stream, char (&dest)[kPathMax]) {
    uint32_t length;
    if (!ReadU32(stream, &length) || length > kSaveTextMax)
        return false;
    if (length > 0 && fread(dest, 1, length, stream) != length)
        return false;
    dest[length] = '\0';
    return true;
}

bool WriteHeaderText(FILE* stream, const char* text) {
    return WriteText(stream, text, static_cast<uint32_t>(strnlen(text, kSaveTextMax)), -1, -1) == 0;
}

} // namespace

bool WriteSaveHeader(FILE* stream, const SaveInfo& info) {
    unsigned char fixed[kFixedHeaderSize] = {0};
    memcpy(fixed, kSaveMagic, kMagicSize);
    for (size_t i = 0; i < 4; ++i)
        fixed[kVersionOffset + i] = static_cast<unsigned char>(kSaveVersionBits >> (8 * i));
    if (fwrite(fixed, 1, sizeof fixed, stream) != sizeof fixed)
        return false;
    if (!WriteHeaderText(stream, info.description) || !WriteHeaderText(stream, info.picture))
        return false;
    for (int32_t value : {info.month, info.day, info.year, info.hour, info.minute})
        if (!WriteI32(stream, value))
            return false;
    return true;
}

bool ReadSaveHeader(FILE* stream, SaveInfo& info) {
    unsigned char fixed[kFixedHeaderSize];
    if (fread(fixed, 1, sizeof fixed, stream) != sizeof fixed)
        return false;
    uint32_t version = 0;
    for (size_t i = 0; i < 4; ++i)
        version |= static_cast<uint32_t>(fixed[kVersionOffset + i]) << (8 * i);
    if (memcmp(fixed, kSaveMagic, kMagicSize) != 0 || version != kSaveVersionBits)
        return false;
    SaveInfo read = info;
    if (!ReadHeaderText(stream, read.description) || !ReadHeaderText(stream, read.picture))
        return false;
    for (int32_t* value : {&read.month, &read.day, &read.year, &read.hour, &read.minute})
        if (!ReadI32(stream, value))
            return false;
    info = read;
    return true;
}
