// Fixture: game.exe run headless on a fresh copy of a data set of the build
// (the test data unless a test names another), with the engine's trace, timed
// input and temporary files in the copy's folder.
#pragma once

#include "RunProgram.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

class DemoRun : public ::testing::Test {
public:
    // The data sets below the build folder: the test levels with the demo's
    // common data (build/testdata), and the demo itself (build/demo).
    static constexpr const char* kTestData = "testdata";
    static constexpr const char* kDemoData = "demo";

    explicit DemoRun(const char* dataSet = kTestData) : dataSet_(dataSet) {}

    // The logos take the first 50 frames; by this one the main menu is up.
    static const int kMainMenuFrame = 60;
    // The main menu's new-game button.
    static const int kNewGameX = 255, kNewGameY = 120;
    // After a new game, level 1's workshop is up by this frame: the hall lasts
    // 20 seconds and the tower 1. It waits for the player to leave by its door.
    static constexpr int kWorkshopFrame = 600;
    static constexpr int kWorkshopDoorX = 540, kWorkshopDoorY = 300;

    // Timed input of a left click at (x, y): the mouse moves there at frame,
    // the button goes down at the next frame and up at the one after.
    static std::string ClickAt(int frame, int x, int y) {
        return "at " + std::to_string(frame) + " move " + std::to_string(x) + " " + std::to_string(y) + "\n" +
               "at " + std::to_string(frame + 1) + " down\n" + "at " + std::to_string(frame + 2) + " up\n";
    }

    // The player starts a game with the main menu's new-game button, released
    // at kMainMenuFrame + 2; the first level starts right after.
    static std::string NewGame() { return ClickAt(kMainMenuFrame, kNewGameX, kNewGameY); }

    // The player leaves level 1 by the workshop's door at frame.
    static std::string LeaveWorkshop(int frame) { return ClickAt(frame, kWorkshopDoorX, kWorkshopDoorY); }

    // A data set's qv.ini points the game at the prepared data set's folder, so
    // the scripts run from there: its Unix path with backslashes (after "Z:").
    static std::string DemoFolderForTrace(const char* dataSet = kTestData) {
        std::string path = std::string(getenv("TEST_BINARY_DIR")) + "/" + dataSet;
        for (char& c : path)
            if (c == '/')
                c = '\\';
        return path;
    }

protected:
    void SetUp() override {
        namespace fs = std::filesystem;
        demo = fs::current_path() / "demo";
        fs::remove_all(demo);
        const std::string prepared = std::string(getenv("TEST_BINARY_DIR")) + "/" + dataSet_;
        fs::copy(fs::path(testprog::WindowsPath(prepared)), demo, fs::copy_options::recursive);
        trace = (demo / "trace.txt").string();
        temp = demo / "temp";
        fs::create_directory(temp);
    }

    // A file of the copy: a snapshot's path by its name, a picture's by its path below the copy.
    std::string Shot(const char* name) const { return (demo / name).string(); }
    std::string Picture(const std::string& path) const { return demo.string() + "\\" + path; }

    void WriteInput(const std::string& events) {
        input = (demo / "input.txt").string();
        std::ofstream(input) << events;
    }

    // Starts game.exe headless on the copy, with the trace, the timed input
    // and 400 frames unless env says otherwise. Its temporary folder is the
    // copy's own: the game writes its text pictures there by fixed names, and
    // other programs of the tests run at the same time.
    testprog::Process StartGame(const std::string& args, std::map<std::string, std::string> env) {
        env["PANORAMA_HEADLESS"] = "1";
        env["TMP"] = env["TEMP"] = temp.string();
        env["PANORAMA_TRACE"] = trace;
        if (!input.empty())
            env["PANORAMA_INPUT"] = input;
        if (!env.count("PANORAMA_MAX_FRAMES"))
            env["PANORAMA_MAX_FRAMES"] = "400";
        return testprog::Start(testprog::BuiltProgram("game.exe"), args, demo.string(), env);
    }

    testprog::Result RunGame(const std::string& args, std::map<std::string, std::string> env) {
        testprog::Process game = StartGame(args, env);
        return testprog::Wait(game);
    }

    const char* const dataSet_;
    std::filesystem::path demo;
    std::filesystem::path temp;
    std::string trace;
    std::string input;
};
