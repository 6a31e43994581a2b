#include "MessageBoxes.h"

#include "ShowSystemError.h"

namespace {
// A plain function, so that the pointer below is set before any constructor runs.
int WINAPI SystemMessageBox(HWND owner, LPCSTR text, LPCSTR caption, UINT type) {
    return MessageBoxA(owner, text, caption, type);
}
} // namespace

MessageBoxFunction g_messageBox = SystemMessageBox;

int ShowBox(HWND owner, const char* text, const char* caption, UINT type) {
    return g_messageBox(owner, text, caption, type);
}

int ShowSetupError(const char* text, DWORD code) {
    char message[kSystemErrorMessageMax + 1];
    ComposeSystemErrorMessage(message, text, code);
    return ShowBox(nullptr, message, "", MB_ICONERROR);
}
