/*
 * Runs the installer's main dialog, which leads the user through language, type, folder, start and
 * copying. Creation sends WM_INITDIALOG first, which fills the lists and makes the progress bar;
 * Create then sets the texts, registers the controls by step row and leaves just the first row
 * enabled. After that each Continue button reads its own controls and passes the choice to
 * AdvanceStep, while leaving goes through RunExitSequence. The choices live in the shared
 * InstallState, and g_mainDialog and g_messageOwner point to this window.
 */
#include "SetupDialog.h"

#include "CommandLine.h"
#include "DialogBuild.h"
#include "DialogObject.h"
#include "ExitSequence.h"
#include "FolderChooser.h"
#include "MessageBoxes.h"
#include "Progress.h"
#include "SetupGlobals.h"
#include "StepController.h"
#include "resource.h"

#include <commctrl.h>

namespace {
const ControlText kSetupTexts[] = {
    {IDC_LANGUAGE_FRAME, kMsgLanguageFrame}, {IDC_LANGUAGE_CONTINUE, kMsgContinue},
    {IDC_TYPE_FRAME, kMsgTypeFrame},         {IDC_TYPE_CONTINUE, kMsgContinue},
    {IDC_FOLDER_FRAME, kMsgFolderFrame},     {IDC_BROWSE, kMsgBrowse},
    {IDC_FOLDER_CONTINUE, kMsgContinue},     {IDC_START_FRAME, kMsgStartFrame},
    {IDC_START_TEXT, kMsgStartText},         {IDC_START_CONTINUE, kMsgContinue},
    {IDC_COPY_FRAME, kMsgCopying},           {IDOK, kMsgExit},
};

// The controls of each step row, in the order they are added.
const int kRow0[] = {IDC_LANGUAGE_LIST, IDC_LANGUAGE_FRAME, IDC_LANGUAGE_CONTINUE};
const int kRow1[] = {IDC_TYPE_LIST, IDC_TYPE_FRAME, IDC_TYPE_CONTINUE};
const int kRow2[] = {IDC_FOLDER_EDIT, IDC_BROWSE, IDC_FOLDER_FRAME, IDC_FOLDER_CONTINUE};
const int kRow3[] = {IDC_START_FRAME, IDC_START_TEXT, IDC_START_CONTINUE};
const int kRow4[] = {IDC_COPY_FRAME};

// The rows differ in length, so each carries its own count.
struct StepRow {
    const int* ids;
    size_t count;
};
// The position here is the row number given to AddStepControl and EnableStepRow, so the order must
// follow the steps.
const StepRow kStepRows[kStepRowCount] = {
    {kRow0, sizeof kRow0 / sizeof kRow0[0]}, {kRow1, sizeof kRow1 / sizeof kRow1[0]},
    {kRow2, sizeof kRow2 / sizeof kRow2[0]}, {kRow3, sizeof kRow3 / sizeof kRow3[0]},
    {kRow4, sizeof kRow4 / sizeof kRow4[0]},
};

void FillList(HWND list, const char* const* entries, size_t count) {
    // Clears entries already in the combo box, so filling it again does not double them.
    SendMessageA(list, CB_RESETCONTENT, 0, 0);
    for (size_t i = 0; i < count; ++i)
        SendMessageA(list, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(entries[i]));
}
} // namespace

SetupDialog::SetupDialog(InstallState& state) : state(state) {}

bool SetupDialog::Create() {
    // WM_INITDIALOG runs inside this call, so row 4 already holds the progress bar when the loop
    // below adds the copy frame.
    dialog = CreateModelessDialog(IDD_SETUP, MainDlgProc, this);
    g_mainDialog = dialog;
    if (!dialog || !SetDialogTitle(dialog))
        return false;
    SetControlTexts(dialog, kSetupTexts, sizeof kSetupTexts / sizeof kSetupTexts[0]);
    CheckDlgButton(dialog, IDC_SHOW_README, BST_CHECKED);
    // From here on this dialog replaces the owner set by the InstallState constructor.
    g_messageOwner = dialog;
    for (int row = 0; row < kStepRowCount; ++row) {
        for (size_t i = 0; i < kStepRows[row].count; ++i)
            state.AddStepControl(row, GetDlgItem(dialog, kStepRows[row].ids[i]));
    }
    ShowWindow(GetDlgItem(dialog, IDC_FINAL_STATUS), SW_HIDE);
    state.EnableStepRow(0, 1);
    // Disabled only after the controls are registered, since EnableStepRow reaches just the
    // windows already in the row.
    for (int row = 1; row < kStepRowCount; ++row)
        state.EnableStepRow(row, 0);
    ShowWindow(dialog, SW_SHOW);
    return true;
}

INT_PTR CALLBACK SetupDialog::MainDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    SetupDialog* self = DialogObject<SetupDialog>(dialog, message, lParam);
    if (!self)
        return 0;
    switch (message) {
    case WM_INITDIALOG:
        // Create has not stored the handle yet at this point, and the initialisation below needs
        // it.
        self->dialog = dialog;
        return self->OnMainInitDialog();
    case WM_COMMAND:
        self->OnMainCommand(LOWORD(wParam));
        return 0;
    case WM_CLOSE:
        // The last argument tells closing the window (false) from the Exit button (true).
        RunExitSequence(dialog, self->state, false);
        return 0;
    }
    return 0;
}

