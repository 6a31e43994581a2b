#include "ui/Control.h"

#include "core/Game.h"
#include "gfx/ImageRegistry.h"
#include "gfx/SpriteImages.h"
#include "gfx/TextLabel.h"

namespace {

// The tooltip font's sheet and cells.
const char* const kWidgetFontSheet = "%s\\data\\Courier8_14.tga";
const int32_t kWidgetCellWidth = 8;
const int32_t kWidgetCellHeight = 14;

// Pixels between the tooltip's bottom edge and the cursor, besides the font's cell height.
const int32_t kTooltipGap = 2;

// Screen sprite arguments: a still picture, or a cleared channel.
const int kStillFrame = 0;
const int kNoLoop = 0;
const int kClearLoop = -1;
const float kSpriteFps = 25.0f;
const int32_t kNoHotSpot = -1;

// Every flag the label needs to be drawn.
const uint32_t kLabelShown = ControlEnabled | ControlVisible | ControlLabel;

} // namespace

Control::Control(Engine* engine, int32_t bodyCount, int32_t centreX, int32_t centreY, int32_t halfWidth,
                 int32_t halfHeight)
    : bodyCount(bodyCount), centreX(centreX), centreY(centreY), halfWidth(halfWidth), halfHeight(halfHeight),
      engine(engine) {
    // Load does nothing once this sheet is in, so only the first control reads it.
    char sheet[kPathMax];
    g_widgetFont.Load(FormatPath(sheet, kWidgetFontSheet, g_commonPath.c_str()), kWidgetCellWidth,
                      kWidgetCellHeight);
}

void Control::SetFlag(uint32_t mask, bool on) {
    const bool isOn = static_cast<int32_t>(flags & mask) > 0;
    if (isOn != on)
        flags ^= mask;
}

void Control::DrawLabel() {
    if ((flags & kLabelShown) == kLabelShown)
        ShowSprite(labelChannel, labelName, static_cast<float>(labelX), static_cast<float>(labelY));
    else
        ClearSprite(labelChannel);
}

int32_t Control::AllocateSpriteIds(bool show) {
    if (!show)
        return 0;
    const int32_t first = g_spriteIdCounter;
    labelChannel = first;
    tooltipChannel = first + 1;
    bodyChannel = first + 2;
    g_spriteIdCounter = bodyChannel + bodyCount;
    return 0;
}

void Control::SetTooltip(const char* text, const char* key) {
    if (key)
        FormatPath(tooltipKey, "%s", key);
    const ImageEntry* entry = FindImageEntry(RegisterImage(tooltipKey, g_tempFolder));
    const char* path = entry ? entry->path.c_str() : "";
    MakeTextLabel(path, text ? text : "", g_widgetFont);
    AddSpriteImage(true, tooltipKey, path, kStillFrame, kNoHotSpot, kNoHotSpot);
}

bool Control::Contains(int32_t x, int32_t y) const {
    return centreX - halfWidth <= x && x <= centreX + halfWidth && centreY - halfHeight <= y &&
           y <= centreY + halfHeight;
}

bool Control::EnabledAndVisible() const {
    return (flags & ControlEnabled) && (flags & ControlVisible);
}

void Control::RegisterDataSprite(const char* name, int32_t frame) {
    char path[kPathMax];
    AddSpriteImage(false, name, FormatPath(path, "%s\\data\\%s.tga", g_commonPath.c_str(), name), frame,
                   kNoHotSpot, kNoHotSpot);
}

void Control::ShowSprite(int32_t channel, const char* name, float x, float y) {
    engine->SetScreenSprite(channel, name, x, y, kStillFrame, kStillFrame, kNoLoop, kSpriteFps);
}

void Control::ClearSprite(int32_t channel) {
    engine->SetScreenSprite(channel, nullptr, 0, 0, kStillFrame, kStillFrame, kClearLoop, kSpriteFps);
}

void Control::ShowTooltip(int32_t x, int32_t y) {
    if (!(flags & ControlTooltip) || tooltipKey[0] == '\0')
        return;
    // Unsigned on purpose: within a tooltip's height of the top edge the value wraps
    // far below the screen, so the tooltip is out of view there.
    const uint32_t top = static_cast<uint32_t>(y) - static_cast<uint32_t>(g_widgetFont.cellHeight + kTooltipGap);
    ShowSprite(tooltipChannel, tooltipKey, static_cast<float>(x), static_cast<float>(top));
}

void Control::HideTooltip() {
    if (flags & ControlTooltip)
        ClearSprite(tooltipChannel);
}
