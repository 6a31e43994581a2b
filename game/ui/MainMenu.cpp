/*
 * Builds six picture buttons and leaves their channels, mouse handling and drawing to the base
 * class through the controls list. Having no warp, the menu neither queues one on opening nor goes
 * back on closing, so it appears over whatever the engine is showing. Clicks go to Game, which
 * opens screens, the quit popup or the credits movie.
 */
#include "ui/MainMenu.h"

#include "core/Game.h"
#include "ui/MenuControls.h"

namespace {

const MenuControlLayout kNewGame = {"b_newgame", 255, 120, 47, 40, "B14", kUiTextStartNewGame};
const MenuControlLayout kOptions = {"b_options", 387, 118, 47, 40, "B15", kUiTextOptions};
// Place and picture match the general menu's load button, but the tooltip key differs (B16 here,
// B3 there), so each menu's tooltip has its own sprite name.
const MenuControlLayout kLoad = {"b_load", 227, 223, 48, 39, "B16", kUiTextLoad};
const MenuControlLayout kSave = {"b_save", 419, 223, 48, 39, "B17", kUiTextSave};
const MenuControlLayout kQuit = {"b_quit2", 388, 326, 48, 39, "B19", kUiTextQuit};
const MenuControlLayout kCredits = {"b_credits", 258, 326, 48, 39, "B18", kUiTextCredits};

} // namespace

MainMenu::MainMenu()
    : Screen(0, nullptr), newGameButton(MakeMenuButton(kNewGame)), optionsButton(MakeMenuButton(kOptions)),
      loadButton(MakeMenuButton(kLoad)), saveButton(MakeMenuButton(kSave)), quitButton(MakeMenuButton(kQuit)),
      creditsButton(MakeMenuButton(kCredits)) {
    for (Button* button :
         {&newGameButton, &optionsButton, &loadButton, &saveButton, &quitButton, &creditsButton})
        button->onHover = GameCallback::Of(&Game::DefaultHoverCallback);
    // The save button has nothing to save before a game runs: it only shows its tooltip.
    newGameButton.onClick = GameCallback::Of(&Game::OnNewGameButton);
    optionsButton.onClick = GameCallback::Of(&Game::OnOptionsButton);
    loadButton.onClick = GameCallback::Of(&Game::OnLoadButton);
    quitButton.onClick = GameCallback::Of(&Game::OnQuitButton);
    creditsButton.onClick = GameCallback::Of(&Game::OnCreditsButton);

    GiveMenuTooltip(newGameButton, kNewGame);
    GiveMenuTooltip(optionsButton, kOptions);
    GiveMenuTooltip(loadButton, kLoad);
    GiveMenuTooltip(saveButton, kSave);
    GiveMenuTooltip(creditsButton, kCredits);
    GiveMenuTooltip(quitButton, kQuit);

    // The save button is listed although it has no onClick: being in this list is what gets a
    // control its channels, visibility, mouse and drawing, and so its tooltip.
    controls = {&newGameButton, &optionsButton, &loadButton, &saveButton, &quitButton, &creditsButton};
}

MainMenu::~MainMenu() = default;

int32_t MainMenu::HandleMouse(int32_t x, int32_t y, uint32_t buttons) {
    return HandleMouseWithCursor(x, y, buttons);
}

void MainMenu::Draw() {
    if (active)
        ApplyMenuCursorNumbers();
    ShowControlsWhileActive();
    Screen::Draw();
}
