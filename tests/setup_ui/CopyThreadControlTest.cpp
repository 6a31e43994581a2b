/*
 * Checks that the copy worker can be held and released through two events: g_copyGate, which lets
 * it pass while signalled, and g_copyHeld, which shows that it has stopped. PauseCopyThread works
 * the gate from outside, and WaitWhileHeld makes the worker stop at a point of its own choosing.
 * The worker may therefore still be busy when a hold returns, and g_copyHeld has to be waited for.
 * Results are 0 for success, -1 for a failed hold, -2 for a failed release and -3 without a
 * worker.
 */
#include "SetupTestSupport.h"
#include "CopyThreadControl.h"
#include "SetupGlobals.h"
#include "Waiting.h"

#include <gtest/gtest.h>

namespace {
// A worker that counts its steps, each begun at a safe point, until told to stop.
struct Counter {
    volatile LONG steps = 0;
    volatile LONG stop = 0;

    static DWORD WINAPI Run(void* self) {
        Counter* counter = static_cast<Counter*>(self);
        while (!counter->stop) {
            WaitWhileHeld();
            InterlockedIncrement(&counter->steps);
        }
        return 0;
    }
};

class CopyThreadControlTest : public ::testing::Test {
protected:
    void TearDown() override {
        g_copyThread = nullptr;
        // Closes whatever the test left in the two globals, including the mutex of the failure
        // test. The worker's handle belongs to the test that made it.
        for (HANDLE* event : {&g_copyGate, &g_copyHeld}) {
            if (*event)
                CloseHandle(*event);
            *event = nullptr;
        }
    }
    setuptest::BoxRecorder boxes;
};

TEST_F(CopyThreadControlTest, NoWorkerStarted) {
    g_copyThread = nullptr;
    EXPECT_EQ(-3, PauseCopyThread(0, 1));
    EXPECT_EQ(-3, PauseCopyThread(0, 0));
    EXPECT_TRUE(boxes.Boxes().empty());
}

TEST_F(CopyThreadControlTest, AHeldWorkerStopsAtItsNextSafePointUntilReleased) {
    Counter counter;
    // Both events are manual-reset; the gate starts open and the held sign starts off.
    g_copyGate = CreateEventA(nullptr, TRUE, TRUE, nullptr);
    g_copyHeld = CreateEventA(nullptr, TRUE, FALSE, nullptr);
    HANDLE thread = CreateThread(nullptr, 0, Counter::Run, &counter, 0, nullptr);
    ASSERT_NE(nullptr, thread);
    g_copyThread = thread;
    ASSERT_TRUE(testwait::PollFor([&] { return counter.steps > 0; })) << "the worker did not start";
    EXPECT_EQ(WAIT_TIMEOUT, WaitForSingleObject(g_copyHeld, 0)) << "held before it was held";

    ASSERT_EQ(0, PauseCopyThread(0, 1));
    // A step already past its safe point still ends; the next one waits there.
    ASSERT_EQ(WAIT_OBJECT_0, WaitForSingleObject(g_copyHeld, testwait::kWaitMs)) << "the worker did not stop";
    // Read only once the worker waits at the gate, so the count cannot move before the release.
    const LONG held = counter.steps;

    ASSERT_EQ(0, PauseCopyThread(0, 0));
    EXPECT_TRUE(testwait::PollFor([&] { return counter.steps > held; })) << "the released worker did not go on";
    // The further step seen above proves that the worker has passed the gate, so the sign must be
    // off by now.
    EXPECT_EQ(WAIT_TIMEOUT, WaitForSingleObject(g_copyHeld, 0)) << "a released worker still shows as held";
    counter.stop = 1;
    EXPECT_EQ(WAIT_OBJECT_0, WaitForSingleObject(thread, testwait::kWaitMs)) << "the worker did not end";
    CloseHandle(thread);
    EXPECT_TRUE(boxes.Boxes().empty());
}

TEST_F(CopyThreadControlTest, FailuresShowTheirBoxUnlessSilent) {
    // A mutex is no event: holding and releasing through it both fail.
    HANDLE worker = CreateEventA(nullptr, TRUE, FALSE, nullptr);
    // An event serves as the worker's handle, as no thread runs here. With a null handle the call
    // would return -3 instead of failing at the gate.
    g_copyThread = worker;
    g_copyGate = CreateMutexA(nullptr, FALSE, nullptr);
    struct Case {
        int silent, suspend, result;
        const char* text;
    } cases[] = {{0, 1, -1, "'ResetEvent' failed"}, {0, 0, -2, "'SetEvent' failed"},
                 {1, 1, -1, nullptr},                  {1, 0, -2, nullptr}};
    for (const Case& c : cases) {
        boxes.Clear();
        EXPECT_EQ(c.result, PauseCopyThread(c.silent, c.suspend));
        if (!c.text) {
            EXPECT_TRUE(boxes.Boxes().empty());
            continue;
        }
        ASSERT_EQ(1u, boxes.Boxes().size());
        // Position 0 means that the box text begins with the name of the failed call; more may
        // follow it.
        EXPECT_EQ(0u, boxes.Boxes()[0].text.find(c.text)) << boxes.Boxes()[0].text;
    }
    CloseHandle(worker);
}
} // namespace
