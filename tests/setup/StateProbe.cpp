// Started by the tests from a folder of their choice: writes what the setup's
// install state settled at start-up, one "key=value" line each, into the file
// named by the first argument.
#include "ProgramFiles.h"
#include "SetupGlobals.h"

#include <stdio.h>

int main(int argc, char** argv) {
    if (argc < 2)
        return 2;
    FILE* out = fopen(argv[1], "w");
    if (!out)
        return 1;
    const InstallState& s = g_installState;
    char programFiles[MAX_PATH] = {};
    GetProgramFilesDir(programFiles);
    char current[MAX_PATH] = {};
    GetCurrentDirectoryA(MAX_PATH, current);
    fprintf(out, "cdIndex=%d\n", s.cdIndex);
    fprintf(out, "cdFolder=%s\n", s.cdFolder.c_str());
    fprintf(out, "sourceFolder=%s\n", s.sourceFolder.c_str());
    fprintf(out, "installFolder=%s\n", s.installFolder.c_str());
    fprintf(out, "programFiles=%s\n", programFiles);
    fprintf(out, "setupFolder=%s\n", g_setupFolder.c_str());
    fprintf(out, "exeName=%s\n", g_setupExeName.c_str());
    fprintf(out, "currentFolder=%s\n", current);
    fprintf(out, "drives=%d\n", static_cast<int>(g_setupCdDrives.size()));
    fprintf(out, "files=%d\n", static_cast<int>(s.files.size()));
    fprintf(out, "sourceHasGame=%d\n", GetFileAttributesA((s.sourceFolder + "game.exe").c_str()) != INVALID_FILE_ATTRIBUTES);
    fclose(out);
    return 0;
}
