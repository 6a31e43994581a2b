// The setup dialog that the timed copies report into: the setup's own dialog
// template with its progress bar, made and dispatched on the calling thread.
#pragma once

#include <windows.h>

namespace copybench {

// Makes g_mainDialog with g_progressBar over its progress place, and shows it
// when shown; false when either cannot be made.
bool OpenCopyDialog(bool shown);

// Destroys the dialog and clears g_mainDialog and g_progressBar.
void CloseCopyDialog();

// Puts the bar back to 0 and the copy frame back to its first text.
void ResetCopyDialog();

// While on, the copy frame sets g_abortCopy when it is given the count of
// copied rows: the worker then ends after its rows and the icon's copy,
// without shortcuts or records.
void AbortWhenRowsDone(bool on);

// Dispatches the dialog's messages until thread ends; the milliseconds from
// start to its end, or -1 when it did not end within timeoutMs.
double DispatchUntilEnded(HANDLE thread, const LARGE_INTEGER& start, DWORD timeoutMs);

// Milliseconds from from to to.
double Milliseconds(const LARGE_INTEGER& from, const LARGE_INTEGER& to);

} // namespace copybench
