#include "SetupTestSupport.h"
#include "CommandLine.h"
#include "CopyThreadControl.h"
#include "ExitSequence.h"
#include "MessageTable.h"
#include "SetupGlobals.h"

#include <gtest/gtest.h>

namespace {
DWORD WINAPI ExitWithExitButton(void*) {
    RunExitSequence(nullptr, g_installState, true);
    return 0;
}

// Yes to the stop question while the worker is held and cannot be released:
// the sequence must not wait for a thread that never runs again.
TEST(ExitSequenceTest, YesWithAWorkerThatCannotResumeRollsBackWithoutWaiting) {
    setuptest::BoxRecorder boxes;
    boxes.answer = IDYES;
    setuptest::ResetRecords();
    // Nothing there: the rollback finds nothing to remove.
    g_installState.installFolder = setuptest::WinPath(setuptest::WorkFolder("exit-held")) + "\\";
    // The worker's handle is never signalled, and a mutex for a gate cannot
    // be opened again.
    HANDLE heldWorker = CreateEventA(nullptr, TRUE, FALSE, nullptr);
    HANDLE badGate = CreateMutexA(nullptr, FALSE, nullptr);
    g_copyThread = heldWorker;
    g_copyGate = badGate;
    g_copyPaused = 1;
    g_silent = 0;

    HANDLE sequence = CreateThread(nullptr, 0, ExitWithExitButton, nullptr, 0, nullptr);
    const bool ended = WaitForSingleObject(sequence, 10000) == WAIT_OBJECT_0;
    EXPECT_TRUE(ended) << "the exit sequence waits on the held worker";
    const std::string texts = boxes.Texts();
    EXPECT_NE(std::string::npos, texts.find(MessageText(kMsgTerminate))) << texts;
    EXPECT_NE(std::string::npos, texts.find("'SetEvent' failed")) << texts;
    EXPECT_EQ(1, g_abortCopy);

    g_copyThread = nullptr;
    g_copyGate = nullptr;
    g_copyPaused = 0;
    // A sequence still waiting keeps using both handles.
    if (ended) {
        CloseHandle(sequence);
        CloseHandle(heldWorker);
        CloseHandle(badGate);
    }
}
} // namespace
