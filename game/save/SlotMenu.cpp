/*
 * Keeps the six slots in step with the save folder and turns mouse updates into slot clicks.
 * ScanSlots reads the save headers into infos and links each slot to its entry through infoIndex;
 * Draw gives each slot its pair of channels, and DrawSlot picks the thumbnail or the empty picture
 * by that link. HandleMouse hands a click to the derived menu's OnSlotClicked, then passes the
 * mouse on to Screen for the controls.
 */
#include "save/SlotMenu.h"

#include <stdio.h>

#include "core/CursorState.h"
#include "core/Game.h"
#include "gfx/SpriteImages.h"
#include "ui/MenuControls.h"

Image MenuBackground;

namespace {

// Two layers for each of the six slots; a derived menu's extraLayers are added to these.
const int32_t kSlotMenuLayers = 12;
const char kCaptionFontSheet[] = "%s\\data\\Courier9_17.tga";
const int32_t kCaptionCellWidth = 9;
const int32_t kCaptionCellHeight = 17;
const char kBackgroundPicture[] = "%s\\data\\LoadMenuClear.tga";

const int32_t kSlotHalfWidth = 67;
const int32_t kSlotHalfHeight = 60;
// Centres row by row, two to a row. With the half sizes above, slot 0 covers x 155 to 289 and y 25
// to 145; the boxes do not overlap, so a point lies in one slot at most.
const struct {
    int32_t x, y;
} kSlotCentres[kSlotCount] = {{222, 85}, {418, 85}, {224, 237}, {420, 238}, {220, 395}, {417, 398}};

// Each slot owns two channels from the screen's first: its box, then its thumbnail.
const int32_t kChannelsPerSlot = 2;

const char kBoxSprite[] = "BoxEmpty";
const int32_t kBoxFrames = 6;
const char kEmptySlotSprite[] = "SlotEmpty";
const int32_t kNoHotSpot = -1;
const int kStillFrame = 0;
const int kNoLoop = 0;
const float kSpriteFps = 25.0f;

// The engine's cursor modes: still while a menu shows, turning the view at the edges otherwise.
const int kCursorStill = 1;
const int kCursorTurning = 2;

const char kCloseButton[] = "close";
const int32_t kCloseX = 320, kCloseY = 300, kCloseHalfSize = 20;
const char kBackButton[] = "b_back2";
const int32_t kBackX = 561, kBackY = 415, kBackHalfWidth = 32, kBackHalfHeight = 26;

void ShowSlotSprite(Engine* engine, int32_t channel, const char* name, const SaveSlot& slot) {
    engine->SetScreenSprite(channel, name, static_cast<float>(slot.centreX), static_cast<float>(slot.centreY),
                            kStillFrame, kStillFrame, kNoLoop, kSpriteFps);
}

} // namespace

bool SaveSlot::Contains(int32_t x, int32_t y) const {
    return x >= centreX - halfWidth && x <= centreX + halfWidth && y >= centreY - halfHeight &&
           y <= centreY + halfHeight;
}

// Slot 2 with ".sav" gives "<save folder>\Slot2.sav".
char* SlotFilePath(char* dest, const SaveSlot& slot, const char* extension) {
    return FormatPath(dest, "%s\\%s%s", g_saveFolder.c_str(), slot.name, extension);
}

SlotMenu::SlotMenu(Engine* engine, int32_t extraLayers, const char* warp)
    : Screen(kSlotMenuLayers + extraLayers, warp), font(nullptr, kCaptionCellWidth, kCaptionCellHeight),
      engine(engine), closeButton(engine, kCloseButton, kCloseX, kCloseY, kCloseHalfSize, kCloseHalfSize) {
    char path[kPathMax];
    font.Load(FormatPath(path, kCaptionFontSheet, g_commonPath.c_str()), kCaptionCellWidth,
              kCaptionCellHeight);

    slots.resize(kSlotCount);
    for (int32_t i = 0; i < kSlotCount; ++i) {
        SaveSlot& slot = slots[i];
        slot.centreX = kSlotCentres[i].x;
        slot.centreY = kSlotCentres[i].y;
        slot.halfWidth = kSlotHalfWidth;
        slot.halfHeight = kSlotHalfHeight;
        snprintf(slot.name, sizeof slot.name, "Slot%d", i);
    }

    // The pictures come from the common root: the level loop changes the current folder.
    for (int32_t i = 0; i < kBoxFrames; ++i) {
        FormatPath(path, "%s\\data\\%s%d.tga", g_commonPath.c_str(), kBoxSprite, i);
        // The six frames share one sprite name and differ by frame number; a frame the engine
        // could not load is not passed to AddSpriteImage.
        if (engine->LoadSprite(kBoxSprite, path, i, kNoHotSpot, kNoHotSpot))
            AddSpriteImage(false, kBoxSprite, path, i, kNoHotSpot, kNoHotSpot);
    }
    FormatPath(path, "%s\\data\\%s.tga", g_commonPath.c_str(), kEmptySlotSprite);
    AddSpriteImage(false, kEmptySlotSprite, path, kStillFrame, kNoHotSpot, kNoHotSpot);

    // Must follow the naming loop, since the scan builds its file paths from the slot names.
    ScanSlots();

    closeButton.onClick = GameCallback::Of(&Game::OnBackButton);
    closeButton.onHover = GameCallback::Of(&Game::DefaultHoverCallback);
    // controls holds the member's address, so the menu must not move in memory while the list is
    // in use.
    controls.push_back(&closeButton);

    // The image is global, so each slot menu's constructor loads the same picture into it.
    MenuBackground.LoadTga(FormatPath(path, kBackgroundPicture, g_commonPath.c_str()));
}

