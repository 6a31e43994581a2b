// A dialog's C++ object rides in its window: the creation parameter is kept
// in DWLP_USER at WM_INITDIALOG, and each later message finds it there.
#pragma once

#include <windows.h>

// The object of dialog for this message; null before WM_INITDIALOG.
template <class T>
T* DialogObject(HWND dialog, UINT message, LPARAM lParam) {
    if (message == WM_INITDIALOG) {
        SetWindowLongPtrA(dialog, DWLP_USER, lParam);
        return reinterpret_cast<T*>(lParam);
    }
    return reinterpret_cast<T*>(GetWindowLongPtrA(dialog, DWLP_USER));
}
