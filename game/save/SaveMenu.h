// Screen 6, the save menu: a click on an empty slot saves into it at once, a
// click on a filled one asks first (popup 2), whose OK saves into pendingSlot.
#pragma once

#include "save/SlotMenu.h"

class SaveMenu : public SlotMenu {
public:
    /// The slot menu over "Load_Menu.vr" and the back button (tooltip "B9").
    explicit SaveMenu(Engine* engine);
    ~SaveMenu() override;

    /// Remembers slot; saves into it when empty, else shows popup 2. Returns 0.
    int32_t OnSlotClicked(SaveSlot& slot) override;
    /// The thumbnail and the save file of slot, replacing the previous ones only when both are written
    /// whole; the slot's record and sprite change only then. pendingSlot becomes none. Returns 0.
    int32_t SaveToSlot(SaveSlot& slot);

    /// "<UI text row 15> <level + 1> <month>/<day>/<year> <hh>:<mm>" into dest (kPathMax bytes): the
    /// thumbnail's caption for a save made in level (0 the first) at info's time.
    static char* FormatCaption(char* dest, int32_t level, const SaveInfo& info);

    Button backButton;
    SaveSlot* pendingSlot = nullptr; ///< the slot that waits for the save-over confirmation

private:
    // The caption over the last capture blended with the slot's box area, written to path. False when
    // no picture could be made, and nothing was written.
    bool RenderThumbnail(const SaveSlot& slot, const SaveInfo& record, const char* path);
};
