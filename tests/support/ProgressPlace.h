// Stands in for the setup dialog's own bar: a progress bar of range 0..100
// over the dialog's bar placeholder, for programs that run the copy worker
// into the setup's dialog template without its dialog class.
#pragma once

#include <windows.h>

#include <commctrl.h>

#include "resource.h"

namespace testdialog {

/// Creates the bar where IDC_PROGRESS_PLACE stands in dialog; null when it cannot be made.
inline HWND PlaceProgressBar(HWND dialog) {
    RECT place;
    GetWindowRect(GetDlgItem(dialog, IDC_PROGRESS_PLACE), &place);
    MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&place), 2);
    HWND bar = CreateWindowExA(0, PROGRESS_CLASSA, "", WS_CHILD | WS_VISIBLE, place.left, place.top,
                               place.right - place.left, place.bottom - place.top, dialog, nullptr,
                               GetModuleHandleA(nullptr), nullptr);
    if (bar)
        SendMessageA(bar, PBM_SETRANGE, 0, MAKELPARAM(0, 100));
    return bar;
}

} // namespace testdialog