INT_PTR SetupDialog::OnMainInitDialog() {
    SetBigIcon(dialog);

    // Holds pointers into state.languages, which must not change until the list is filled.
    std::vector<const char*> names;
    for (const LanguageEntry& language : state.languages)
        names.push_back(language.name);
    HWND languages = GetDlgItem(dialog, IDC_LANGUAGE_LIST);
    FillList(languages, names.data(), names.size());
    if (state.languageIndex >= 0)
        SendMessageA(languages, CB_SETCURSEL, static_cast<WPARAM>(state.languageIndex), 0);

    // List position = install type - 1: the Low type is never offered.
    const char* types[] = {state.typeNames[kInstallDemo].c_str(), state.typeNames[kInstallFull].c_str()};
    HWND typeList = GetDlgItem(dialog, IDC_TYPE_LIST);
    FillList(typeList, types, 2);
    // Position 0 is Demo, so that is the preselected type.
    SendMessageA(typeList, CB_SETCURSEL, 0, 0);

    SetDlgItemTextA(dialog, IDC_FOLDER_EDIT, state.installFolder.c_str());
    CreateProgressBar();
    return 0;
}

void SetupDialog::CreateProgressBar() {
    // Matches the bar's starting position; a value left from before could make SetProgress skip a
    // needed update.
    g_progressPos = 0;
    g_progressBar = CreateWindowExA(0, PROGRESS_CLASSA, nullptr, WS_CHILD | WS_VISIBLE, 0, 0, 0, 0, dialog, nullptr,
                                    GetModuleHandleA(nullptr), nullptr);
    if (!g_progressBar) {
        ShowSetupError("Window creation failed", GetLastError());
        // The dialog carries on without a bar, and row 4 then holds only the frame.
        return;
    }
    // A range of 0 to 100 lets SetProgress send percentages unchanged.
    SendMessageA(g_progressBar, PBM_SETRANGE, 0, MAKELPARAM(0, 100));
    SendMessageA(g_progressBar, PBM_SETSTEP, 1, 0);
    SendMessageA(g_progressBar, PBM_SETPOS, 0, 0);
    RECT place;
    GetWindowRect(GetDlgItem(dialog, IDC_PROGRESS_PLACE), &place);
    // GetWindowRect gives screen coordinates, but a child is placed in its parent's. The RECT is
    // converted as two points: a placeholder from (20, 200) to (320, 215) gives a bar 300 wide and
    // 15 high.
    MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&place), 2);
    SetWindowPos(g_progressBar, nullptr, place.left, place.top, place.right - place.left, place.bottom - place.top,
                 SWP_NOZORDER);
    EnableWindow(g_progressBar, FALSE);
    state.AddStepControl(4, g_progressBar);
}

// Returns the position in the list, or -1 when nothing is selected.
int SetupDialog::Selection(int list) const {
    LRESULT selected = SendDlgItemMessageA(dialog, list, CB_GETCURSEL, 0, 0);
    return selected == CB_ERR ? -1 : static_cast<int>(selected);
}

void SetupDialog::BrowseFolder() {
    std::string chosen;
    // A cancelled choice leaves both the edit and the state as they were; otherwise the two are
    // updated together.
    if (!ChooseFolder(dialog, state.installFolder, chosen))
        return;
    SetDlgItemTextA(dialog, IDC_FOLDER_EDIT, chosen.c_str());
    state.installFolder = chosen;
}

void SetupDialog::OnMainCommand(int id) {
    const int silent = g_silent ? 1 : 0;
    switch (id) {
    case IDC_LANGUAGE_CONTINUE:
        AdvanceStep(state, silent, Selection(IDC_LANGUAGE_LIST));
        break;
    case IDC_TYPE_CONTINUE: {
        // No selection stays "none" rather than becoming the Low type.
        int type = Selection(IDC_TYPE_LIST);
        // Position 0 becomes 1 (Demo) and position 1 becomes 2 (Full).
        AdvanceStep(state, silent, type < 0 ? -1 : type + 1);
        break;
    }
    case IDC_FOLDER_CONTINUE: {
        char folder[MAX_PATH] = {};
        // Read again here because the user may have typed a folder after the last browse. At most
        // 259 characters are taken.
        GetDlgItemTextA(dialog, IDC_FOLDER_EDIT, folder, MAX_PATH);
        state.installFolder = folder;
        AdvanceStep(state, silent, 0);
        break;
    }
    case IDC_START_CONTINUE:
        // One click makes two advances, the second only when the first returned 0.
        if (AdvanceStep(state, silent, 0) == 0)
            AdvanceStep(state, silent, 0);
        break;
    case IDC_BROWSE:
        BrowseFolder();
        break;
    case IDOK:
        RunExitSequence(dialog, state, true);
        break;
    }
}
