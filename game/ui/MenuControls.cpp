#include "ui/MenuControls.h"

#include "config/Language.h"
#include "core/CursorState.h"
#include "core/EngineGlobal.h"
#include "gfx/UiText.h"

Button MakeMenuButton(const MenuControlSpec& spec) {
    return Button(g_engine, spec.name, spec.centreX, spec.centreY, spec.halfWidth, spec.halfHeight);
}

void GiveMenuTooltip(Control& control, const MenuControlSpec& spec) {
    control.SetFlag(ControlTooltip, true);
    control.SetTooltip(g_uiText[spec.tooltipRow][g_languageIndex], spec.tooltipKey);
}

int32_t HandleMenuMouse(Screen& menu, int32_t x, int32_t y, uint32_t buttons) {
    RestoreCursorState();
    menu.Screen::HandleMouse(x, y, buttons);
    return 0;
}

void ShowControlsWhileActive(Screen& menu) {
    for (Control* control : menu.controls)
        control->SetFlag(ControlVisible, menu.active != 0);
}

void DrawMenu(Screen& menu) {
    if (menu.active)
        SetMenuCursorNumbers();
    ShowControlsWhileActive(menu);
    menu.Screen::Draw();
}

void SetMenuCursorNumbers() {
    g_cursorOnIdle = 0;
    g_engine->SelectCursor(0, 0);
    g_cursorOnTest = 1;
    g_engine->SelectCursor(1, 1);
}
