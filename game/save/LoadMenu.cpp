/*
 * Loads in two steps: a click on a filled slot copies its save into pendingInfo and opens the
 * popup; ReadSaveFile then checks the header and hands the open file to the game.
 */
#include "save/LoadMenu.h"

#include <stdio.h>

#include "core/Game.h"

namespace {

const char kBackTooltipKey[] = "B11";

} // namespace

LoadMenu::LoadMenu(Engine* engine)
    : SlotMenu(engine, 0, kSlotMenuWarp), backButton(MakeBackButton(kBackTooltipKey)) {
    controls.push_back(&backButton);
}

LoadMenu::~LoadMenu() {}

int32_t LoadMenu::OnSlotClicked(SaveSlot& slot) {
    if (slot.infoIndex < 0)
        return 0;
    pendingInfo = infos[slot.infoIndex];
    g_game->ShowPopup(kPopupLoad, 1);
    return 0;
}

int32_t LoadMenu::ReadSaveFile(const SaveInfo& info) {
    FILE* file = fopen(info.path, "rb");
    if (!file)
        return kLoadNotOpened;
    // The body is read only after a header that is whole and within its bounds.
    SaveInfo header;
    if (!ReadSaveHeader(file, header)) {
        fclose(file);
        return kLoadBadHeader;
    }
    g_game->ReadSaveBody(file);
    fclose(file);
    // info may refer to the value inside pendingInfo, so it is not used after this reset.
    pendingInfo.reset();
    return kLoadRead;
}
