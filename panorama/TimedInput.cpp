/*
 * Turns lines of timed input into events and plays them back by frame number. Load fills the list
 * through ParseInput, which gives each line to ParseEvent. PostDue and SnapshotsDue then scan the
 * whole list for an exact frame match, so events of a frame that is passed over are not made up
 * for later. Mouse position and held buttons carry over from event to event, which makes the order
 * of lines within a frame matter.
 */
#include "TimedInput.h"

#include "FileBytes.h"
#include "ScriptWords.h"

namespace {

// Returns 0 for an unknown name, which ParseEvent takes as a bad line. Letters and digits need no
// table, as their virtual-key codes equal their upper-case ASCII codes.
int KeyCode(const std::string& name) {
    const std::string upper = UpperCase(name);
    if (upper == "ESC")
        return VK_ESCAPE;
    if (upper == "SPACE")
        return VK_SPACE;
    if (upper == "RETURN")
        return VK_RETURN;
    if (upper.size() == 1 && ((upper[0] >= 'A' && upper[0] <= 'Z') || (upper[0] >= '0' && upper[0] <= '9')))
        return upper[0];
    return 0;
}

// On false, event may already be partly filled, so the caller must drop it.
bool ParseEvent(const std::string& line, InputEvent& event) {
    const std::vector<std::string> w = SplitWords(line);
    long frame = 0;
    // The size test comes first because it guards the reads of w[1] and w[2].
    if (w.size() < 3 || UpperCase(w[0]) != "AT" || !ParseInteger(w[1], &frame) || frame < 0)
        return false;
    event.frame = static_cast<uint32_t>(frame);
    const std::string verb = UpperCase(w[2]);
    if (verb == "MOVE") {
        long x = 0, y = 0;
        // The count must match exactly: "at 30 move 320 240" has five words, and a sixth makes the
        // line no event.
        if (w.size() != 5 || !ParseInteger(w[3], &x) || !ParseInteger(w[4], &y))
            return false;
        event.kind = InputEvent::Move;
        event.x = static_cast<int>(x);
        event.y = static_cast<int>(y);
        return true;
    }
    if (verb == "KEY") {
        event.kind = InputEvent::Key;
        event.key = w.size() == 4 ? KeyCode(w[3]) : 0;
        return event.key != 0;
    }
    if (verb == "SNAPSHOT") {
        // The path is the rest of the line, blanks included.
        const size_t at = line.find(w[2]) + w[2].size();
        // In "at 5 snapshot my shots/a.tga" this lands on the "m". The search above uses w[2] as
        // it was typed, not the upper-cased verb, so it is found in any case.
        const size_t start = line.find_first_not_of(" \t", at);
        if (start == std::string::npos)
            return false;
        event.kind = InputEvent::Snapshot;
        event.path = line.substr(start);
        while (!event.path.empty() && event.path.back() == ' ')
            event.path.pop_back();
        return !event.path.empty();
    }
    static const struct {
        const char* word;
        InputEvent::Kind kind;
    } kSimple[] = {{"DOWN", InputEvent::Down},           {"UP", InputEvent::Up},
                   {"RDOWN", InputEvent::RightDown},     {"RUP", InputEvent::RightUp},
                   {"CLOSE", InputEvent::Close}};
    for (const auto& s : kSimple) {
        if (verb == s.word && w.size() == 3) {
            event.kind = s.kind;
            return true;
        }
    }
    return false;
}

} // namespace

std::vector<InputEvent> ParseInput(const std::string& text, std::vector<std::string>& problems) {
    std::vector<InputEvent> events;
    int number = 0;
    for (const std::string& line : SplitLines(text)) {
        // Counted before the skip, so that blank and comment lines keep the reported number in
        // step with the text.
        ++number;
        const size_t first = line.find_first_not_of(" \t");
        if (first == std::string::npos || line.compare(first, 2, "//") == 0)
            continue;
        InputEvent event;
        if (ParseEvent(line, event))
            events.push_back(event);
        else
            problems.push_back("input line " + std::to_string(number) + " is no event: " + line);
    }
    return events;
}

bool TimedInput::Load(const std::string& path, std::vector<std::string>& problems, std::string& error) {
    std::string text;
    if (!ReadFileText(path, text, error))
        return false;
    // Reached only after a successful read, so a failed Load keeps the earlier events. Bad lines
    // only add to problems and do not fail the load.
    m_events = ParseInput(text, problems);
    return true;
}

void TimedInput::PostDue(uint32_t frame, HWND window, int clientWidth, int clientHeight) {
    for (const InputEvent& e : m_events) {
        if (e.frame != frame)
            continue;
        switch (e.kind) {
        case InputEvent::Move:
            // Scales from the 640x480 frame to the client area: in a client area 1280 wide, x 320
            // becomes 640. The result is kept because the button events below have no position of
            // their own.
            m_x = e.x * clientWidth / 640;
            m_y = e.y * clientHeight / 480;
            PostMessageA(window, WM_MOUSEMOVE, m_buttons, MAKELPARAM(m_x, m_y));
            break;
        case InputEvent::Down:
            // A button message carries the state after the change, so the flag is set before
            // posting a press and cleared before posting a release.
            m_buttons |= MK_LBUTTON;
            PostMessageA(window, WM_LBUTTONDOWN, m_buttons, MAKELPARAM(m_x, m_y));
            break;
        case InputEvent::Up:
            m_buttons &= ~WPARAM(MK_LBUTTON);
            PostMessageA(window, WM_LBUTTONUP, m_buttons, MAKELPARAM(m_x, m_y));
            break;
        case InputEvent::RightDown:
            m_buttons |= MK_RBUTTON;
            PostMessageA(window, WM_RBUTTONDOWN, m_buttons, MAKELPARAM(m_x, m_y));
            break;
        case InputEvent::RightUp:
            m_buttons &= ~WPARAM(MK_RBUTTON);
            PostMessageA(window, WM_RBUTTONUP, m_buttons, MAKELPARAM(m_x, m_y));
            break;
        case InputEvent::Key:
            PostMessageA(window, WM_KEYDOWN, e.key, 1);
            // Bits 30 and 31 mark a key that was down and is now released; the low 1 is the repeat
            // count.
            PostMessageA(window, WM_KEYUP, e.key, 0xC0000001);
            break;
        case InputEvent::Close:
            PostMessageA(window, WM_CLOSE, 0, 0);
            break;
        // Not a window message; the caller collects these through SnapshotsDue.
        case InputEvent::Snapshot:
            break;
        }
    }
}

std::vector<std::string> TimedInput::SnapshotsDue(uint32_t frame) const {
    std::vector<std::string> paths;
    for (const InputEvent& e : m_events)
        if (e.frame == frame && e.kind == InputEvent::Snapshot)
            paths.push_back(e.path);
    return paths;
}
