// Screen 10: only the panorama stays; the screen itself shows nothing.
#pragma once

#include "ui/Screen.h"

class BlankScreen : public Screen {
public:
    /// No layer, no warp, no controls.
    BlankScreen();
    ~BlankScreen() override;

    /// Shown: g_spriteIdCounter = 0; nothing else (it stays inactive, draws nothing, queues no warp). Returns 0.
    int32_t SetActive(uint8_t on) override;
};
