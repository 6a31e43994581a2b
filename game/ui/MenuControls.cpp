/*
 * Turns a layout into a button or a tooltip; g_engine, g_uiText and g_languageIndex must be set
 * before a menu is constructed.
 */
#include "ui/MenuControls.h"

#include "config/Language.h"
#include "core/EngineGlobal.h"
#include "gfx/UiText.h"

Button MakeMenuButton(const MenuControlLayout& layout) {
    return Button(g_engine, layout.name, layout.centreX, layout.centreY, layout.halfWidth, layout.halfHeight);
}

void GiveMenuTooltip(Control& control, const MenuControlLayout& layout) {
    control.SetFlag(ControlTooltip, true);
    control.SetTooltip(g_uiText[layout.tooltipRow][g_languageIndex], layout.tooltipKey);
}

