#include "SetupTestSupport.h"
#include "CopyThreadControl.h"
#include "SetupGlobals.h"

#include <gtest/gtest.h>

namespace {
// A worker that counts, stopping where it is held.
DWORD WINAPI Counter(void* count) {
    for (;;) {
        WaitWhileHeld();
        InterlockedIncrement(static_cast<volatile LONG*>(count));
        Sleep(1);
    }
}

class CopyThreadControlTest : public ::testing::Test {
protected:
    void TearDown() override {
        g_copyThread = nullptr;
        if (g_copyGate)
            CloseHandle(g_copyGate);
        g_copyGate = nullptr;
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
    volatile LONG count = 0;
    g_copyGate = CreateEventA(nullptr, TRUE, TRUE, nullptr);
    HANDLE thread = CreateThread(nullptr, 0, Counter, const_cast<LONG*>(&count), 0, nullptr);
    g_copyThread = thread;
    Sleep(50);
    ASSERT_EQ(0, PauseCopyThread(0, 1));
    // A step already past its safe point still ends.
    Sleep(30);
    LONG held = count;
    Sleep(100);
    EXPECT_EQ(held, count);
    ASSERT_EQ(0, PauseCopyThread(0, 0));
    Sleep(100);
    EXPECT_GT(count, held);
    TerminateThread(thread, 0);
    CloseHandle(thread);
    EXPECT_TRUE(boxes.Boxes().empty());
}

TEST_F(CopyThreadControlTest, FailuresShowTheirBoxUnlessSilent) {
    // A mutex is no event: holding and releasing through it both fail.
    HANDLE worker = CreateEventA(nullptr, TRUE, FALSE, nullptr);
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
        EXPECT_EQ(0u, boxes.Boxes()[0].text.find(c.text)) << boxes.Boxes()[0].text;
    }
    CloseHandle(worker);
}
} // namespace
