// Test helper: an Engine that records the calls the game makes, as text lines
// such as "SetScreenSprite 40 UserMsg 10 20 0 0 0 25", and keeps script
// variables in a map. Tests declare the variables a script would declare.
#pragma once

#include "Engine.h"

#include <stdarg.h>
#include <stdio.h>

#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

// Tests set the public fields to decide what the game reads, call the game, then compare the
// recorded lines. Plain queries (GetTicks, TicksToSeconds, GetMainWindow, GetMouseState, GetView,
// GetVariable) leave no line, so polling does not clutter the record.
class FakeEngine : public Engine {
public:
    std::vector<std::string> calls;          // every call, in order
    std::map<std::string, float> variables;  // the declared script variables
    std::vector<std::string> logLines;
    const ScriptCommand* commandTable = nullptr;
    // The hooks are only stored; a test that wants a frame to begin or end has to call them
    // itself.
    FrameBeginHook frameBegin = nullptr;
    FrameEndHook frameEnd = nullptr;
    HWND window = nullptr;
    int16_t mouseX = 0, mouseY = 0;
    uint32_t buttons = 0;
    uint32_t ticks = 0;
    float yaw = 0, pitch = 0, fov = 1.5707964f; // the view in radians, as the engine reports it
    // Set by EndScript and cleared at the start of each RunScript.
    bool ended = false;
    // What RunScript does (the default records the call and returns 0).
    std::function<int(const char*, const char*)> onRunScript;
    // What FireEvent does besides recording the call.
    std::function<void(int)> onFireEvent;
    // What GotoWarp does besides recording the call.
    std::function<void(const char*)> onGotoWarp;
    // Names LoadSprite has loaded; SetScreenSprite refuses others when strictSprites.
    std::map<std::string, bool> sprites;
    // While false, sprite calls succeed for names that were never loaded, so most set-up can skip
    // LoadSprite.
    bool strictSprites = false;

    // The calls whose text begins with prefix.
    std::vector<std::string> CallsStartingWith(const std::string& prefix) const {
        // This is a plain text prefix: "SetView" also finds SetViewClip lines, while "SetView "
        // with a trailing space does not.
        std::vector<std::string> found;
        for (const auto& c : calls)
            if (c.compare(0, prefix.size(), prefix) == 0)
                found.push_back(c);
        return found;
    }

    // Runs a game command through the registered table as the engine would.
    int Command(std::vector<std::string> words) {
        // The words were taken by value, so the handler gets writable strings that live until it
        // returns. The first is the command's own name and is counted in the argument count.
        std::vector<char*> argv;
        for (auto& w : words)
            argv.push_back(&w[0]);
        // The table ends at a row with a null word. With no table registered the loop does not run
        // and the answer is -1, as for an unknown command.
        for (const ScriptCommand* row = commandTable; row && row->word; ++row)
            if (words[0] == row->word)
                return row->handler(this, 1, static_cast<int>(argv.size()), argv.data());
        return -1;
    }

