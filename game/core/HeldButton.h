// Which mouse button state the open screen sees. A press belongs to the screen
// that was open when the game saw it: a screen change or a movie takes it
// away, so that its release does not act on what shows afterwards.
#pragma once

#include <stdint.h>

/// Once a frame: the buttons the open screen gets (g_mouseButtons, or 0 while a disowned button is
/// still held), with g_mouseDown and g_mouseReleased updated from them.
uint32_t TakeFrameButtons();
/// Forgets the press seen so far (g_mouseDown, g_mouseReleased 0); a button still held stays disowned
/// until it is released, and that release is no release for the screens.
void DisownHeldButton();
/// Back to no press seen and none disowned.
void ResetHeldButton();
