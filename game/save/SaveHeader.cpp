#include "save/SaveHeader.h"

#include <string.h>

#include "save/SaveFields.h"

namespace {

// "QV02" and its terminator, compared as a terminated text, then the three filler bytes.
const char kSaveMagic[] = "QV02";
const size_t kMagicAndFillerSize = 8;
// The version 1.5 as a little-endian f32.
const uint32_t kSaveVersionBits = 0x3FC00000;
// The texts' codes mean nothing to the header's callers, which only tell whole from not.
const int32_t kTextFailed = -1;

} // namespace

bool WriteSaveHeader(FILE* stream, const SaveInfo& info) {
    unsigned char magicAndFiller[kMagicAndFillerSize] = {0};
    memcpy(magicAndFiller, kSaveMagic, sizeof kSaveMagic);
    if (fwrite(magicAndFiller, 1, sizeof magicAndFiller, stream) != sizeof magicAndFiller ||
        !WriteU32(stream, kSaveVersionBits))
        return false;
    if (WriteName(stream, info.description, kTextFailed, kTextFailed) != 0 ||
        WriteName(stream, info.picture, kTextFailed, kTextFailed) != 0)
        return false;
    for (int32_t value : {info.month, info.day, info.year, info.hour, info.minute})
        if (!WriteI32(stream, value))
            return false;
    return true;
}

bool ReadSaveHeader(FILE* stream, SaveInfo& info) {
    unsigned char magicAndFiller[kMagicAndFillerSize];
    uint32_t version = 0;
    if (fread(magicAndFiller, 1, sizeof magicAndFiller, stream) != sizeof magicAndFiller ||
        !ReadU32(stream, &version))
        return false;
    if (memcmp(magicAndFiller, kSaveMagic, sizeof kSaveMagic) != 0 || version != kSaveVersionBits)
        return false;
    SaveInfo read = info;
    if (ReadText(stream, read.description, kTextFailed, kTextFailed) != 0 ||
        ReadText(stream, read.picture, kTextFailed, kTextFailed) != 0)
        return false;
    for (int32_t* value : {&read.month, &read.day, &read.year, &read.hour, &read.minute})
        if (!ReadI32(stream, value))
            return false;
    info = read;
    return true;
}
