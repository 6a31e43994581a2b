/*
 * Collects the settings of the installation as key=value lines and writes them to qv.ini in the
 * install folder; values that are zero or empty get no line.
 */
#include "GameIni.h"

#include "MessageBoxes.h"
#include "SetupGlobals.h"

#include <stdarg.h>
#include <stdio.h>
#include <string.h>

#include <string>
#include <vector>

namespace {
void AddLine(std::vector<std::string>& lines, const char* format, ...) {
    char line[MAX_PATH];
    va_list args;
    va_start(args, format);
    // The reduced size keeps one byte free for the line break: at most 258 characters, the break
    // and the null fill the 260 bytes. Longer text is cut.
    vsnprintf(line, sizeof line - 1, format, args);
    va_end(args);
    strcat(line, "\n");
    lines.push_back(line);
}
} // namespace

int WriteGameIni(int silent) {
    const InstallState& state = g_installState;
    // Plain joining: installFolder must end with a backslash.
    std::string path = state.installFolder + "qv.ini";

    std::vector<std::string> lines;
    if (state.installType != 0)
        AddLine(lines, "install=%d", state.installType);
    if (g_uiLanguage != 0)
        AddLine(lines, "language=%s", state.LanguageCode());
    if (state.cdIndex != 0)
        AddLine(lines, "cdrom=%d", state.cdIndex);
    if (!state.cdFolder.empty())
        AddLine(lines, "cdfolder=%s", state.cdFolder.c_str());
    if (!state.sourceFolder.empty()) {
        AddLine(lines, "sourcepath=%s", state.sourceFolder.c_str());
        AddLine(lines, "commonpath=%s", state.sourceFolder.c_str());
    }
    // Nothing to record counts as success, and a qv.ini already there stays as it is.
    if (lines.empty())
        return 0;

    // Replaces an existing file; text mode writes each line break as CR LF.
    FILE* file = fopen(path.c_str(), "wt");
    if (!file) {
        DWORD code = GetLastError();
        if (!silent) {
            char text[MAX_PATH];
            snprintf(text, sizeof text, "'fopen' '%s' failed", "qv.ini");
            ShowSetupError(text, code);
        }
        return -1;
    }
    for (const std::string& line : lines) {
        if (fputs(line.c_str(), file) < 0) {
            fclose(file);
            return -2;
        }
    }
    // Text mode buffers: a full disk shows only when the file is flushed.
    if (fclose(file) != 0)
        return -2;
    return 0;
}
