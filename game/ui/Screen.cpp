#include "ui/Screen.h"

#include <stdio.h>

#include "core/Action.h"
#include "core/Game.h"

Screen::Screen(int32_t layerCount, const char* warp) : active(0), firstLayer(0), layerCount(layerCount) {
    snprintf(warpFile, sizeof warpFile, "%s", warp ? warp : "");
}

Screen::~Screen() {}

int32_t Screen::SetActive(uint8_t on) {
    if (active == on)
        return 0;
    active = on;
    // The controls take their channels here once the UI controls land.
    if (on) {
        firstLayer = g_spriteIdCounter;
        g_spriteIdCounter += layerCount;
        if (warpFile[0])
            g_game->PushAction(kActionGotoWarp, reinterpret_cast<intptr_t>(warpFile));
    }
    Draw();
    if (!on && warpFile[0])
        g_game->PushAction(kActionGoBack);
    return 0;
}

int32_t Screen::HandleMouse(int32_t x, int32_t y, uint32_t buttons) {
    for (Control* control : controls)
        control->HandleMouse(x, y, buttons);
    return 0;
}

void Screen::Draw() {
    // Each control's Draw and DrawLabel go here once the UI controls land.
}

BlankScreen::BlankScreen() : Screen(0, nullptr) {}

int32_t BlankScreen::SetActive(uint8_t on) {
    if (on)
        g_spriteIdCounter = 0;
    return 0;
}
