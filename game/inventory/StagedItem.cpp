// An item that takes its next stage when the held item's name contains the
// stage's key, and its save record with the keys and stages.
#include "inventory/StagedItem.h"

#include <string.h>

#include <algorithm>

#include "inventory/InventoryScreen.h"
#include "inventory/ItemRecord.h"
#include "inventory/ToolCursor.h"

namespace {

// The result codes of the staged item's own fields.
const int32_t kStageIndexCode = -10;
const int32_t kKeyCountCode = -11;
const int32_t kKeyLengthCode = -12;
const int32_t kKeyCode = -13;
const int32_t kStageCountCode = -14;
const int32_t kStageNameLengthCode = -15;
const int32_t kStageNameCode = -16;
const int32_t kStageFrameCode = -17;
const int32_t kStageHandlerCode = -18;

// A loaded stage keeps the item's own description row.
const int32_t kKeepDescRow = -1;

// True when held's name contains the next key and that key has its stage.
bool NextStageFits(const StagedItem& item, const Item* held) {
    // stageIndex comes from save files too: it is checked before it indexes.
    const int32_t i = item.stageIndex;
    if (!held || i < 0 || static_cast<size_t>(i) >= item.keys.size() ||
        static_cast<size_t>(i) >= item.stages.size())
        return false;
    return strstr(held->name, item.keys[i].c_str()) != nullptr;
}

} // namespace

StagedItem::StagedItem(int32_t state, int32_t descRow, int32_t column, int32_t row, const char* name)
    : Item(state, descRow, column, row, name) {}

void StagedItem::AddStage(const char* key, const char* stageName, int32_t frame,
                          const GameCallback& handler) {
    char shortKey[kItemNameMax];
    CopyShortText(shortKey, key);
    keys.push_back(shortKey);
    ItemStage stage = {};
    CopyShortText(stage.name, stageName);
    stage.frame = frame;
    stage.descRow = kKeepDescRow;
    stage.handler = handler;
    stages.push_back(stage);
}

void StagedItem::OnHover() {
    if (NextStageFits(*this, g_cursorItem))
        ShowToolCursor();
}

int32_t StagedItem::OnUse() {
    InventoryScreen* inventory = Inventory();
    if (!inventory || !NextStageFits(*this, g_cursorItem))
        return 0;
    const ItemStage& stage = stages[stageIndex];
    char oldName[kItemNameMax];
    memcpy(oldName, name, sizeof oldName);
    DropCursorItem();
    SetName(stage.name);
    // The old name after the renaming, so that it is free: it stays as a used item.
    inventory->AddItem(oldName, descRow, ItemUsed);
    frame = stage.frame;
    stageHandler = stage.handler;
    ++stageIndex;
    return 0;
}

int32_t StagedItem::Save(FILE* stream) {
    if (!stream)
        return kRecordOk;
    int32_t code = WriteItemFields(stream, *this, kItemKindStaged);
    if (code != kRecordOk)
        return code;
    if (!WriteI32(stream, stageIndex))
        return kStageIndexCode;
    if (!WriteU32(stream, static_cast<uint32_t>(keys.size())))
        return kKeyCountCode;
    for (const std::string& key : keys) {
        const size_t length = std::min<size_t>(key.size(), kRecordTextMax);
        code = WriteText(stream, key.data(), static_cast<uint32_t>(length), kKeyLengthCode, kKeyCode);
        if (code != kRecordOk)
            return code;
    }
    if (!WriteU32(stream, static_cast<uint32_t>(stages.size())))
        return kStageCountCode;
    for (const ItemStage& stage : stages) {
        code = WriteName(stream, stage.name, kStageNameLengthCode, kStageNameCode);
        if (code != kRecordOk)
            return code;
        if (!WriteI32(stream, stage.frame))
            return kStageFrameCode;
        if (!WriteHandler(stream, stage.handler))
            return kStageHandlerCode;
    }
    return kRecordOk;
}

int32_t StagedItem::Load(FILE* stream) {
    if (!stream)
        return kRecordOk;
    int32_t code = ReadItemFields(stream, *this);
    if (code != kRecordOk)
        return code;
    if (!ReadI32(stream, &stageIndex))
        return kStageIndexCode;
    uint32_t count;
    if (!ReadCount(stream, kMinKeyBytes, &count))
        return kKeyCountCode;
    keys.resize(count);
    for (std::string& key : keys) {
        char text[kItemNameMax];
        code = ReadText(stream, text, kKeyLengthCode, kKeyCode);
        if (code != kRecordOk)
            return code;
        key = text;
    }
    if (!ReadCount(stream, kMinStageBytes, &count))
        return kStageCountCode;
    stages.resize(count);
    for (ItemStage& stage : stages) {
        code = ReadText(stream, stage.name, kStageNameLengthCode, kStageNameCode);
        if (code != kRecordOk)
            return code;
        if (!ReadI32(stream, &stage.frame))
            return kStageFrameCode;
        bool attached;
        if (!ReadHandler(stream, &attached))
            return kStageHandlerCode;
        stage.descRow = kKeepDescRow;
        stage.handler = attached ? RecordedStageHandler() : GameCallback::None();
    }
    return kRecordOk;
}
