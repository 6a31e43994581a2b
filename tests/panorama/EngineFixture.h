// Test fixture: a headless engine in developer mode, run in a folder of the
// test's own that also holds its trace and log, with helpers to write scripts
// and pictures and to read the trace, the log and snapshots.
#pragma once

#include "Engine.h"
#include "Picture.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <stdio.h>

#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

// Sets a file's times seconds back, as for data that has lain on a disc: the
// engine keeps decoded copies only of files written a while before it reads them.
inline bool AgeFile(const std::string& path, int seconds = 3600) {
    HANDLE file =
        CreateFileA(path.c_str(), FILE_WRITE_ATTRIBUTES, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    FILETIME now;
    GetSystemTimeAsFileTime(&now);
    ULARGE_INTEGER t;
    t.LowPart = now.dwLowDateTime;
    t.HighPart = now.dwHighDateTime;
    t.QuadPart -= uint64_t(seconds) * 10000000u;
    const FILETIME then = {t.LowPart, t.HighPart};
    const bool ok = SetFileTime(file, nullptr, nullptr, &then) != 0;
    CloseHandle(file);
    return ok;
}

// The hooks of the running test; reset by every fixture.
inline std::function<void(Engine*)>& FrameHook() {
    static std::function<void(Engine*)> hook;
    return hook;
}
inline int CallFrameHook(Engine* engine) {
    if (FrameHook())
        FrameHook()(engine);
    return 0;
}

class EngineFixture : public ::testing::Test {
protected:
    Engine* engine = nullptr;
    std::string folder; // the test's folder, also the current folder

    void SetUp() override {
        const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
        char base[MAX_PATH];
        GetCurrentDirectoryA(sizeof base, base);
        m_home = base;
        folder = m_home + "\\" + info->test_suite_name() + "." + info->name();
        for (char& c : folder)
            if (c == '/')
                c = '_';
        testfiles::RemoveTree(folder); // what an earlier run left
        CreateDirectoryA(folder.c_str(), nullptr);
        SetCurrentDirectoryA(folder.c_str());
        const char* names[] = {"PANORAMA_INPUT", "PANORAMA_MAX_FRAMES", "PANORAMA_WINDOWED"};
        for (const char* name : names)
            SetEnvironmentVariableA(name, nullptr);
        SetEnvironmentVariableA("PANORAMA_HEADLESS", "1");
        SetEnvironmentVariableA("PANORAMA_TRACE", (folder + "\\trace.txt").c_str());
        SetEnvironmentVariableA("PANORAMA_LOG", (folder + "\\panorama.log").c_str());
        FrameHook() = nullptr;
    }

    void TearDown() override {
        if (engine) {
            engine->Shutdown();
            DestroyEngine(engine);
        }
        FrameHook() = nullptr;
        SetCurrentDirectoryA(m_home.c_str());
    }

    // Creates and initialises the engine; developer mode keeps "!" lines from ending the test.
    Engine* Start(int developerMode = 1) {
        engine = CreateEngine();
        EXPECT_EQ(engine->Init(GetModuleHandleA(nullptr), developerMode, 0), 0);
        engine->SetFrameBeginHook(CallFrameHook);
        return engine;
    }

    void Write(const std::string& name, const std::string& text) {
        std::ofstream(folder + "\\" + name, std::ios::binary) << text;
    }

    // Writes a width x height picture of one colour (0xAARRGGBB).
    void WritePicture(const std::string& name, int width, int height, uint32_t colour) {
        Picture p;
        p.Create(width, height, colour);
        ASSERT_TRUE(SaveTga(folder + "\\" + name, p));
    }

    // Writes a short silent WAV.
    void WriteSound(const std::string& name, double seconds) {
        const uint32_t rate = 8000, bytes = static_cast<uint32_t>(rate * seconds);
        std::string w = "RIFF" + Le(36 + bytes) + "WAVEfmt " + Le(16) + std::string("\1\0\1\0", 4) + Le(rate) +
                        Le(rate) + std::string("\1\0\x08\0", 4) + "data" + Le(bytes) + std::string(bytes, '\x80');
        Write(name, w);
    }

    // Runs a script written into the test's folder.
    int Run(const std::string& script) {
        Write("test.lst", script);
        return engine->RunScript(folder.c_str(), "test.lst");
    }

    static std::vector<std::string> Lines(const std::string& path) {
        std::ifstream in(path);
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        return lines;
    }
    std::vector<std::string> TraceLines() { return Lines(folder + "\\trace.txt"); }
    std::vector<std::string> LogLines() { return Lines(folder + "\\panorama.log"); }

    // The trace lines, without their frame numbers, that begin with prefix.
    std::vector<std::string> Trace(const std::string& prefix) {
        std::vector<std::string> found;
        for (const std::string& line : TraceLines()) {
            const std::string rest = line.substr(line.find(' ') + 1);
            if (rest.compare(0, prefix.size(), prefix) == 0)
                found.push_back(rest);
        }
        return found;
    }

    Picture Snapshot(const std::string& name) {
        Picture p;
        std::string error;
        EXPECT_TRUE(LoadTga(folder + "\\" + name, p, error)) << error;
        return p;
    }

    static float Var(Engine* e, const char* name) {
        float v = -999;
        EXPECT_TRUE(e->GetVariable(name, &v)) << name;
        return v;
    }

private:
    static std::string Le(uint32_t v) {
        return std::string{char(v & 255), char((v >> 8) & 255), char((v >> 16) & 255), char(v >> 24)};
    }
    std::string m_home;
};
