// The item record fields, and the plain item's record.
#include "inventory/ItemRecord.h"

#include <string.h>

#include "core/Game.h"
#include "inventory/CellIndex.h"
#include "inventory/ItemTables.h"

namespace {

const uint32_t kHandlerAttachedWord = 1;
const uint32_t kHandlerNoneLastWord = 0xFFFFFFFFu;
const int kHandlerWords = kHandlerRecordBytes / 4;

// The i32 fields of the common part in record order, with the values a reader accepts.
struct IntField {
    int32_t Item::*member;
    int32_t code;
    int32_t low;
    int32_t high;
};
const IntField kIntFields[] = {
    {&Item::state, kRecordKeepOrState, INT32_MIN, INT32_MAX},
    {&Item::descRow, kRecordDescRow, INT32_MIN, INT32_MAX},
    {&Item::column, kRecordColumn, 0, kInventoryColumns - 1},
    {&Item::row, kRecordRow, 0, kRecordRowMax},
    {&Item::usesLeft, kRecordUses, INT32_MIN, INT32_MAX},
    {&Item::usable, kRecordUses, INT32_MIN, INT32_MAX},
    {&Item::frame, kRecordFrame, INT32_MIN, INT32_MAX},
};

// Stands in for a stage handler read from a file, which this run cannot name.
struct RecordedStage : Game {
    void Nothing() {}
};

bool WriteU8(FILE* stream, uint8_t value) {
    return fputc(value, stream) != EOF;
}

bool ReadU8(FILE* stream, uint8_t* value) {
    const int c = fgetc(stream);
    if (c == EOF)
        return false;
    *value = static_cast<uint8_t>(c);
    return true;
}

// The bytes from the stream's position to its end; -1 when the stream cannot tell.
long long BytesLeft(FILE* stream) {
    const long at = ftell(stream);
    if (at < 0 || fseek(stream, 0, SEEK_END) != 0)
        return -1;
    const long end = ftell(stream);
    if (fseek(stream, at, SEEK_SET) != 0 || end < at)
        return -1;
    return static_cast<long long>(end) - at;
}

} // namespace

void CopyShortText(char (&dest)[kItemNameMax], const char* text) {
    memset(dest, 0, sizeof dest);
    if (text)
        strncpy(dest, text, kRecordTextMax);
}

bool WriteU32(FILE* stream, uint32_t value) {
    const unsigned char bytes[4] = {static_cast<unsigned char>(value), static_cast<unsigned char>(value >> 8),
                                    static_cast<unsigned char>(value >> 16),
                                    static_cast<unsigned char>(value >> 24)};
    return fwrite(bytes, 1, sizeof bytes, stream) == sizeof bytes;
}

bool WriteI32(FILE* stream, int32_t value) {
    return WriteU32(stream, static_cast<uint32_t>(value));
}

int32_t WriteText(FILE* stream, const char* text, uint32_t length, int32_t lengthCode, int32_t bytesCode) {
    if (!WriteU32(stream, length))
        return lengthCode;
    if (length > 0 && fwrite(text, 1, length, stream) != length)
        return bytesCode;
    return kRecordOk;
}

int32_t WriteName(FILE* stream, const char (&name)[kItemNameMax], int32_t lengthCode, int32_t bytesCode) {
    return WriteText(stream, name, static_cast<uint32_t>(strnlen(name, kRecordTextMax)), lengthCode,
                     bytesCode);
}

bool WriteHandler(FILE* stream, const GameCallback& handler) {
    const uint32_t words[kHandlerWords] = {handler.IsSet() ? kHandlerAttachedWord : 0, 0, 0,
                                           handler.IsSet() ? 0 : kHandlerNoneLastWord};
    for (uint32_t word : words)
        if (!WriteU32(stream, word))
            return false;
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

int32_t ReadText(FILE* stream, char (&dest)[kItemNameMax], int32_t lengthCode, int32_t bytesCode) {
    uint32_t length;
    if (!ReadU32(stream, &length) || length > kRecordTextMax)
        return lengthCode;
    char bytes[kItemNameMax] = "";
    if (length > 0 && fread(bytes, 1, length, stream) != length)
        return bytesCode;
    memcpy(dest, bytes, sizeof bytes);
    return kRecordOk;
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
    if (!ReadU32(stream, count))
        return false;
    const long long left = BytesLeft(stream);
    return left >= 0 &&
           static_cast<unsigned long long>(*count) * minBytes <= static_cast<unsigned long long>(left);
}

GameCallback RecordedStageHandler() {
    return GameCallback::Of(static_cast<void (Game::*)()>(&RecordedStage::Nothing));
}

int32_t WriteItemFields(FILE* stream, const Item& item, ItemKind kind) {
    if (!WriteU32(stream, kind))
        return kRecordKind;
    if (!WriteU8(stream, item.keep))
        return kRecordKeepOrState;
    for (const IntField& field : kIntFields)
        if (!WriteI32(stream, item.*field.member))
            return field.code;
    const int32_t code = WriteName(stream, item.name, kRecordNameLength, kRecordNameOrHandler);
    if (code != kRecordOk)
        return code;
    if (!WriteHandler(stream, item.stageHandler) || !WriteHandler(stream, item.useHandler))
        return kRecordNameOrHandler;
    return kRecordOk;
}

int32_t ReadItemFields(FILE* stream, Item& item) {
    if (!ReadU8(stream, &item.keep))
        return kRecordKeepOrState;
    for (const IntField& field : kIntFields) {
        int32_t value;
        if (!ReadI32(stream, &value) || value < field.low || value > field.high)
            return field.code;
        item.*field.member = value;
    }
    const int32_t code = ReadText(stream, item.name, kRecordNameLength, kRecordNameOrHandler);
    if (code != kRecordOk)
        return code;
    bool hadStageHandler, hadUseHandler;
    if (!ReadHandler(stream, &hadStageHandler) || !ReadHandler(stream, &hadUseHandler))
        return kRecordNameOrHandler;
    item.stageHandler = hadStageHandler ? RecordedStageHandler() : GameCallback::None();
    item.useHandler = hadUseHandler ? UseHandlerForName(item.name, true) : GameCallback::None();
    return kRecordOk;
}

int32_t Item::Save(FILE* stream) {
    return stream ? WriteItemFields(stream, *this, kItemKindPlain) : kRecordOk;
}

int32_t Item::Load(FILE* stream) {
    return stream ? ReadItemFields(stream, *this) : kRecordOk;
}
