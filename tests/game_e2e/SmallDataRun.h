// Fixture: game.exe run headless on a small data folder that the test writes:
// qv.ini, a logo and a menu script that end at once, the level scripts and
// messages the test gives, the message font and the notepad from the test data,
// and a temporary folder of its own.
#pragma once

#include "RunProgram.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "gfx/Image.h"

class SmallDataRun : public ::testing::Test {
protected:
    // The colour of the flat picture that every warp of the folder shows.
    static constexpr uint8_t kWarpBlue = 40, kWarpGreen = 90, kWarpRed = 160;
    // The menu script that the folder starts with: it ends at once, so level 1 begins.
    static constexpr const char* kMenuEndingAtOnce =
        "[WARP] Menu.vr warp.tga FLAT\n[ENTRY]\nEND_SCRIPT\n[END]\n";

    void SetUp() override {
        namespace fs = std::filesystem;
        folder =
            fs::current_path() / "cases" / ::testing::UnitTest::GetInstance()->current_test_info()->name();
        fs::remove_all(folder);
        fs::create_directories(folder / "temp");
        temp = folder / "temp";
        trace = (folder / "trace.txt").string();

        const std::string root = folder.string() + "\\";
        Write("qv.ini", "sourcepath=" + root + "\ncommonpath=" + root + "\n");
        Write("Logos.lst", "[WARP] Logo warp.tga FLAT\n[ENTRY]\nEND_SCRIPT\n[END]\n");
        Write("Script.lst", kMenuEndingAtOnce);
        WriteWarpPicture(folder);

        const fs::path demoData =
            testprog::WindowsPath(std::string(getenv("TEST_BINARY_DIR")) + "/testdata/data");
        fs::create_directories(folder / "data" / "AnimFrame");
        fs::copy_file(demoData / "Courier8_14.tga", folder / "data" / "Courier8_14.tga");
        fs::copy_file(demoData / "AnimFrame" / "Frame0010TranspSmall.tga",
                      folder / "data" / "AnimFrame" / "Frame0010TranspSmall.tga");
    }

    // Writes a file below the folder, making its folders.
    void Write(const std::string& relative, const std::string& text) {
        const std::filesystem::path path = folder / relative;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }

    // The flat picture "warp.tga" in a script's folder, where its warps look for it.
    void WriteWarpPicture(const std::filesystem::path& scriptFolder) {
        Image warp;
        warp.Create(640, 480, false);
        for (int y = 0; y < 480; ++y)
            for (int x = 0; x < 640; ++x) {
                uint8_t* p = warp.pixels.get() + y * warp.stride + x * warp.bytesPerPixel;
                p[0] = kWarpBlue, p[1] = kWarpGreen, p[2] = kWarpRed;
            }
        warp.SaveTga((scriptFolder / "warp.tga").string().c_str());
    }

    // Level number's script with its warp picture, and its messages when given.
    void WriteLevel(int number, const std::string& script, const std::string& messages = "") {
        const std::string level = "Level" + std::to_string(number);
        Write(level + "\\Script.lst", script);
        WriteWarpPicture(folder / level);
        if (!messages.empty())
            Write(level + "\\data\\EN\\Msgs.txt", messages);
    }

    void WriteInput(const std::string& events) {
        input = (folder / "input.txt").string();
        std::ofstream(input) << events;
    }

    // Runs game.exe headless in the folder with the trace, the timed input,
    // the folder's own temporary folder and at most maxFrames frames.
    testprog::Result RunGame(int maxFrames) {
        std::map<std::string, std::string> env = {{"PANORAMA_HEADLESS", "1"},
                                                  {"PANORAMA_TRACE", trace},
                                                  {"PANORAMA_MAX_FRAMES", std::to_string(maxFrames)},
                                                  {"TMP", temp.string()},
                                                  {"TEMP", temp.string()}};
        if (!input.empty())
            env["PANORAMA_INPUT"] = input;
        return testprog::Run(testprog::BuiltProgram("game.exe"), "", folder.string(), env);
    }

    std::vector<std::string> Trace() const { return testprog::ReadLines(trace); }

    std::filesystem::path folder;
    std::filesystem::path temp;
    std::string trace;
    std::string input;
};
