/*
 * Runs one setup step per call, chosen by state.step. Steps 0 to 3 share the tail that moves the
 * enabled row on. A refusal, a declined confirmation and the copy step return before it, so the
 * next call runs the same step again.
 */
#include "StepController.h"

#include "CopyThreadControl.h"
#include "MessageBoxes.h"
#include "SetupGlobals.h"

namespace {
const int kCopyStep = 4;
const int kNoWorker = -6;

int Refuse(int row, int result) {
    ShowBox(g_messageOwner, MessageText(row), MessageText(kMsgError), MB_ICONQUESTION | MB_OK);
    return result;
}
} // namespace

int AdvanceStep(InstallState& state, int silent, int selection) {
    switch (state.step) {
    case 0:
        state.languageIndex = selection;
        if (selection < 0) {
            state.languageIndex = -1;
            return Refuse(kMsgSelectLanguage, -4);
        }
        break;
    case 1:
        state.installType = selection;
        if (selection < 0) {
            state.installType = -1;
            return Refuse(kMsgSelectType, -5);
        }
        break;
    case 2:
        // Names are joined straight onto this folder later, as in installFolder + "Setup".
        AppendBackslash(state.installFolder);
        break;
    case 3:
        if (!silent && ShowBox(g_messageOwner, MessageText(kMsgConfirmCopy), MessageText(kMsgConfirmCaption),
                               MB_ICONQUESTION | MB_YESNO) != IDYES)
            return 1;
        break;
    case kCopyStep:
        return StartCopyThread(silent) ? 0 : kNoWorker;
    default:
        return -1;
    }
    // The old row must go first, while step still names it: step 1 disables row 1, becomes 2 and
    // enables row 2.
    state.EnableStepRow(state.step, 0);
    ++state.step;
    state.EnableStepRow(state.step, 1);
    return 0;
}
