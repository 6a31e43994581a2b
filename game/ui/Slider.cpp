/*
 * Turns a place on a horizontal track into one of a fixed number of grid positions and reports it
 * to onChange as a fraction from 0 to 1. HandleMouse reports only when the position changes, while
 * SetFraction reports on every call, even for an unchanged value. Both leave the result in
 * position, from which Draw works out the knob's place; pressed selects the knob's picture.
 */
#include "ui/Slider.h"

#include "core/Game.h"

namespace {

// The track zone starts and ends this far in from the hit rectangle's sides.
const int32_t kTrackInset = 10;
// The knob sits this far below the slider's centre.
const int32_t kKnobDrop = 3;
// The plus and minus buttons: left of the slider, above and below its centre.
const int32_t kSideButtonHalfSize = 12;
const int32_t kSideButtonGap = 12;
const int32_t kSideButtonRise = 25;
// LoadSprite's frames: the track's picture into frame 0; the knob's create or replace their sprites.
const int32_t kTrackFrame = 0;
const int32_t kReplaceFrame = -1;

// The value of a grid position, 0 .. 1.
float GridValue(int32_t position, int32_t positions) {
    // Needs at least 2 positions, or the divisor is 0. With 3, the positions 0, 1 and 2 give 0,
    // 0.5 and 1.
    return static_cast<float>(position) / static_cast<float>(positions - 1);
}

} // namespace

Slider::Slider(Engine* engine, const char* track, const char* knob, int32_t centreX, int32_t centreY,
               int32_t halfWidth, int32_t halfHeight, int32_t positions, int32_t position)
    : Control(engine, 2, centreX, centreY, halfWidth, halfHeight), positions(positions), position(position),
      plusButton(engine, "plus", centreX - halfWidth - kSideButtonGap, centreY - kSideButtonRise,
                 kSideButtonHalfSize, kSideButtonHalfSize),
      minusButton(engine, "minus", centreX - halfWidth - kSideButtonGap, centreY + kSideButtonRise,
                  kSideButtonHalfSize, kSideButtonHalfSize) {
    if (track)
        FormatPath(trackImage, "%s", track);
    if (knob && knob[0]) {
        FormatPath(knobImage, "%s", knob);
        FormatPath(knobDownImage, "%s_down", knob);
    }
    if (trackImage[0])
        RegisterDataSprite(trackImage, kTrackFrame);
    if (knobImage[0]) {
        RegisterDataSprite(knobImage, kReplaceFrame);
        RegisterDataSprite(knobDownImage, kReplaceFrame);
    }
    plusButton.onHover = GameCallback::Of(&Game::DefaultHoverCallback);
    minusButton.onHover = GameCallback::Of(&Game::DefaultHoverCallback);
}

int32_t Slider::HandleMouse(int32_t x, int32_t y, uint32_t buttons) {
    // Drawn before the enabled test so that a hidden slider still clears its channels; a knob
    // moved below shows at the next drawing.
    Draw();
    DrawLabel();
    if (!EnabledAndVisible())
        return 0;
    const int32_t before = position;
    if (InTrackZone(x, y)) {
        pressed = buttons != 0 ? 1 : 0;
        if (buttons != 0) {
            const int32_t trackLeft = centreX - halfWidth + kTrackInset;
            // With centre 357, half width 77 and 3 positions, the track starts at 290 and is 134
            // wide: x = 357 gives 1.5, cut to position 1, and x = 424 gives 3, capped to 2.
            float p = static_cast<float>(x - trackLeft) * static_cast<float>(positions) /
                      static_cast<float>(2 * halfWidth - 2 * kTrackInset);
            // The negated test also catches NaN, which 0 / 0 yields when halfWidth equals
            // kTrackInset; casting that to an integer would be undefined.
            if (!(p < static_cast<float>(positions - 1)))
                p = static_cast<float>(positions - 1);
            position = static_cast<int32_t>(p);
        }
        onHover.Call();
        ShowTooltip(x, y);
    } else {
        pressed = 0;
        HideTooltip();
    }
    // Also covers a position set elsewhere, since the constructor stores its argument unchecked; a
    // correction made here counts as a change and is reported.
    if (position > positions - 1)
        position = positions - 1;
    if (position < 0)
        position = 0;
    if (position == before)
        return 0;
    onChange.Call<void, float>(GridValue(position, positions));
    return kMouseClick;
}

void Slider::SetFlag(uint32_t mask, bool on) {
    plusButton.SetFlag(mask, on);
    minusButton.SetFlag(mask, on);
    Control::SetFlag(mask, on);
}

void Slider::Draw() {
    const int32_t knobChannel = bodyChannel;
    const int32_t trackChannel = bodyChannel + 1;
    if (!(flags & ControlVisible)) {
        ClearSprite(trackChannel);
        ClearSprite(knobChannel);
        return;
    }
    // The inverse of the mouse mapping, spread so that the end positions touch the track's ends:
    // with half width 77 and 3 positions the offsets are 0, 67 and 134.
    const int32_t offset =
        static_cast<int32_t>(static_cast<float>(2 * (halfWidth - kTrackInset) * position) /
                             static_cast<float>(positions - 1));
    if (trackImage[0])
        ShowSprite(trackChannel, trackImage, static_cast<float>(centreX), static_cast<float>(centreY));
    const char* knob = pressed ? knobDownImage : knobImage;
    if (knob[0])
        ShowSprite(knobChannel, knob, static_cast<float>(centreX - halfWidth + kTrackInset + offset),
                   static_cast<float>(centreY + kKnobDrop));
}

void Slider::SetFraction(float value) {
    // Scaling by positions, not positions - 1, lets a reported value return to its own position:
    // 50 of 100 is reported as 50/99, which gives 50.5 here and is cut to 50 again. Repeated calls
    // therefore don't drift.
    float p = static_cast<float>(positions) * value;
    if (p > static_cast<float>(positions - 1))
        p = static_cast<float>(positions - 1);
    position = static_cast<int32_t>(p);
    onChange.Call<void, float>(GridValue(position, positions));
}

bool Slider::InTrackZone(int32_t x, int32_t y) const {
    // Both ends are inclusive, and only the sides are inset; the full height counts.
    return centreX - halfWidth + kTrackInset <= x && x <= centreX + halfWidth - kTrackInset &&
           centreY - halfHeight <= y && y <= centreY + halfHeight;
}
