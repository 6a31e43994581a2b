// Timed input for tests: events read from a file, each due at a frame,
// posted to the main window as the user's mouse and keys would arrive.
#pragma once

#include <windows.h>
#include <stdint.h>

#include <string>
#include <vector>

struct InputEvent {
    enum Kind { Move, Down, Up, RightDown, RightUp, Key, Close, Snapshot };
    uint32_t frame = 0;
    Kind kind = Move;
    int x = 0, y = 0;  // Move: frame pixels
    int key = 0;       // Key: the virtual-key code
    std::string path;  // Snapshot: the TGA file to write
};

// Reads input lines ("at <frame> <event> ..."); blank lines and lines starting
// "//" are skipped. Lines that are no event are skipped and named in problems.
std::vector<InputEvent> ParseInput(const std::string& text, std::vector<std::string>& problems);

class TimedInput {
public:
    // Reads the events of a file; false with the reason when it cannot be read.
    bool Load(const std::string& path, std::vector<std::string>& problems, std::string& error);
    // Posts the mouse, key and close events due at frame to window, whose
    // client area is clientWidth x clientHeight.
    void PostDue(uint32_t frame, HWND window, int clientWidth, int clientHeight);
    // The snapshot paths due at frame.
    std::vector<std::string> SnapshotsDue(uint32_t frame) const;

private:
    std::vector<InputEvent> m_events;
    int m_x = 0, m_y = 0;        // last posted position, in client pixels
    WPARAM m_buttons = 0;         // MK_ flags of the buttons held
};
