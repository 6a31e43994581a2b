/*
 * Builds a push button from three sprite names and runs it from the mouse state passed in on each
 * call. HandleMouse updates hovered and pressed, draws from them, then calls the callbacks, so a
 * click takes two calls: one inside with a button held, a later one inside with none.
 */
#include "ui/Button.h"

namespace {

// The frame that the button pictures load into.
const int32_t kPictureFrame = 0;

} // namespace

Button::Button(Engine* engine, const char* name, int32_t centreX, int32_t centreY, int32_t halfWidth,
               int32_t halfHeight)
    : Control(engine, 1, centreX, centreY, halfWidth, halfHeight) {
    FormatPath(image, "%s", name);
    FormatPath(overImage, "%s_over", name);
    FormatPath(downImage, "%s_down", name);
    for (const char* sprite : {image, overImage, downImage})
        RegisterDataSprite(sprite, kPictureFrame);
}

int32_t Button::HandleMouse(int32_t x, int32_t y, uint32_t buttons) {
    if (!EnabledAndVisible())
        return 0;
    int32_t result = 0;
    if (Contains(x, y)) {
        if (buttons == 0 && pressed) {
            hovered = 0;
            pressed = 0;
            result = kMouseOver | kMouseClick;
        } else {
            hovered = 1;
            pressed = buttons != 0 ? 1 : 0;
            result = kMouseOver;
        }
    } else {
        hovered = 0;
        // Dragging out with the button held drops the press; a press survives moving out released.
        if (pressed && buttons != 0)
            pressed = 0;
    }
    Draw();
    DrawLabel();
    // A click gives 1 + 2 = 3, not kMouseOver alone, so that call skips onHover and hides the
    // tooltip.
    if (result == kMouseOver) {
        onHover.Call();
        ShowTooltip(x, y);
    } else {
        HideTooltip();
    }
    // Last, because onClick may change screens, as Game::OnInventoryButton does; drawing
    // afterwards would fill channels that ShowScreen has just cleared.
    if (result & kMouseClick)
        onClick.Call();
    return result;
}

void Button::Draw() {
    if (!(flags & ControlVisible)) {
        ClearSprite(bodyChannel);
        HideTooltip();
        return;
    }
    const char* shown = nullptr;
    if (pressed && downImage[0])
        shown = downImage;
    else if (hovered && overImage[0])
        shown = overImage;
    else if (image[0])
        shown = image;
    if (shown)
        ShowSprite(bodyChannel, shown, static_cast<float>(centreX), static_cast<float>(centreY));
}