SlotMenu::~SlotMenu() {}

// One layout serves both the button and its tooltip. The button is returned by value and not
// entered in controls here.
Button SlotMenu::MakeBackButton(const char* tooltipKey) const {
    const MenuControlLayout layout = {kBackButton,     kBackX,     kBackY,     kBackHalfWidth,
                                      kBackHalfHeight, tooltipKey, kUiTextBack};
    Button button(engine, layout.name, layout.centreX, layout.centreY, layout.halfWidth, layout.halfHeight);
    button.onClick = GameCallback::Of(&Game::OnBackButton);
    button.onHover = GameCallback::Of(&Game::DefaultHoverCallback);
    GiveMenuTooltip(button, layout);
    return button;
}

int32_t SlotMenu::SetActive(uint8_t on) {
    if (on)
        ScanSlots();
    return Screen::SetActive(on);
}

// All links are reset before the first file is read, so no slot keeps an index into the old infos.
// If only slots 1 and 4 hold whole saves, they get indexes 0 and 1; the others stay at -1 and show
// as empty.
void SlotMenu::ScanSlots() {
    infos.clear();
    for (SaveSlot& slot : slots)
        slot.infoIndex = -1;
    for (SaveSlot& slot : slots) {
        SaveInfo info;
        SlotFilePath(info.path, slot, ".sav");
        FILE* file = fopen(info.path, "rb");
        if (!file)
            continue;
        const bool whole = ReadSaveHeader(file, info);
        // Closed before the result is tested, so a header that fails to read leaves no file open.
        fclose(file);
        if (!whole)
            continue;
        // Taken before push_back, when the size is still the position the new entry will get.
        slot.infoIndex = static_cast<int32_t>(infos.size());
        infos.push_back(info);
        // The header's picture name is the file's to say; the thumbnail is the slot's own.
        LoadThumbnail(slot);
    }
}

void SlotMenu::LoadThumbnail(const SaveSlot& slot) {
    char thumbnail[kPathMax];
    engine->LoadSprite(slot.name, SlotFilePath(thumbnail, slot, ".tga"), kStillFrame, kNoHotSpot, kNoHotSpot);
}

// Works by address: slot must be an element of slots, not a copy of one.
int32_t SlotMenu::SlotIndex(const SaveSlot& slot) const {
    return static_cast<int32_t>(&slot - slots.data());
}

int32_t SlotMenu::HandleMouse(int32_t x, int32_t y, uint32_t buttons) {
    RestoreCursorState();
    for (SaveSlot& slot : slots) {
        if (slot.Contains(x, y)) {
            if (buttons == 0 && slot.pressed) {
                // The slot is written again after this call, so OnSlotClicked must not resize
                // slots.
                OnSlotClicked(slot);
                slot.pressed = 0;
                Screen::HandleMouse(x, y, 0);
                return 0;
            }
            // Follows the buttons' state at this update: held over the box sets it, and the next
            // update without buttons there is the click.
            slot.pressed = buttons != 0 ? 1 : 0;
        } else {
            // Moving off with the button held drops the press.
            if (slot.pressed && buttons != 0)
                slot.pressed = 0;
            // Away from the mouse the box returns to its still first frame; the slot under the
            // mouse is left as it is.
            ShowSlotSprite(engine, slot.channel, kBoxSprite, slot);
        }
    }
    return Screen::HandleMouse(x, y, buttons);
}

void SlotMenu::DrawSlot(const SaveSlot& slot, bool show) {
    if (show)
        ShowSlotSprite(engine, slot.channel + 1, slot.infoIndex >= 0 ? slot.name : kEmptySlotSprite, slot);
    else
        ClearScreenChannel(slot.channel + 1);
}

void SlotMenu::Draw() {
    engine->SetCursorMode(active ? kCursorStill : kCursorTurning);
    for (SaveSlot& slot : slots) {
        if (active) {
            // Set before DrawSlot, which uses the channel after it. With firstLayer 20, slot 3 has
            // its box on 26 and its thumbnail on 27.
            slot.channel = firstLayer + kChannelsPerSlot * SlotIndex(slot);
            ShowSlotSprite(engine, slot.channel, kBoxSprite, slot);
        } else {
            // The channel is still the one from the last active Draw, so this clears what was
            // shown there.
            ClearScreenChannel(slot.channel);
        }
        DrawSlot(slot, active != 0);
    }
    ShowControlsWhileActive();
    Screen::Draw();
}
