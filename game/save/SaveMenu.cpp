#include "save/SaveMenu.h"

#include <windows.h>

#include <stdio.h>

#include "config/Language.h"
#include "core/Game.h"
#include "gfx/ScreenCapture.h"
#include "gfx/UiText.h"
#include "save/SaveFile.h"

namespace {

const char kBackTooltipKey[] = "B9";
// The row of g_uiText that begins the caption: "Level" in English, empty in the other languages.
const int kUiTextLevelWord = 15;
const uint32_t kCaptionColour = 0xFFFFFF;
const int32_t kCaptionX = 20;
const int32_t kCaptionY = 35;

// True when the rectangle of picture's size at (x, y) lies in background and both have alpha, as
// BlendByBrightness needs.
bool CanBlend(const Image& picture, const Image& background, int32_t x, int32_t y) {
    return picture.pixels && background.pixels && picture.bytesPerPixel == 4 &&
           background.bytesPerPixel == 4 && x >= 0 && y >= 0 && x + picture.width <= background.width &&
           y + picture.height <= background.height;
}

} // namespace

SaveMenu::SaveMenu(Engine* engine)
    : SlotMenu(engine, 0, kSlotMenuWarp), backButton(MakeBackButton(kBackTooltipKey)) {
    controls.push_back(&backButton);
}

SaveMenu::~SaveMenu() {}

int32_t SaveMenu::OnSlotClicked(SaveSlot& slot) {
    pendingSlot = &slot;
    if (slot.infoIndex < 0)
        SaveToSlot(slot);
    else
        g_game->ShowPopup(kPopupSave, 1);
    return 0;
}

char* SaveMenu::FormatCaption(char* dest, int32_t level, const SaveInfo& info) {
    return FormatPath(dest, "%s %d %d/%d/%d %02d:%02d", g_uiText[kUiTextLevelWord][g_languageIndex],
                      level + 1, info.month, info.day, info.year, info.hour, info.minute);
}

bool SaveMenu::RenderThumbnail(const SaveSlot& slot, const SaveInfo& record, const char* path) {
    // The last capture with the slot's box area of the background mixed in, the caption over it.
    Image picture;
    picture.CopyFrom(g_game->thumbnail);
    const int32_t left = slot.centreX - slot.halfWidth;
    const int32_t top = slot.centreY - slot.halfHeight;
    if (CanBlend(picture, MenuBackground, left, top))
        BlendByBrightness(picture, MenuBackground, left, top);
    char caption[kPathMax];
    FormatCaption(caption, g_game->currentLevel, record);
    return font.RenderToFile(caption, path, kThumbnailWidth, kThumbnailHeight, kCaptionColour, 0,
                             picture.pixels ? &picture : nullptr, kCaptionX, kCaptionY);
}

int32_t SaveMenu::SaveToSlot(SaveSlot& slot) {
    // The record is worked on as a copy: a save that fails leaves the slot as it was.
    const bool filled = slot.infoIndex >= 0;
    const int32_t index = filled ? slot.infoIndex : static_cast<int32_t>(infos.size());
    SaveInfo record = filled ? infos[index] : SaveInfo();
    SYSTEMTIME now;
    GetLocalTime(&now);
    record.year = now.wYear;
    record.month = now.wMonth;
    record.dayOfWeek = now.wDayOfWeek;
    record.day = now.wDay;
    record.hour = now.wHour;
    record.minute = now.wMinute;
    snprintf(record.description, sizeof record.description, "%s%d", "User", index);
    snprintf(record.picture, sizeof record.picture, "%s%d", "Slot", SlotIndex(slot));

    char thumbnailPath[kPathMax];
    char thumbnailTemp[kPathMax];
    char savePath[kPathMax];
    SlotFilePath(thumbnailPath, slot, ".tga");
    SlotFilePath(savePath, slot, ".sav");
    // A thumbnail that cannot be rendered is left out; the save is written all the same.
    const bool rendered =
        TemporaryPathFor(thumbnailTemp, thumbnailPath) && RenderThumbnail(slot, record, thumbnailTemp);
    if (WriteSaveFile(record, savePath, rendered ? thumbnailPath : nullptr) == kSaveWritten) {
        if (filled) {
            infos[index] = record;
        } else {
            slot.infoIndex = index;
            infos.push_back(record);
        }
        if (rendered)
            LoadThumbnail(slot);
    }
    DrawSlot(slot, active != 0);
    pendingSlot = nullptr;
    return 0;
}
