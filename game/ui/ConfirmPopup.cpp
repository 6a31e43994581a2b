#include "ui/ConfirmPopup.h"

#include "core/Game.h"
#include "gfx/Image.h"
#include "gfx/ImageRegistry.h"
#include "gfx/SpriteImages.h"
#include "gfx/TextLabel.h"
#include "ui/MenuControls.h"
#include "ui/PopupTexts.h"

namespace {

const int32_t kPopupLayers = 1;
const MenuControlLayout kOk = {"b_active", 286, 267, 17, 13, "B12", kUiTextOk};
const MenuControlLayout kCancel = {"b_cancel", 354, 267, 17, 13, "B13", kUiTextCancel};

// The text on the popup picture: white, 50 pixels in from either side, from the line at row 40.
const uint32_t kTextColour = 0xFFFFFF;
const int32_t kTextMargin = 50;
const int32_t kTextTop = 40;

} // namespace

ConfirmPopup::ConfirmPopup(int32_t index, const char* picture)
    : Screen(kPopupLayers, nullptr), okButton(MakeMenuButton(kOk)), cancelButton(MakeMenuButton(kCancel)) {
    char path[kPathMax];
    Image background;
    const bool hasPicture = background.LoadTga(FormatPath(path, "%s\\data\\%s.tga", g_commonPath.c_str(), picture));

    char entryName[kPathMax];
    const int entry = RegisterImage(FormatPath(entryName, "quittext%d", index), g_tempFolder);
    const std::string& text = g_popupTexts.Cell(index, 0);
    // Without its picture there is nothing to draw the text onto: the popup shows its buttons alone.
    if (hasPicture && g_widgetFont.RenderToImageEntry(text.c_str(), entry, background.width, background.height,
                                                      kTextColour, 0, &background, kTextMargin, kTextTop)) {
        FormatPath(textSprite, "QuitWindowText%d", index);
        const ImageEntry* made = FindImageEntry(entry);
        AddSpriteImage(true, textSprite, made ? made->path.c_str() : "", 0, -1, -1);
    }

    okButton.onHover = GameCallback::Of(&Game::DefaultHoverCallback);
    cancelButton.onHover = GameCallback::Of(&Game::DefaultHoverCallback);
    // Game::BuildPopups gives the load and save popups their own OK.
    okButton.onClick = GameCallback::Of(&Game::OnQuitConfirmed);
    cancelButton.onClick = GameCallback::Of(&Game::OnPopupCancel);

    GiveMenuTooltip(okButton, kOk);
    GiveMenuTooltip(cancelButton, kCancel);

    controls = {&okButton, &cancelButton};

    // A popup keeps its channels for the whole run: showing it takes none.
    for (Control* control : controls)
        control->AllocateSpriteIds(true);
    firstLayer = g_spriteIdCounter;
    g_spriteIdCounter += layerCount;
}

ConfirmPopup::~ConfirmPopup() = default;

int32_t ConfirmPopup::SetActive(uint8_t on) {
    if (active != on) {
        active = on;
        Draw();
    }
    return 0;
}

int32_t ConfirmPopup::HandleMouse(int32_t x, int32_t y, uint32_t buttons) {
    return HandleMouseWithCursor(x, y, buttons);
}

void ConfirmPopup::Draw() {
    if (active)
        ApplyMenuCursorNumbers();
    g_game->modalPopup = active ? modal : 0;
    if (active && textSprite[0])
        ShowCentredScreenSprite(firstLayer, textSprite);
    else
        ClearScreenChannel(firstLayer);
    ShowControlsWhileActive();
    Screen::Draw();
}
