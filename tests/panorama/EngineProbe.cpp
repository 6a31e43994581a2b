// The engine as the game starts it, in a process of its own, for the tests
// that watch the whole process: its exit code, its boxes, its memory.
//
// usage: panorama_probe <folder> <script> [<title> [<report file>]]
// Runs script from folder with developer mode off (so "!" log lines are
// fatal) in a window titled title, then writes "peak <bytes>", the process's
// peak working set, to the report file.
#include "Engine.h"

#include <windows.h>

#include <psapi.h>
#include <stdio.h>

int main(int argc, char** argv) {
    if (argc < 3)
        return 2;
    Engine* engine = CreateEngine();
    if (engine->Init(GetModuleHandleA(nullptr), 0, 0) != 0)
        return 1;
    if (argc > 3)
        SetWindowTextA(engine->GetMainWindow(), argv[3]);
    engine->RunScript(argv[1], argv[2]);
    engine->Shutdown();
    DestroyEngine(engine);
    if (argc > 4) {
        PROCESS_MEMORY_COUNTERS memory = {};
        memory.cb = sizeof memory;
        if (!GetProcessMemoryInfo(GetCurrentProcess(), &memory, sizeof memory))
            return 1;
        FILE* report = fopen(argv[4], "w");
        if (!report)
            return 1;
        fprintf(report, "peak %llu\n", static_cast<unsigned long long>(memory.PeakWorkingSetSize));
        fclose(report);
    }
    return 0;
}
