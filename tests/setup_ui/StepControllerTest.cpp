/*
 * Drives AdvanceStep on the global install state without a real dialog. Each step row holds one
 * window that is never shown, and the enabled flags of these windows tell which step is open. The
 * fixture resets the state before each test, and a test may then set a later step directly. The
 * box recorder supplies the answer to a question and keeps the text, caption, type and owner of
 * each box for the checks.
 */
#include "SetupTestSupport.h"
#include "SetupGlobals.h"
#include "StepController.h"

#include <gtest/gtest.h>

namespace {
// The install state with one static window in each step row.
class StepControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        InstallState& state = g_installState;
        state.stepRows.assign(kStepRowCount, std::vector<HWND>());
        for (int row = 0; row < kStepRowCount; ++row) {
            windows[row] = CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
            state.AddStepControl(row, windows[row]);
            // Row 0 alone starts enabled, to agree with step 0 set below, so Enabled() reads
            // "10000" until a step moves on.
            state.EnableStepRow(row, row == 0);
        }
        owner = windows[0];
        g_messageOwner = owner;
        state.step = 0;
        state.languageIndex = 0;
        state.installType = 0;
    }
    void TearDown() override {
        for (HWND window : windows)
            DestroyWindow(window);
        // The state outlives the fixture, so its rows are emptied to keep no handles of destroyed
        // windows.
        g_installState.stepRows.assign(kStepRowCount, std::vector<HWND>());
        g_messageOwner = nullptr;
    }
    // Step 3, the confirmation, with its row the only one enabled.
    void AtConfirmationStep() {
        g_installState.step = 3;
        // SetUp left row 0 enabled, and no step is run here that would disable it.
        g_installState.EnableStepRow(0, 0);
        g_installState.EnableStepRow(3, 1);
    }
    // Which rows are enabled, as a string of 0 and 1.
    std::string Enabled() const {
        // One character per row in row order: "00010" means that only row 3 is enabled.
        std::string flags;
        for (HWND window : windows)
            flags += IsWindowEnabled(window) ? '1' : '0';
        return flags;
    }
    HWND windows[kStepRowCount] = {};
    HWND owner = nullptr;
    setuptest::BoxRecorder boxes;
};

TEST_F(StepControllerTest, NoSelectionKeepsTheStepWithItsBox) {
    struct Case {
        int step, result, row;
    } cases[] = {{0, -4, 28}, {1, -5, 29}};
    for (const Case& c : cases) {
        // Both cases share one recorder; without this the second would find two boxes and fail the
        // count of one.
        boxes.Clear();
        g_installState.step = c.step;
        EXPECT_EQ(c.result, AdvanceStep(g_installState, 1, -1));
        EXPECT_EQ(c.step, g_installState.step);
        // SetUp stored 0 in both fields, so -1 shows that the missing selection is written even
        // though the step is refused.
        EXPECT_EQ(-1, c.step == 0 ? g_installState.languageIndex : g_installState.installType);
        ASSERT_EQ(1u, boxes.Boxes().size()) << "shown in silent mode too";
        EXPECT_EQ(MessageText(c.row), boxes.Boxes()[0].text);
        EXPECT_EQ("Error", boxes.Boxes()[0].caption);
        EXPECT_EQ(static_cast<UINT>(MB_ICONQUESTION | MB_OK), boxes.Boxes()[0].type);
        EXPECT_EQ(owner, boxes.Boxes()[0].owner);
    }
}

TEST_F(StepControllerTest, StepsAdvanceTheEnabledRow) {
    g_installState.installFolder = "C:\\Games\\Ombrelith";
    EXPECT_EQ(0, AdvanceStep(g_installState, 0, 0));
    EXPECT_EQ(0, g_installState.languageIndex);
    EXPECT_EQ("01000", Enabled());
    EXPECT_EQ(0, AdvanceStep(g_installState, 0, 2));
    EXPECT_EQ(2, g_installState.installType);
    EXPECT_EQ("00100", Enabled());
    EXPECT_EQ(0, AdvanceStep(g_installState, 0, 0));
    // Leaving step 2 adds the closing backslash that the folder lacked.
    EXPECT_EQ("C:\\Games\\Ombrelith\\", g_installState.installFolder);
    EXPECT_EQ(3, g_installState.step);
    EXPECT_EQ("00010", Enabled());
    EXPECT_TRUE(boxes.Boxes().empty());
}

TEST_F(StepControllerTest, FolderWithItsBackslashIsKept) {
    g_installState.step = 2;
    g_installState.installFolder = "D:\\Game\\";
    EXPECT_EQ(0, AdvanceStep(g_installState, 0, 0));
    EXPECT_EQ("D:\\Game\\", g_installState.installFolder);
}

TEST_F(StepControllerTest, ConfirmationDeclinedKeepsStepThree) {
    AtConfirmationStep();
    boxes.answer = IDNO;
    EXPECT_EQ(1, AdvanceStep(g_installState, 0, 0));
    EXPECT_EQ(3, g_installState.step);
    EXPECT_EQ("00010", Enabled());
    ASSERT_EQ(1u, boxes.Boxes().size());
    EXPECT_EQ("Confirm start of copying files", boxes.Boxes()[0].text);
    EXPECT_EQ("Start...", boxes.Boxes()[0].caption);
    EXPECT_EQ(static_cast<UINT>(MB_ICONQUESTION | MB_YESNO), boxes.Boxes()[0].type);
}

TEST_F(StepControllerTest, SilentConfirmationAsksNothing) {
    AtConfirmationStep();
    // If the question were asked, this answer would give result 1 and keep step 3, as in the test
    // above.
    boxes.answer = IDNO;
    EXPECT_EQ(0, AdvanceStep(g_installState, 1, 0));
    EXPECT_EQ(4, g_installState.step);
    EXPECT_EQ("00001", Enabled());
    EXPECT_TRUE(boxes.Boxes().empty());
}

TEST_F(StepControllerTest, StepAboveFourIsRefused) {
    g_installState.step = 5;
    EXPECT_EQ(-1, AdvanceStep(g_installState, 0, 0));
    EXPECT_EQ(5, g_installState.step);
    // The refusal touches no row, so the flags are still those from SetUp.
    EXPECT_EQ("10000", Enabled());
}
} // namespace
