/*
 * Takes a screen through opening, mouse handling, drawing and closing. SetActive flips the state,
 * hands out channels, queues the warp change and draws once; HandleMouse and Draw walk the control
 * list that derived constructors fill.
 */
#include "ui/Screen.h"

#include <stdio.h>

#include "core/Action.h"
#include "core/CursorState.h"
#include "core/EngineGlobal.h"
#include "core/Game.h"

Screen::Screen(int32_t layerCount, const char* warp) : active(0), firstLayer(0), layerCount(layerCount) {
    snprintf(warpFile, sizeof warpFile, "%s", warp ? warp : "");
}

Screen::~Screen() {}

int32_t Screen::SetActive(uint8_t on) {
    // Compares the byte itself, so callers should pass 0 or 1: a 2 after a 1 would run the opening
    // steps again.
    if (active == on)
        return 0;
    active = on;
    for (Control* control : controls)
        control->AllocateSpriteIds(on != 0);
    if (on) {
        // With the counter at 40 and one layer, firstLayer becomes 40 and the counter 41.
        firstLayer = g_spriteIdCounter;
        g_spriteIdCounter += layerCount;
        // The action keeps the pointer; the buffer lives as long as the screen.
        if (warpFile[0])
            g_game->PushAction(kActionGotoWarp, reinterpret_cast<intptr_t>(warpFile));
    }
    // A virtual call made after active and firstLayer are set: the derived Draw relies on both,
    // and a closing screen clears its picture here.
    Draw();
    // Queued only if opening queued a warp, so each step back answers one step forward.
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
    for (Control* control : controls) {
        control->Draw();
        control->DrawLabel();
    }
}

int32_t Screen::HandleMouseWithCursor(int32_t x, int32_t y, uint32_t buttons) {
    // Handed to the engine every frame, so an on-hover callback's cursor lasts only while it hovers.
    RestoreCursorState();
    return Screen::HandleMouse(x, y, buttons);
}

void Screen::ShowControlsWhileActive() {
    for (Control* control : controls)
        control->SetFlag(ControlVisible, active != 0);
}

void ApplyMenuCursorNumbers() {
    g_cursorOnIdle = 0;
    g_engine->SelectCursor(0, 0);
    g_cursorOnTest = 1;
    g_engine->SelectCursor(1, 1);
}

void ShowCentredScreenSprite(int32_t channel, const char* name) {
    g_engine->SetScreenSprite(channel, name, kScreenCentreX, kScreenCentreY, 0, 0, 0, 25.0f);
}

void ClearScreenChannel(int32_t channel) {
    g_engine->SetScreenSprite(channel, nullptr, 0, 0, 0, 0, -1, 25.0f);
}
