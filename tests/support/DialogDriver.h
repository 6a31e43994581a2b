// Test helper: drives another process's dialogs the way a user does, by
// finding its windows by title or text and clicking, selecting and typing
// through window messages to the controls' identifiers.
#pragma once

#include "Waiting.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <string.h>

#include <string>
#include <vector>

namespace dialogs {

const DWORD kDefaultWaitMs = testwait::kWaitMs;
// How long another program may take to answer one message.
const DWORD kAnswerMs = 5000;

using testwait::PollFor;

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

// Waits until window has been destroyed (a box answered, a dialog ended);
// false on time-out.
inline bool WaitForWindowClosed(HWND window, DWORD waitMs = kDefaultWaitMs) {
    return PollFor([&] { return !IsWindow(window); }, waitMs);
}

// Sends a message to a window of another program: true with its answer,
// false when it gave none within kAnswerMs (it hangs, or the window went).
inline bool TrySend(HWND window, UINT message, WPARAM wParam, LPARAM lParam, DWORD_PTR& answer) {
    answer = 0;
    return SendMessageTimeoutA(window, message, wParam, lParam, SMTO_ABORTIFHUNG, kAnswerMs, &answer) != 0;
}

// Sends a message to a window of another program and gives its answer; a
// program that gives none within kAnswerMs fails the test and gives 0, so
// that no test waits on a hung program for ever.
inline LRESULT Send(HWND window, UINT message, WPARAM wParam = 0, LPARAM lParam = 0) {
    DWORD_PTR answer;
    if (!TrySend(window, message, wParam, lParam, answer))
        ADD_FAILURE() << "window " << window << " did not answer message " << message;
    return static_cast<LRESULT>(answer);
}

// The text of a window or control; empty when its program does not answer.
inline std::string Text(HWND window) {
    char buffer[4096] = "";
    DWORD_PTR length;
    TrySend(window, WM_GETTEXT, sizeof buffer, reinterpret_cast<LPARAM>(buffer), length);
    return buffer;
}

// Waits until the thread of dialog has dispatched every message posted to it
// before this call (so that a box one of them opened is there to see), or
// dialog has gone: a pushed look posted to its button after them shows, and
// is taken back. False on time-out.
inline bool WaitForPostedMessages(HWND dialog, int button = IDOK, DWORD waitMs = kDefaultWaitMs) {
    HWND control = GetDlgItem(dialog, button);
    DWORD_PTR state;
    if (!TrySend(control, BM_GETSTATE, 0, 0, state))
        return !IsWindow(dialog);
    const bool pushed = (state & BST_PUSHED) != 0;
    PostMessageA(control, BM_SETSTATE, !pushed, 0);
    const bool dispatched = PollFor(
        [&] {
            return !IsWindow(dialog) ||
                   (TrySend(control, BM_GETSTATE, 0, 0, state) && ((state & BST_PUSHED) != 0) != pushed);
        },
        waitMs);
    if (dispatched && IsWindow(dialog))
        TrySend(control, BM_SETSTATE, pushed, 0, state);
    return dispatched;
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
    Send(GetDlgItem(dialog, id), BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED);
    Click(dialog, id);
}

// Selects entry index of a list box and tells the dialog, as a click on it would.
inline void SelectListEntry(HWND dialog, int id, int index) {
    HWND list = GetDlgItem(dialog, id);
    Send(list, LB_SETCURSEL, index);
    PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(id, LBN_SELCHANGE), reinterpret_cast<LPARAM>(list));
}

// Selects entry index of a combo box and tells the dialog.
inline void SelectComboEntry(HWND dialog, int id, int index) {
    HWND combo = GetDlgItem(dialog, id);
    Send(combo, CB_SETCURSEL, index);
    PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(id, CBN_SELCHANGE), reinterpret_cast<LPARAM>(combo));
}

// Replaces the text of an edit control, as typing would (EN_CHANGE follows).
inline void Type(HWND dialog, int id, const char* text) {
    Send(GetDlgItem(dialog, id), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text));
}

// Whether a control is enabled.
inline bool IsEnabled(HWND dialog, int id) {
    return IsWindowEnabled(GetDlgItem(dialog, id)) != FALSE;
}

// Answers an open box (or dialog) with button and waits until it has closed,
// so that a later search cannot find it again; false when it stays.
inline bool Press(HWND box, int button, DWORD waitMs = kDefaultWaitMs) {
    Click(box, button);
    if (WaitForWindowClosed(box, waitMs))
        return true;
    ADD_FAILURE() << "the box '" << ControlText(box, 0xFFFF) << "' did not close on button " << button;
    return false;
}

// Waits for a message box showing text, answers it with button (IDYES, IDNO,
// IDOK, ...) and waits until it has closed. Returns the box's full message
// text, empty on time-out.
inline std::string Answer(const std::string& text, int button, DWORD process = 0, DWORD waitMs = kDefaultWaitMs) {
    HWND box = WaitForDialogWithText(text, process, waitMs);
    if (!box)
        return "";
    std::string message = ControlText(box, 0xFFFF); // the message box's static text
    if (message.empty())
        message = text;
    return Press(box, button, waitMs) ? message : "";
}

} // namespace dialogs
