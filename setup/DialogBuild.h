// Building the setup's modeless dialogs and their texts.
#pragma once

#include <windows.h>

#include <stddef.h>

// A control and the message row it shows.
struct ControlText {
    int id;
    int row;
};

// Creates dialog templateId without owner, object as its creation parameter;
// null after the box "'CreateDialog' failed" (shown in every mode).
HWND CreateModelessDialog(int templateId, DLGPROC procedure, void* object);

// Sets the title to row 0; false after the box "'SetWindowText' failed"
// (shown in every mode).
bool SetDialogTitle(HWND dialog);

// Sets each control's text to its row.
void SetControlTexts(HWND dialog, const ControlText* texts, size_t count);

// Sets the dialog's big icon to the setup's icon.
void SetBigIcon(HWND dialog);
