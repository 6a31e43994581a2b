// Test helper: runs a Windows program of the build (game.exe, QVSetup.exe)
// as a child process with extra environment variables, and reads back the
// text files it leaves (the engine's trace, its log).
#pragma once

#include "Waiting.h"

#include <windows.h>

#include <stdlib.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace testprog {

// A Unix path of the build tree as a Windows path (Wine maps / to Z:).
inline std::string WindowsPath(const std::string& unixPath) {
    std::string path = "Z:" + unixPath;
    for (char& c : path)
        if (c == '/')
            c = '\\';
    return path;
}

// build/bin/<name> as a Windows path.
inline std::string BuiltProgram(const char* name) {
    return WindowsPath(std::string(getenv("TEST_BINARY_DIR")) + "/bin/" + name);
}

struct Result {
    bool started = false;
    bool timedOut = false;
    DWORD exitCode = 0;
};

// A started child process in a job of its own, which takes in every process
// it starts in turn; Wait for it, then its handles are closed.
struct Process {
    HANDLE handle = nullptr;
    DWORD id = 0;
    HANDLE job = nullptr;
    DWORD startError = 0; // why it could not be started
};

// A job whose processes all end when its last handle is closed, so that a
// test that stops early leaves none of them behind.
inline HANDLE MakeJob() {
    HANDLE job = CreateJobObjectA(nullptr, nullptr);
    JOBOBJECT_EXTENDED_LIMIT_INFORMATION limits = {};
    limits.BasicLimitInformation.LimitFlags = JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE;
    if (job)
        SetInformationJobObject(job, JobObjectExtendedLimitInformation, &limits, sizeof limits);
    return job;
}

// The number of processes of job still running (0 without a job).
inline DWORD RunningInJob(HANDLE job) {
    JOBOBJECT_BASIC_ACCOUNTING_INFORMATION accounting = {};
    if (!job || !QueryInformationJobObject(job, JobObjectBasicAccountingInformation, &accounting,
                                           sizeof accounting, nullptr))
        return 0;
    return accounting.ActiveProcesses;
}

// Starts program with args in folder, with env added to this process's
// environment; a null handle when it cannot be started.
inline Process Start(const std::string& program, const std::string& args, const std::string& folder,
                     const std::map<std::string, std::string>& env) {
    // Environment block: ours, with env replacing or adding variables.
    std::map<std::string, std::string> all;
    if (char* block = GetEnvironmentStringsA()) {
        for (char* p = block; *p; p += strlen(p) + 1) {
            std::string entry(p);
            size_t eq = entry.find('=', 1);
            if (eq != std::string::npos)
                all[entry.substr(0, eq)] = entry.substr(eq + 1);
        }
        FreeEnvironmentStringsA(block);
    }
    for (const auto& kv : env)
        all[kv.first] = kv.second;
    std::string envBlock;
    for (const auto& kv : all)
        envBlock += kv.first + "=" + kv.second + '\0';
    envBlock += '\0';

    std::string commandLine = "\"" + program + "\"" + (args.empty() ? "" : " " + args);
    STARTUPINFOA si = {};
    si.cb = sizeof si;
    PROCESS_INFORMATION pi = {};
    Process process;
    // Suspended until it is in its job, so that whatever it starts is there too.
    if (!CreateProcessA(program.c_str(), &commandLine[0], nullptr, nullptr, FALSE, CREATE_SUSPENDED,
                        &envBlock[0], folder.empty() ? nullptr : folder.c_str(), &si, &pi)) {
        process.startError = GetLastError();
        return process;
    }
    process.job = MakeJob();
    if (process.job && !AssignProcessToJobObject(process.job, pi.hProcess)) {
        CloseHandle(process.job);
        process.job = nullptr;
    }
    ResumeThread(pi.hThread);
    CloseHandle(pi.hThread);
    process.handle = pi.hProcess;
    process.id = pi.dwProcessId;
    return process;
}

// How long a run may take before it counts as hung.
const DWORD kRunTimeoutMs = 20000;

// Waits at most timeoutMs for a started process and every process it started
// (a ReadMe viewer, the game) to end, kills them all on time-out, and closes
// its handles.
inline Result Wait(Process& process, DWORD timeoutMs = kRunTimeoutMs) {
    Result result;
    if (!process.handle)
        return result;
    result.started = true;
    const DWORD start = GetTickCount();
    const bool ended = WaitForSingleObject(process.handle, timeoutMs) == WAIT_OBJECT_0;
    const DWORD left = timeoutMs - (std::min)(timeoutMs, GetTickCount() - start);
    result.timedOut = !ended || !testwait::PollFor([&] { return RunningInJob(process.job) == 0; }, left);
    if (result.timedOut) {
        if (process.job)
            TerminateJobObject(process.job, 99);
        TerminateProcess(process.handle, 99);
        WaitForSingleObject(process.handle, 5000);
    }
    GetExitCodeProcess(process.handle, &result.exitCode);
    CloseHandle(process.handle);
    process.handle = nullptr;
    if (process.job)
        CloseHandle(process.job);
    process.job = nullptr;
    return result;
}

// Runs program with args in folder, with env added to this process's
// environment; waits at most timeoutMs (then kills it and what it started).
inline Result Run(const std::string& program, const std::string& args, const std::string& folder,
                  const std::map<std::string, std::string>& env, DWORD timeoutMs = kRunTimeoutMs) {
    Process process = Start(program, args, folder, env);
    return Wait(process, timeoutMs);
}

// The lines of a text file (empty when it cannot be read).
inline std::vector<std::string> ReadLines(const std::string& path) {
    std::vector<std::string> lines;
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

// The lines that contain text, in order.
inline std::vector<std::string> Grep(const std::vector<std::string>& lines, const std::string& text) {
    std::vector<std::string> found;
    for (const auto& line : lines)
        if (line.find(text) != std::string::npos)
            found.push_back(line);
    return found;
}

} // namespace testprog
