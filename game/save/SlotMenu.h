// The base of the save and load menus: six slots over "Load_Menu.vr", each a
// box with the thumbnail of the save it holds, and the close button. It finds
// the save files and draws the boxes; a click on a slot is the menu's own.
#pragma once

#include <stdint.h>

#include <vector>

#include "Engine.h"
#include "gfx/Font.h"
#include "gfx/Image.h"
#include "save/SaveHeader.h"
#include "ui/Button.h"
#include "ui/Screen.h"

const int32_t kSlotCount = 6;
/// The warp both menus show behind their slots.
const char kSlotMenuWarp[] = "Load_Menu.vr";

/// One of the six boxes.
struct SaveSlot {
    uint8_t pressed = 0; ///< a button went down over the slot and has not been released
    int32_t channel = 0; ///< the box's screen channel; the thumbnail takes the next one
    int32_t centreX = 0;
    int32_t centreY = 0;
    int32_t halfWidth = 0;
    int32_t halfHeight = 0;
    int32_t infoIndex = -1;   ///< the slot's save in the menu's infos; -1 when empty
    char name[kPathMax] = ""; ///< "Slot<i>": the thumbnail's sprite and the slot's file names

    /// True when (x, y) lies within the box, edges included.
    bool Contains(int32_t x, int32_t y) const;
};

/// The menus' background "<common>\data\LoadMenuClear.tga"; a save mixes its box area into the thumbnail.
extern Image MenuBackground;

/// "<save folder>\<slot name><extension>" into dest (kPathMax bytes): the slot's own files, whatever a
/// save file holds.
char* SlotFilePath(char* dest, const SaveSlot& slot, const char* extension);

class SlotMenu : public Screen {
public:
    /// 12 + extraLayers layers over warp; the caption font, the six slots, the box pictures, the scan,
    /// the close button and the background.
    SlotMenu(Engine* engine, int32_t extraLayers, const char* warp);
    ~SlotMenu() override;

    /// When showing, the scan first; then Screen::SetActive. Returns 0.
    int32_t SetActive(uint8_t on) override;
    /// Slot presses and clicks (a release over a slot pressed at the last update), then the controls. Returns
    /// 0.
    int32_t HandleMouse(int32_t x, int32_t y, uint32_t buttons) override;
    /// The boxes and thumbnails and the still cursor while active, all cleared otherwise; the controls
    /// visible exactly while active.
    void Draw() override;
    /// What a click on slot does. Returns 0.
    virtual int32_t OnSlotClicked(SaveSlot& slot) = 0;

    /// infos anew from the slots' save files whose headers read whole; each listed slot's thumbnail
    /// loaded from the slot's own picture file.
    void ScanSlots();
    /// Loads the slot's thumbnail file "<save folder>\<slot name>.tga" as the sprite of the slot's name.
    void LoadThumbnail(const SaveSlot& slot);
    /// Shows slot's thumbnail (its own sprite when filled, else "SlotEmpty") on its channel, or clears it.
    void DrawSlot(const SaveSlot& slot, bool show);
    /// The slot's position, 0 to 5.
    int32_t SlotIndex(const SaveSlot& slot) const;

    std::vector<SaveInfo> infos;
    std::vector<SaveSlot> slots; ///< exactly six, never resized
    Font font;                   ///< the thumbnails' caption font
    Engine* engine;
    Button closeButton;

protected:
    /// The menus' back button with its callbacks and its tooltip under tooltipKey.
    Button MakeBackButton(const char* tooltipKey) const;
};
