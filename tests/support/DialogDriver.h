// Test helper: drives another process's dialogs the way a user does, by
// finding its windows by title or text and clicking, selecting and typing
// through window messages to the controls' identifiers.
#pragma once

#include <windows.h>

#include <gtest/gtest.h>

#include <string.h>

#include <string>
#include <vector>

namespace dialogs {

const DWORD kDefaultWaitMs = 20000;

// Calls probe every 50 ms until it gives a true value or waitMs have passed;
// that value, or the last (false) one on time-out.
template <class Probe>
auto PollFor(Probe probe, DWORD waitMs = kDefaultWaitMs) -> decltype(probe()) {
    const DWORD start = GetTickCount();
    for (;;) {
        auto result = probe();
        if (result || GetTickCount() - start >= waitMs)
            return result;
        Sleep(50);
    }
}

// Waits for a visible top-level window with exactly this title; null on time-out.
inline HWND WaitForWindow(const char* title, DWORD waitMs = kDefaultWaitMs) {
    return PollFor(
        [&]() -> HWND {
            HWND found = FindWindowA(nullptr, title);
            return found && IsWindowVisible(found) ? found : nullptr;
        },
        waitMs);
}

// The first top-level window (or window of thread, when not 0) for which
// match(window) is true; null when there is none.
template <class Match>
HWND FirstWindow(Match match, DWORD thread = 0) {
    struct Search {
        Match* match;
        HWND found;
    } search = {&match, nullptr};
    WNDENUMPROC each = [](HWND window, LPARAM param) -> BOOL {
        Search* s = reinterpret_cast<Search*>(param);
        if (!(*s->match)(window))
            return TRUE;
        s->found = window;
        return FALSE;
    };
    if (thread)
        EnumThreadWindows(thread, each, reinterpret_cast<LPARAM>(&search));
    else
        EnumWindows(each, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

// Waits for a top-level window of process with exactly this title, shown or
// hidden (a headless engine never shows its window); null on time-out.
inline HWND WaitForProcessWindow(const char* title, DWORD process, DWORD waitMs = kDefaultWaitMs) {
    auto matches = [&](HWND window) {
        DWORD owner = 0;
        GetWindowThreadProcessId(window, &owner);
        char text[256] = "";
        // GetWindowText reads another process's title without waiting on its thread.
        return owner == process && GetWindowTextA(window, text, sizeof text) && strcmp(text, title) == 0;
    };
    return PollFor([&] { return FirstWindow(matches); }, waitMs);
}

// Waits until no top-level window has this title; false on time-out.
inline bool WaitForWindowGone(const char* title, DWORD waitMs = kDefaultWaitMs) {
    return PollFor([&] { return !FindWindowA(nullptr, title); }, waitMs);
}

// The text of a window or control.
inline std::string Text(HWND window) {
    char buffer[4096] = "";
    SendMessageTimeoutA(window, WM_GETTEXT, sizeof buffer, reinterpret_cast<LPARAM>(buffer), SMTO_ABORTIFHUNG,
                        5000, nullptr);
    return buffer;
}

// The text of a dialog's control.
inline std::string ControlText(HWND dialog, int id) {
    return Text(GetDlgItem(dialog, id));
}

namespace detail {
struct BoxSearch {
    std::string text;
    DWORD process;
    HWND found;
};

inline BOOL CALLBACK ChildHasText(HWND child, LPARAM param) {
    BoxSearch* search = reinterpret_cast<BoxSearch*>(param);
    // Hidden text is not what a user reads (dialog 101 keeps its status hidden).
    if (IsWindowVisible(child) && Text(child).find(search->text) != std::string::npos) {
        search->found = GetAncestor(child, GA_ROOT);
        return FALSE;
    }
    return TRUE;
}

inline BOOL CALLBACK TopWindowHasText(HWND window, LPARAM param) {
    BoxSearch* search = reinterpret_cast<BoxSearch*>(param);
    char className[64] = "";
    GetClassNameA(window, className, sizeof className);
    if (strcmp(className, "#32770") != 0 || !IsWindowVisible(window))
        return TRUE;
    if (search->process) {
        DWORD owner = 0;
        GetWindowThreadProcessId(window, &owner);
        if (owner != search->process)
            return TRUE;
    }
    EnumChildWindows(window, ChildHasText, param);
    return search->found ? FALSE : TRUE;
}
} // namespace detail

// Waits for a visible dialog (a message box among them) one of whose visible
// controls shows text (a substring); process 0 accepts any process. Null on time-out.
inline HWND WaitForDialogWithText(const std::string& text, DWORD process = 0, DWORD waitMs = kDefaultWaitMs) {
    return PollFor(
        [&]() -> HWND {
            detail::BoxSearch search = {text, process, nullptr};
            EnumWindows(detail::TopWindowHasText, reinterpret_cast<LPARAM>(&search));
            return search.found;
        },
        waitMs);
}

// Presses a dialog's button as a click would (the dialog gets WM_COMMAND
// BN_CLICKED). A missing, disabled or hidden control fails the test and gets
// nothing: a user could not click it.
inline void Click(HWND dialog, int id) {
    HWND control = GetDlgItem(dialog, id);
    if (!control || !IsWindowEnabled(control) || !IsWindowVisible(control)) {
        ADD_FAILURE() << "control " << id << " cannot be clicked: "
                      << (!control ? "missing" : !IsWindowEnabled(control) ? "disabled" : "hidden");
        return;
    }
    PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(control));
}

// Ticks or clears a check box and tells the dialog.
inline void SetCheck(HWND dialog, int id, bool checked) {
    HWND box = GetDlgItem(dialog, id);
    SendMessageA(box, BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
    Click(dialog, id);
}

// Selects entry index of a list box and tells the dialog, as a click on it would.
inline void SelectListEntry(HWND dialog, int id, int index) {
    HWND list = GetDlgItem(dialog, id);
    SendMessageA(list, LB_SETCURSEL, index, 0);
    PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(id, LBN_SELCHANGE), reinterpret_cast<LPARAM>(list));
}

// Selects entry index of a combo box and tells the dialog.
inline void SelectComboEntry(HWND dialog, int id, int index) {
    HWND combo = GetDlgItem(dialog, id);
    SendMessageA(combo, CB_SETCURSEL, index, 0);
    PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(id, CBN_SELCHANGE), reinterpret_cast<LPARAM>(combo));
}

// Replaces the text of an edit control, as typing would (EN_CHANGE follows).
inline void Type(HWND dialog, int id, const char* text) {
    SendMessageA(GetDlgItem(dialog, id), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text));
}

// Whether a control is enabled.
inline bool IsEnabled(HWND dialog, int id) {
    return IsWindowEnabled(GetDlgItem(dialog, id)) != FALSE;
}

// Waits for a message box showing text and answers it with button (IDYES,
// IDNO, IDOK, ...). Returns the box's full message text, empty on time-out.
inline std::string Answer(const std::string& text, int button, DWORD process = 0, DWORD waitMs = kDefaultWaitMs) {
    HWND box = WaitForDialogWithText(text, process, waitMs);
    if (!box)
        return "";
    std::string message = ControlText(box, 0xFFFF); // the message box's static text
    if (message.empty())
        message = text;
    Click(box, button);
    return message;
}

} // namespace dialogs
