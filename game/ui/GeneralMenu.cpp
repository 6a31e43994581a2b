/*
 * Builds seven picture buttons from the layout constants, binds their clicks to Game methods and
 * enters them in the controls list that the base class works through. Opening the menu makes
 * Screen::SetActive allocate the buttons' channels, queue the warp and draw; after that the mouse
 * and drawing calls pass through the same list. The clicks lead to another screen, a popup or the
 * way back, so no choice is stored here.
 */
#include "ui/GeneralMenu.h"

#include "core/Game.h"
#include "ui/MenuControls.h"

namespace {

const char kGeneralMenuWarp[] = "General_Menu.vr";

// Centre first, then half size: this button covers x 208 to 302 and y 80 to 160.
const MenuControlLayout kLetters = {"b_letters", 255, 120, 47, 40, "B1", kUiTextLetters};
const MenuControlLayout kNotes = {"b_notes", 387, 118, 47, 40, "B2", kUiTextNotes};
const MenuControlLayout kLoad = {"b_load", 227, 223, 48, 39, "B3", kUiTextLoad};
const MenuControlLayout kSave = {"b_save", 419, 223, 48, 39, "B4", kUiTextSave};
const MenuControlLayout kQuit = {"b_quit", 317, 396, 26, 23, "B6", kUiTextQuit};
const MenuControlLayout kOptions = {"b_options", 257, 327, 47, 40, "B5", kUiTextOptions};
const MenuControlLayout kBack = {"b_back", 388, 326, 48, 39, "B7", kUiTextBack};

} // namespace

GeneralMenu::GeneralMenu()
    : Screen(0, kGeneralMenuWarp), lettersButton(MakeMenuButton(kLetters)), notesButton(MakeMenuButton(kNotes)),
      loadButton(MakeMenuButton(kLoad)), saveButton(MakeMenuButton(kSave)), quitButton(MakeMenuButton(kQuit)),
      optionsButton(MakeMenuButton(kOptions)), backButton(MakeMenuButton(kBack)) {
    for (Button* button :
         {&lettersButton, &notesButton, &loadButton, &saveButton, &quitButton, &optionsButton, &backButton})
        button->onHover = GameCallback::Of(&Game::DefaultHoverCallback);
    lettersButton.onClick = GameCallback::Of(&Game::OnLettersButton);
    notesButton.onClick = GameCallback::Of(&Game::OnNotesButton);
    loadButton.onClick = GameCallback::Of(&Game::OnLoadButton);
    saveButton.onClick = GameCallback::Of(&Game::OnSaveButton);
    quitButton.onClick = GameCallback::Of(&Game::OnQuitButton);
    optionsButton.onClick = GameCallback::Of(&Game::OnOptionsButton);
    backButton.onClick = GameCallback::Of(&Game::OnBackButton);

    GiveMenuTooltip(lettersButton, kLetters);
    GiveMenuTooltip(notesButton, kNotes);
    GiveMenuTooltip(loadButton, kLoad);
    GiveMenuTooltip(saveButton, kSave);
    GiveMenuTooltip(optionsButton, kOptions);
    GiveMenuTooltip(quitButton, kQuit);
    GiveMenuTooltip(backButton, kBack);

    // These are addresses of members, so a copied menu would still drive the original's buttons.
    controls = {&lettersButton, &notesButton, &loadButton, &saveButton, &quitButton, &optionsButton, &backButton};
}

GeneralMenu::~GeneralMenu() = default;

int32_t GeneralMenu::HandleMouse(int32_t x, int32_t y, uint32_t buttons) {
    return HandleMouseWithCursor(x, y, buttons);
}

void GeneralMenu::Draw() {
    // Closing also calls Draw, with active already 0; the test keeps a closing menu from setting
    // the cursor numbers again.
    if (active)
        ApplyMenuCursorNumbers();
    ShowControlsWhileActive();
    Screen::Draw();
}
