/*
 * Creates the setup's dialogs and fills them with texts from the message table and the program's
 * icon.
 */
#include "DialogBuild.h"

#include "MessageBoxes.h"
#include "MessageTable.h"
#include "resource.h"

// The procedure receives object as lParam of WM_INITDIALOG before this function returns, so object
// must be ready for use at the call.
HWND CreateModelessDialog(int templateId, DLGPROC procedure, void* object) {
    HWND dialog = CreateDialogParamA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(templateId), nullptr, procedure,
                                     reinterpret_cast<LPARAM>(object));
    if (!dialog)
        ShowSetupError("'CreateDialog' failed", GetLastError());
    return dialog;
}

bool SetDialogTitle(HWND dialog) {
    if (SetWindowTextA(dialog, MessageText(kMsgTitle)))
        return true;
    ShowSetupError("'SetWindowText' failed", GetLastError());
    return false;
}

void SetControlTexts(HWND dialog, const ControlText* texts, size_t count) {
    for (size_t i = 0; i < count; ++i)
        SetDlgItemTextA(dialog, texts[i].id, MessageText(texts[i].row));
}

// LoadIcon returns a shared icon, which must not be destroyed.
void SetBigIcon(HWND dialog) {
    HICON icon = LoadIconA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDI_SETUP));
    SendMessageA(dialog, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(icon));
}
