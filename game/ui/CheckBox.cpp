/*
 * Turns Button's press logic into a two-state switch that reports its changes through onChange.
 * HandleMouse leaves drawing a new state to its next call, while SetChecked draws it at once when
 * the box is visible. Neither uses hovered, overImage or onClick.
 */
#include "ui/CheckBox.h"

CheckBox::CheckBox(Engine* engine, const char* name, int32_t centreX, int32_t centreY, int32_t halfWidth,
                   int32_t halfHeight)
    : Button(engine, name, centreX, centreY, halfWidth, halfHeight) {}

int32_t CheckBox::HandleMouse(int32_t x, int32_t y, uint32_t buttons) {
    // Drawn first, so a frame shows the state from before its own click.
    Draw();
    DrawLabel();
    if (!EnabledAndVisible())
        return 0;
    const uint8_t before = checked;
    int32_t result = 0;
    if (Contains(x, y)) {
        result = kMouseOver;
        if (buttons == 0 && pressed) {
            checked = checked ? 0 : 1;
            result |= kMouseClick;
        }
        pressed = buttons != 0 ? 1 : 0;
    } else if (pressed && buttons != 0) {
        pressed = 0;
    }
    // Testing the bit keeps hover and tooltip on during a click, where Button drops them for that
    // call. Without an onHover callback no tooltip appears.
    if (onHover.IsSet() && (result & kMouseOver)) {
        onHover.Call();
        ShowTooltip(x, y);
    } else {
        HideTooltip();
    }
    if (checked != before) {
        result |= kMouseCheckFlip;
        onChange.Call<void, uint8_t>(checked);
    }
    return result;
}

void CheckBox::Draw() {
    if (!(flags & ControlVisible)) {
        ClearSprite(bodyChannel);
        return;
    }
    ShowSprite(bodyChannel, checked ? downImage : image, static_cast<float>(centreX), static_cast<float>(centreY));
}

void CheckBox::SetChecked(uint8_t state) {
    if (state == checked || !(flags & ControlEnabled))
        return;
    checked = state;
    // A hidden but enabled box still changes and reports; only the drawing is skipped.
    if (flags & ControlVisible) {
        Draw();
        DrawLabel();
    }
    onChange.Call<void, uint8_t>(checked);
}
