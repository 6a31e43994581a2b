/*
 * Turns a fatal log line into a Windows error box, first dropping leading "!" and spaces: "! no
 * file" shows "no file".
 */
#include "FatalBox.h"

#include <windows.h>

const char kEngineCaption[] = "Panorama engine";

void ShowFatalBox(const std::string& line, const std::string& title) {
    const size_t start = line.find_first_not_of("! ");
    const std::string text = start == std::string::npos ? std::string() : line.substr(start);
    MessageBoxA(nullptr, text.c_str(), title.empty() ? kEngineCaption : title.c_str(), MB_OK | MB_ICONERROR);
}
