/*
 * Shows the agreement stored in the program's resources and reports whether it was accepted.
 * ShowLicenceDialog runs the dialog modally with a local object; the procedure fills the text at
 * initialisation and ends the dialog with the code that becomes the answer. The text passes from
 * the resource through a std::string, which supplies the terminator that the edit control needs.
 */
#include "LicenceDialog.h"

#include "DialogBuild.h"
#include "DialogObject.h"
#include "MessageTable.h"
#include "SetupGlobals.h"
#include "resource.h"

namespace {
// The agreement's resource per interface language.
const int kLicenceResources[kLanguageColumns] = {IDR_LICENCE, IDR_LICENCE, IDR_LICENCE, IDR_LICENCE, IDR_LICENCE};
} // namespace

std::string LoadTextResource(int number) {
    HMODULE module = GetModuleHandleA(nullptr);
    HRSRC found = FindResourceA(module, MAKEINTRESOURCEA(number), RT_RCDATA);
    if (!found)
        return std::string();
    HGLOBAL loaded = LoadResource(module, found);
    const void* bytes = loaded ? LockResource(loaded) : nullptr;
    if (!bytes)
        return std::string();
    // Raw resource data need not end with a zero, so the length comes from the resource itself.
    // Resource memory stays with the module and is not freed here.
    return std::string(static_cast<const char*>(bytes), SizeofResource(module, found));
}

bool ShowLicenceDialog() {
    LicenceDialog dialog;
    // The local object outlives the dialog, since this call returns only after it has ended.
    // Comparing with 1 makes a failed creation (-1) count as not accepted, like 0.
    return DialogBoxParamA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDD_LICENCE), nullptr,
                           LicenceDialog::LicenceDlgProc, reinterpret_cast<LPARAM>(&dialog)) == 1;
}

void LicenceDialog::OnInitDialog(HWND dialog) {
    SetBigIcon(dialog);
    // A language outside the table falls back to column 0, which keeps the array index in range.
    int language = g_uiLanguage >= 0 && g_uiLanguage < kLanguageColumns ? g_uiLanguage : 0;
    SetDlgItemTextA(dialog, IDC_LICENCE_TEXT, LoadTextResource(kLicenceResources[language]).c_str());
    // The dialog manager focuses the edit and selects all of it after this
    // message, which scrolls to the end: these come after that.
    HWND text = GetDlgItem(dialog, IDC_LICENCE_TEXT);
    // The order matters: this moves the caret to the start, and the next message scrolls to the
    // caret.
    PostMessageA(text, EM_SETSEL, 0, 0);
    PostMessageA(text, EM_SCROLLCARET, 0, 0);
}

INT_PTR CALLBACK LicenceDialog::LicenceDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    LicenceDialog* self = DialogObject<LicenceDialog>(dialog, message, lParam);
    if (!self)
        return 0;
    switch (message) {
    case WM_INITDIALOG:
        self->OnInitDialog(dialog);
        // A nonzero answer lets the dialog manager set the default focus.
        return 1;
    case WM_COMMAND:
        if (LOWORD(wParam) == IDOK)
            EndDialog(dialog, 1);
        else if (LOWORD(wParam) == IDCANCEL)
            EndDialog(dialog, 0);
        return 0;
    case WM_CLOSE:
        EndDialog(dialog, 0);
        return 0;
    }
    return 0;
}