    // Record returns nothing, so the comma first stores the line and then gives the method's
    // result; the same form is used below.
    int Init(HINSTANCE, int developerMode, int renderer) override { return Record("Init", developerMode, renderer), 0; }
    void Shutdown() override { Record("Shutdown"); }
    void SetCommandTable(const ScriptCommand* table) override { commandTable = table; Record("SetCommandTable"); }
    void SetFrameBeginHook(FrameBeginHook hook) override { frameBegin = hook; Record("SetFrameBeginHook"); }
    void SetFrameEndHook(FrameEndHook hook) override { frameEnd = hook; Record("SetFrameEndHook"); }
    // Time stands still until a test changes ticks. One tick is a millisecond here: 2500 ticks
    // give 2.5 seconds.
    uint32_t GetTicks() override { return ticks; }
    float TicksToSeconds(uint32_t t) override { return t / 1000.0f; }
    HWND GetMainWindow() override { return window; }
    void GetMouseState(int16_t* x, int16_t* y, uint32_t* b) override {
        if (x) *x = mouseX;
        if (y) *y = mouseY;
        if (b) *b = buttons;
    }
    void SetCursorMode(int mode) override { Record("SetCursorMode", mode); }
    void SetFilterMode(int mode) override { Record("SetFilterMode", mode); }
    void SetViewClip(float y, float p) override { Record("SetViewClip", y, p); }
    void GetView(float* y, float* p, float* f) override { *y = yaw; *p = pitch; *f = fov; }
    // The view is kept as well as recorded, so the next GetView returns what the game last set.
    void SetView(float y, float p, float f) override { yaw = y; pitch = p; fov = f; Record("SetView", y, p, f); }
    bool LoadCursorImage(int slot, const char* file) override { return Record("LoadCursorImage", slot, file), true; }
    void SelectCursor(int which, int slot) override { Record("SelectCursor", which, slot); }
    void SetCursorHotSpot(int slot, int x, int y) override { Record("SetCursorHotSpot", slot, x, y); }
    bool LoadSprite(const char* name, const char* file, int frame, int hx, int hy) override {
        sprites[name] = true;
        return Record("LoadSprite", name, file, frame, hx, hy), true;
    }
    // The line is recorded even when the call is refused. With strictSprites on, an unloaded name
    // gives false, but a null name is accepted and recorded as "null".
    bool SetScreenSprite(int ch, const char* name, float x, float y, int first, int last, int loop, float fps) override {
        Record("SetScreenSprite", ch, name, x, y, first, last, loop, fps);
        return !name || !strictSprites || sprites.count(name);
    }
    bool SetWarpSprite(int ch, const char* name, float y, float p, int first, int last, int loop, float fps) override {
        Record("SetWarpSprite", ch, name, y, p, first, last, loop, fps);
        return !name || !strictSprites || sprites.count(name);
    }
    // Unlike the two calls above, this one ignores strictSprites and succeeds for any name.
    bool SetCursorSprite(const char* name, float x, float y, int first, int last, int loop, float fps) override {
        return Record("SetCursorSprite", name, x, y, first, last, loop, fps), true;
    }
    // The flag is written as 1 or 0: file a.wav, volume 0.5, one play, true, 0, 0 gives
    // "PlaySoundFile a.wav 0.5 1 1 0 0".
    bool PlaySoundFile(const char* file, float v, int plays, bool pos, float y, float p) override {
        return Record("PlaySoundFile", file, v, plays, pos ? 1 : 0, y, p), true;
    }
    void StopSound(const char* file) override { Record("StopSound", file); }
    void StopAllSounds() override { Record("StopAllSounds"); }
    bool PlayMusic(const char* file, float v, int plays, bool pos, float y, float p) override {
        return Record("PlayMusic", file, v, plays, pos ? 1 : 0, y, p), true;
    }
    void StopMusic() override { Record("StopMusic"); }
    int PlayMovie(const char* file, int track, int repeats) override { return Record("PlayMovie", file, track, repeats), 0; }
    void PlayAnimBloc(const char* block, const char* var, float value, float fps) override {
        Record("PlayAnimBloc", block, var, value, fps);
    }
    void Log(const char* format, ...) override {
        char line[1024];
        va_list args;
        va_start(args, format);
        // Text beyond 1023 characters is cut. The finished text, not the format, goes to logLines
        // and to calls.
        vsnprintf(line, sizeof line, format, args);
        va_end(args);
        logLines.push_back(line);
        Record("Log", line);
    }
    int RunScript(const char* folder, const char* script) override {
        Record("RunScript", folder, script);
        // Cleared before the callback runs, so an EndScript made inside onRunScript is still
        // visible in ended afterwards.
        ended = false;
        return onRunScript ? onRunScript(folder, script) : 0;
    }
    void EndScript() override { ended = true; Record("EndScript"); }
    // An undeclared name gives false and leaves *value untouched; a null name is looked up as the
    // empty string.
    bool GetVariable(const char* name, float* value) override {
        auto it = variables.find(name ? name : "");
        if (it == variables.end())
            return false;
        *value = it->second;
        return true;
    }
    bool SetVariable(const char* name, float value) override {
        auto it = variables.find(name ? name : "");
        // Writing does not declare: an unknown name is refused without a line in calls, so a test
        // must first put the variable in the map.
        if (it == variables.end())
            return false;
        it->second = value;
        Record("SetVariable", name, value);
        return true;
    }
    bool GotoWarp(const char* name) override {
        // Recorded before the callback, so that calls made by onGotoWarp come after this line.
        Record("GotoWarp", name);
        if (onGotoWarp)
            onGotoWarp(name);
        return true;
    }
    bool GoBack() override { return Record("GoBack"), true; }
    int FireEvent(int zone, int event) override {
        Record("FireEvent", zone, event);
        // The callback receives the zone only; the event number is found in the recorded line.
        if (onFireEvent)
            onFireEvent(zone);
        return 0;
    }

private:
    static void Put(std::ostringstream& out, const char* s) { out << ' ' << (s ? s : "null"); }
    static void Put(std::ostringstream& out, const std::string& s) { out << ' ' << s; }
    static void Put(std::ostringstream& out, int v) { out << ' ' << v; }
    // Floats use the stream's default six significant digits: 25.0f is written as 25 and
    // 1.5707964f as 1.5708. Expected lines must use that short form.
    static void Put(std::ostringstream& out, float v) { out << ' ' << v; }
    template <typename... Args>
    void Record(const char* op, Args... args) {
        // Builds the name and then each argument after a space, in parameter order. Strings are
        // not quoted, so an empty one leaves just its space.
        std::ostringstream out;
        out << op;
        (Put(out, args), ...);
        calls.push_back(out.str());
    }
};
