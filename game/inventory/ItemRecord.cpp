// The item record fields, and the plain item's record.
#include "inventory/ItemRecord.h"

#include <string.h>

#include "core/Game.h"
#include "inventory/CellIndex.h"
#include "inventory/ItemTables.h"

namespace {

// The i32 fields of the common part in record order, with the values a reader accepts.
struct IntField {
    // A member pointer lets one table drive both the writer and the reader, so the two cannot
    // disagree on field order.
    int32_t Item::*member;
    int32_t code;
    // Both bounds are inclusive and checked only on reading: an out-of-range value is still
    // written, but its record then fails to load.
    int32_t low;
    int32_t high;
};
// Row order is the byte order in the save file, so moving, adding or removing a row makes existing
// records unreadable.
const IntField kIntFields[] = {
    {&Item::state, kRecordKeepOrState, INT32_MIN, INT32_MAX},
    {&Item::descRow, kRecordDescRow, kLeastDecrementable, INT32_MAX},
    {&Item::column, kRecordColumn, 0, kInventoryColumns - 1},
    {&Item::row, kRecordRow, 0, kRecordRowMax},
    {&Item::usesLeft, kRecordUses, kLeastDecrementable, INT32_MAX},
    {&Item::usable, kRecordUses, INT32_MIN, INT32_MAX},
    {&Item::frame, kRecordFrame, INT32_MIN, INT32_MAX},
};

// Stands in for a stage handler read from a file, which this run cannot name.
struct RecordedStage : Game {
    void Nothing() {}
};

} // namespace

void CopyShortText(char (&dest)[kItemNameMax], const char* text) {
    // Clearing first supplies the terminator: strncpy adds none when text has 63 or more
    // characters. So text must not point into dest.
    memset(dest, 0, sizeof dest);
    if (text)
        strncpy(dest, text, kRecordTextMax);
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

// Nothing is rolled back on failure: with a row of 1024 it returns -5, and keep, state, descRow
// and column are already overwritten.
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
    // Both records are read before either handler is assigned, so a failure here leaves the item's
    // handlers as they were.
    if (!ReadHandler(stream, &hadStageHandler) || !ReadHandler(stream, &hadUseHandler))
        return kRecordNameOrHandler;
    item.stageHandler = hadStageHandler ? RecordedStageHandler() : GameCallback::None();
    // The lookup needs the name read above; a name without a rule gets no handler even if the
    // record had one.
    item.useHandler = hadUseHandler ? UseHandlerForName(item.name, true) : GameCallback::None();
    return kRecordOk;
}

int32_t Item::Save(FILE* stream) {
    return stream ? WriteItemFields(stream, *this, kItemKindPlain) : kRecordOk;
}

int32_t Item::Load(FILE* stream) {
    return stream ? ReadItemFields(stream, *this) : kRecordOk;
}
