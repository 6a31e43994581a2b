// SetupEngine against the recording engine, with a real window to subclass.
#include "script/Commands.h"
#include "core/Game.h"
#include "core/GameWndProc.h"
#include "core/Startup.h"

#include "FakeEngine.h"
#include "TestWindow.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(SetupEngine, ConnectsTheGameToTheEngine) {
    TestWindow window;
    ASSERT_NE(window.handle, nullptr);
    FakeEngine engine;
    engine.window = window.handle;

    SetupEngine(&engine);

    // Building the options menu hands the filter mode to the engine. The slot menus load their boxes'
    // frames, and the thumbnails of whatever saves the prefix holds, at once.
    std::vector<std::string> calls;
    for (const std::string& call : engine.calls)
        if (call.compare(0, 11, "LoadSprite ") != 0)
            calls.push_back(call);
    EXPECT_EQ(calls, (std::vector<std::string>{"SetCommandTable", "SetFrameBeginHook", "SetFrameEndHook",
                                                "SetFilterMode 1", "SetViewClip 360 80"}));
    EXPECT_EQ(engine.commandTable, g_gameCommands);
    EXPECT_EQ(engine.frameBegin, &OnFrameBegin);
    EXPECT_EQ(engine.frameEnd, &OnFrameDraw);
    ASSERT_NE(g_game, nullptr);

    // The game's procedure sits in front of the window's own.
    EXPECT_EQ(GetWindowLongPtrA(window.handle, GWLP_WNDPROC), reinterpret_cast<LONG_PTR>(GameWndProc));
    EXPECT_EQ(g_engineWndProc, &TestWindow::Procedure);

    // The hooks run the game's frame and report 0 to the engine.
    EXPECT_EQ(engine.frameBegin(&engine), 0);
    EXPECT_EQ(engine.frameEnd(&engine, 1, 2, 3), 0);

    DestroyGame();
    EXPECT_EQ(g_game, nullptr);
    DestroyGame(); // nothing left to destroy
    EXPECT_EQ(g_game, nullptr);
}

} // namespace
