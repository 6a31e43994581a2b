// Screen 5, the load menu: a click on a filled slot asks first (popup 1),
// whose OK loads pendingInfo; an empty slot does nothing.
#pragma once

#include <optional>

#include "save/SlotMenu.h"

// windows.h maps LoadMenu to LoadMenuA; the screen is meant here.
#undef LoadMenu

/// ReadSaveFile's results.
const int32_t kLoadRead = 0;
const int32_t kLoadNotOpened = -1; ///< the file cannot be opened
const int32_t kLoadBadHeader = -2; ///< the header does not match or is not whole

class LoadMenu : public SlotMenu {
public:
    /// The slot menu over "Load_Menu.vr" and the back button (tooltip "B11").
    explicit LoadMenu(Engine* engine);
    ~LoadMenu() override;

    /// For a filled slot: remembers its save and shows popup 1. Returns 0.
    int32_t OnSlotClicked(SaveSlot& slot) override;
    /// Opens info's file, reads its whole header within bounds and then the body (ReadSaveBody, which
    /// applies the save or starts the switch to its level); pendingInfo becomes none. 0, kLoadNotOpened,
    /// or kLoadBadHeader with nothing read beyond the header and nothing changed.
    int32_t ReadSaveFile(const SaveInfo& info);

    Button backButton;
    std::optional<SaveInfo> pendingInfo; ///< the save that waits for the load confirmation
};
