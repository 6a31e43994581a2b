/*
 * Activation only restarts channel numbering at 0; deactivation changes nothing here.
 */
#include "ui/BlankScreen.h"

#include "core/Game.h"

BlankScreen::BlankScreen() : Screen(0, nullptr) {}

BlankScreen::~BlankScreen() {}

int32_t BlankScreen::SetActive(uint8_t on) {
    if (on)
        g_spriteIdCounter = 0;
    return 0;
}
