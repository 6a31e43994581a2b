/*
 * Turns the system's open-file dialog into a folder picker. ChooseFolder runs it with its own
 * template and a hook; the hook hides the file controls and fills in a dummy file name, so that OK
 * returns a full path from which ChooseFolder cuts the name.
 */
#include "FolderChooser.h"

#include "MessageTable.h"
#include "resource.h"

#include <commdlg.h>

// Raised at WM_INITDIALOG and lowered by the first WM_PAINT, so the selection is set once per
// dialog.
int g_chooserFirstPaint = 0;

namespace {
// Controls of the classic open-file layout (template 1536).
const int kFileTypeLabel = 1089;
const int kFileNameLabel = 1090;
const int kFileNameEdit = 1152;
const int kFileList = 1120;
const int kFileTypeList = 1136;
const int kFileControls[] = {kFileTypeLabel, kFileNameLabel, kFileNameEdit, kFileList, kFileTypeList};
const int kFolderList = 1121;
const int kFolderLabel = 1092;
const int kDriveLabel = 1091;

// Any name: a file name is needed for OK to be accepted in every folder.
const char kDummyFileName[] = "Junk";

void OnChooserInit(HWND chooser) {
    for (int id : kFileControls)
        ShowWindow(GetDlgItem(chooser, id), SW_HIDE);
    SetDlgItemTextA(chooser, kFileNameEdit, kDummyFileName);
    SetDlgItemTextA(chooser, kFolderLabel, MessageText(kMsgChooserFolders));
    SetDlgItemTextA(chooser, kDriveLabel, MessageText(kMsgChooserDrives));
    SetDlgItemTextA(chooser, IDOK, MessageText(kMsgChooserOk));
    SetDlgItemTextA(chooser, IDCANCEL, MessageText(kMsgChooserCancel));
    SetFocus(GetDlgItem(chooser, kFolderList));
    g_chooserFirstPaint = 1;
}

void OnChooserPaint(HWND chooser) {
    PAINTSTRUCT paint;
    // The empty pair validates the window; without it the paint request would stay pending.
    BeginPaint(chooser, &paint);
    EndPaint(chooser, &paint);
    if (g_chooserFirstPaint) {
        // Lowered before the message is sent; later repaints then leave the user's own selection
        // alone.
        g_chooserFirstPaint = 0;
        SendDlgItemMessageA(chooser, kFolderList, LB_SETCURSEL, 0, 0);
    }
}
} // namespace

UINT_PTR CALLBACK FolderChooserHook(HWND chooser, UINT message, WPARAM, LPARAM) {
    if (message == WM_INITDIALOG)
        OnChooserInit(chooser);
    else if (message == WM_PAINT)
        OnChooserPaint(chooser);
    return 0;
}

bool ChooseFolder(HWND owner, const std::string& initialFolder, std::string& chosen) {
    char path[1024] = {};
    OPENFILENAMEA dialog = {};
    // The classic structure size of this platform, without the Windows 2000 fields.
    dialog.lStructSize = OPENFILENAME_SIZE_VERSION_400A;
    dialog.hwndOwner = owner;
    dialog.hInstance = GetModuleHandleA(nullptr);
    dialog.lpstrFile = path;
    dialog.nMaxFile = sizeof path;
    dialog.lpstrInitialDir = initialFolder.c_str();
    dialog.lpstrTitle = MessageText(kMsgChooserTitle);
    dialog.lpTemplateName = MAKEINTRESOURCEA(IDD_FOLDER_CHOOSER);
    dialog.lpfnHook = FolderChooserHook;
    // Without OFN_EXPLORER, a hook and template give the classic layout, whose control ids are
    // used above.
    dialog.Flags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT | OFN_ENABLEHOOK | OFN_ENABLETEMPLATE | OFN_NONETWORKBUTTON;
    // On cancel or error chosen keeps its value. Offset 0 would make the index below negative.
    if (!GetOpenFileNameA(&dialog) || dialog.nFileOffset == 0)
        return false;
    // Overwrites the backslash before the name: "C:\Games\Junk" has offset 9, so path[8] becomes
    // the end and "C:\Games" remains. In a drive's root the result is just "C:".
    path[dialog.nFileOffset - 1] = '\0';
    chosen = path;
    return true;
}
