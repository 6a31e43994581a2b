// A stand-in game.exe, and the program of the ".txt" files in the test that
// opens the ReadMe: records its folder, its own path and its argument, then ends.
#include <windows.h>

#include <stdio.h>

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR argument, int) {
    char log[MAX_PATH];
    if (!GetEnvironmentVariableA("SETUP_UI_PLAY_LOG", log, MAX_PATH))
        return 1;
    char folder[MAX_PATH] = {};
    char program[MAX_PATH] = {};
    GetCurrentDirectoryA(MAX_PATH, folder);
    GetModuleFileNameA(nullptr, program, MAX_PATH);
    FILE* file = fopen(log, "w");
    if (!file)
        return 1;
    fprintf(file, "%s\n%s\n%s\n", folder, program, argument);
    fclose(file);
    return 0;
}
