#include "ui/MenuControls.h"

#include "config/Language.h"
#include "core/EngineGlobal.h"
#include "gfx/UiText.h"

Button MakeMenuButton(const MenuControlSpec& spec) {
    return Button(g_engine, spec.name, spec.centreX, spec.centreY, spec.halfWidth, spec.halfHeight);
}

void GiveMenuTooltip(Control& control, const MenuControlSpec& spec) {
    control.SetFlag(ControlTooltip, true);
    control.SetTooltip(g_uiText[spec.tooltipRow][g_languageIndex], spec.tooltipKey);
}

