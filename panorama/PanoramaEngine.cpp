// The Engine operations as the game calls them: each one traced with its
// arguments and result, then handed to the engine's own operations.
#include "PanoramaEngine.h"

#include <stdarg.h>

Engine* CreateEngine() {
    // The caller owns the engine until it hands it to DestroyEngine.
    return new PanoramaEngine();
}

void DestroyEngine(Engine* engine) {
    delete engine;
}

namespace {

// What a picture costs in the cache budget, at four bytes a pixel: 640x480 pixels take 1,228,800
// bytes.
size_t PictureBytes(const Picture& picture) {
    return picture.pixels.size() * sizeof(uint32_t);
}

size_t WaveBytes(const Wave& wave) {
    return wave.samples.size();
}

} // namespace

// Each cache has its own budget and its own measure of a value, so loading many sounds cannot push
// pictures out.
PanoramaEngine::PanoramaEngine()
    : m_pictureFiles(kPictureCacheBytes, PictureBytes), m_soundFiles(kSoundCacheBytes, WaveBytes),
      m_interpreter(*this) {}

PanoramaEngine::~PanoramaEngine() {
    // Shutdown comes first, so the log file is still open while it runs.
    Shutdown();
    if (m_log)
        fclose(m_log);
}

int PanoramaEngine::Init(HINSTANCE instance, int developerMode, int renderer) {
    // Refused before the options are read again, so a second call leaves the log, the trace and
    // the window as they are. Shutdown clears the flag, after which Init works again.
    if (m_initialised) {
        WriteLog("Init: the engine is already initialised");
        m_trace.Call("Init", -1, developerMode, renderer);
        return -1;
    }
    m_developer = developerMode != 0;
    m_options = EngineOptions::FromEnvironment();
    // Shutdown leaves the log open, so an Init that follows it closes the old file here. Mode "w"
    // then starts the new one empty.
    if (m_log)
        fclose(m_log);
    m_log = m_options.logFile.empty() ? nullptr : fopen(m_options.logFile.c_str(), "w");
    if (!m_options.traceFile.empty() && !m_trace.Open(m_options.traceFile, &m_frame))
        WriteLog("cannot write the trace file " + m_options.traceFile);
    if (!m_log)
        WriteLog("cannot write the log file " + m_options.logFile);
    if (!m_options.inputFile.empty()) {
        std::vector<std::string> problems;
        std::string error;
        // An unreadable input file does not stop Init. The problems collected on the way are
        // logged whether or not the load succeeded.
        if (!m_input.Load(m_options.inputFile, problems, error))
            WriteLog("cannot read the input file " + m_options.inputFile + ": " + error);
        for (const std::string& problem : problems)
            WriteLog(problem);
    }
    // Headless wins when both options are set; full screen is what remains when neither is.
    const MainWindow::Mode mode = m_options.headless   ? MainWindow::Hidden
                                  : m_options.windowed ? MainWindow::Windowed
                                                       : MainWindow::FullScreen;
    std::string error;
    int result = 0;
    // The engine passes itself as the window's owner, which reaches WindowProc as the creation
    // parameter.
    if (!m_window.Create(instance, WindowProc, this, mode, error)) {
        // Without a window no run can ever end: the game could only spin.
        WriteLog("! cannot open the main window: " + error);
        result = -1;
    } else {
        // Set only once the window exists, so after a failed Init the game may call Init again.
        m_initialised = true;
        m_lastFrameEnd = Now();
    }
    m_trace.Call("Init", result, developerMode, renderer);
    return result;
}

void PanoramaEngine::Shutdown() {
    // Kept before the flag is cleared below. The destructor calls Shutdown as well, and only a
    // call that closes an initialised engine is traced.
    const bool wasOpen = m_initialised;
    m_sounds.StopAll();
    m_music.StopAll();
    m_window.Destroy();
    ClearDisplay();
    m_pictureFiles.Clear();
    m_soundFiles.Clear();
    m_initialised = false;
    if (wasOpen)
        m_trace.CallVoid("Shutdown");
}

void PanoramaEngine::SetCommandTable(const ScriptCommand* table) {
    // Only the pointer is stored, so the table must stay valid for as long as the engine may use
    // it. The trace shows 1 or 0 instead of the address, which could differ from run to run.
    m_gameCommands = table;
    m_trace.CallVoid("SetCommandTable", table ? 1 : 0);
}

void PanoramaEngine::SetFrameBeginHook(FrameBeginHook hook) {
    m_frameBegin = hook;
    m_trace.CallVoid("SetFrameBeginHook", hook ? 1 : 0);
}

void PanoramaEngine::SetFrameEndHook(FrameEndHook hook) {
    m_frameEnd = hook;
    m_trace.CallVoid("SetFrameEndHook", hook ? 1 : 0);
}

uint32_t PanoramaEngine::GetTicks() {
    const uint32_t ticks = Now();
    m_trace.Call("GetTicks", ticks);
    return ticks;
}

float PanoramaEngine::TicksToSeconds(uint32_t ticks) {
    // Ticks are milliseconds: 1500 gives 1.5.
    const float seconds = ticks / 1000.0f;
    m_trace.Call("TicksToSeconds", seconds, ticks);
    return seconds;
}

HWND PanoramaEngine::GetMainWindow() {
    HWND window = m_window.Handle();
    // Traced as present or not, since the handle's value would differ between runs.
    m_trace.Call("GetMainWindow", window ? 1 : 0);
    return window;
}

void PanoramaEngine::GetMouseState(int16_t* x, int16_t* y, uint32_t* buttons) {
    // Each pointer may be null when the caller does not want that value. The trace line is built
    // from the engine's own members, so it is complete either way.
    if (x)
        *x = static_cast<int16_t>(m_mouseX);
    if (y)
        *y = static_cast<int16_t>(m_mouseY);
    if (buttons)
        *buttons = m_buttons;
    m_trace.Call("GetMouseState", TraceWriter::Raw{std::to_string(m_mouseX) + " " + std::to_string(m_mouseY) + " " +
                                                   std::to_string(m_buttons)});
}

void PanoramaEngine::SetCursorMode(int mode) {
    m_cursorMode = mode;
    m_trace.CallVoid("SetCursorMode", mode);
}

void PanoramaEngine::SetFilterMode(int mode) {
    // The stored mode is limited to 0..2, while the trace shows the number the game passed: 5 is
    // kept as 2 and traced as 5.
    m_filterMode = mode < 0 ? 0 : (mode > 2 ? 2 : mode);
    m_trace.CallVoid("SetFilterMode", mode);
}

void PanoramaEngine::SetViewClip(float yaw, float pitch) {
    m_view.SetClip(yaw, pitch);
    m_trace.CallVoid("SetViewClip", yaw, pitch);
}

void PanoramaEngine::GetView(float* yaw, float* pitch, float* fov) {
    const View& v = m_view.Get();
    // The view is kept in degrees and handed out in radians, so a yaw of 90 comes out as about
    // 1.5708. All three are worked out first, so the trace has them even when a pointer is null.
    const float out[3] = {v.yaw * kRadiansPerDegree, v.pitch * kRadiansPerDegree, v.fov * kRadiansPerDegree};
    if (yaw)
        *yaw = out[0];
    if (pitch)
        *pitch = out[1];
    if (fov)
        *fov = out[2];
    m_trace.Call("GetView", TraceWriter::Raw{TraceWriter::Text(out[0]) + " " + TraceWriter::Text(out[1]) + " " +
                                             TraceWriter::Text(out[2])});
}

void PanoramaEngine::SetView(float yaw, float pitch, float fov) {
    View v;
    // The reverse of GetView: radians from the game become the degrees that View holds. The trace
    // below keeps the radians as passed.
    v.yaw = yaw * kDegreesPerRadian;
    v.pitch = pitch * kDegreesPerRadian;
    v.fov = fov * kDegreesPerRadian;
    ChangeView(v);
    m_trace.CallVoid("SetView", yaw, pitch, fov);
}

bool PanoramaEngine::LoadCursorImage(int slot, const char* file) {
    // The null test must come first, since building a std::string from a null pointer is
    // undefined.
    const bool ok = file && PutCursorImage(slot, file);
    m_trace.Call("LoadCursorImage", ok, slot, file);
    return ok;
}

void PanoramaEngine::SelectCursor(int which, int slot) {
    // The game gets no result from this call or from SetCursorHotSpot; a refused slot shows only
    // in the log.
    PickCursor(which, slot);
    m_trace.CallVoid("SelectCursor", which, slot);
}

void PanoramaEngine::SetCursorHotSpot(int slot, int x, int y) {
    PutCursorHotSpot(slot, x, y);
    m_trace.CallVoid("SetCursorHotSpot", slot, x, y);
}

bool PanoramaEngine::LoadSprite(const char* name, const char* file, int frame, int hotX, int hotY) {
    const bool ok = name && file && PutSprite(name, file, frame, hotX, hotY);
    m_trace.Call("LoadSprite", ok, name, file, frame, hotX, hotY);
    return ok;
}

bool PanoramaEngine::SetScreenSprite(int channel, const char* name, float x, float y, int first, int last, int loop,
                                     float fps) {
    // A null name is passed on unchecked because it has a meaning here: it clears the channel.
    const bool ok = ShowScreenSprite(channel, name, x, y, first, last, loop, fps);
    m_trace.Call("SetScreenSprite", ok, channel, name, x, y, first, last, loop, fps);
    return ok;
}

bool PanoramaEngine::SetWarpSprite(int channel, const char* name, float yaw, float pitch, int first, int last,
                                   int loop, float fps) {
    const bool ok = ShowWarpSprite(channel, name, yaw, pitch, first, last, loop, fps);
    m_trace.Call("SetWarpSprite", ok, channel, name, yaw, pitch, first, last, loop, fps);
    return ok;
}

bool PanoramaEngine::SetCursorSprite(const char* name, float x, float y, int first, int last, int loop, float fps) {
    // Starts as true because a null name, a plain request to hide, is a success. An unknown name
    // hides the sprite as well but returns false.
    bool ok = true;
    if (!name) {
        m_cursorSprite.Hide();
    } else if (!SpriteKnown("SetCursorSprite", name)) {
        m_cursorSprite.Hide();
        ok = false;
    } else {
        m_cursorSprite.Show(name, x, y, first, last, loop, fps, Now());
    }
    m_trace.Call("SetCursorSprite", ok, name, x, y, first, last, loop, fps);
    return ok;
}

bool PanoramaEngine::PlaySoundFile(const char* file, float volume, int plays, bool positional, float yaw,
                                   float pitch) {
    // Only file, volume and plays reach the sound; positional, yaw and pitch are just traced. A
    // sound that starts writes its "sound play" line before the line of this call.
    const bool ok = file && StartSound(file, volume, plays);
    m_trace.Call("PlaySoundFile", ok, file, volume, plays, positional, yaw, pitch);
    return ok;
}

void PanoramaEngine::StopSound(const char* file) {
    // Whether anything was stopped is not reported to the game; the trace shows it by a "sound
    // stop" line ahead of this call's line.
    if (file)
        StopVoice(file);
    m_trace.CallVoid("StopSound", file);
}

void PanoramaEngine::StopAllSounds() {
    // Writes one stop line for each file the board reports as stopped, then the line of the call
    // itself.
    for (const std::string& file : m_sounds.StopAll())
        m_trace.Line("sound stop " + TraceWriter::Text(file));
    m_trace.CallVoid("StopAllSounds");
}

bool PanoramaEngine::PlayMusic(const char* file, float volume, int plays, bool positional, float yaw, float pitch) {
    // When music is already playing, the trace reads "music stop", "music play", then PlayMusic.
    // As with sounds, the positional arguments are only traced.
    const bool ok = file && StartMusic(file, volume, plays);
    m_trace.Call("PlayMusic", ok, file, volume, plays, positional, yaw, pitch);
    return ok;
}

void PanoramaEngine::StopMusic() {
    StopMusicVoice();
    m_trace.CallVoid("StopMusic");
}

int PanoramaEngine::PlayMovie(const char* file, int audioTrack, int repeats) {
    // A null file gives -1 without reaching ShowMovie.
    const int result = file ? ShowMovie(file, audioTrack, repeats) : -1;
    m_trace.Call("PlayMovie", result, file, audioTrack, repeats);
    return result;
}

void PanoramaEngine::PlayAnimBloc(const char* block, const char* variable, float value, float fps) {
    // A null variable is passed on as an empty name, while a null block starts nothing and is only
    // traced.
    if (block)
        StartAnim(block, variable ? variable : "", value, fps);
    m_trace.CallVoid("PlayAnimBloc", block, variable, value, fps);
}

void PanoramaEngine::Log(const char* format, ...) {
    // Longer text is cut to 2047 characters, as vsnprintf keeps room for the ending zero. With a
    // null format the line stays empty but is still traced and logged.
    char line[2048] = "";
    if (format) {
        va_list args;
        va_start(args, format);
        vsnprintf(line, sizeof line, format, args);
        va_end(args);
    }
    // Traced before it is written, so the trace holds the call whatever WriteLog does with the
    // line.
    m_trace.CallVoid("Log", line);
    WriteLog(line);
}

int PanoramaEngine::RunScript(const char* folder, const char* script) {
    // The result is part of the trace line, so that line can only follow StartRun's return.
    const int result = StartRun(folder, script);
    m_trace.Call("RunScript", result, folder, script);
    return result;
}

void PanoramaEngine::EndScript() {
    RequestEnd();
    m_trace.CallVoid("EndScript");
}

bool PanoramaEngine::GetVariable(const char* name, float* value) {
    // Read into a local, so *value is left alone when the variable is not found. With a null value
    // pointer the call just tells whether the name can be read.
    float v = 0;
    const bool ok = name && ReadVariable(name, &v);
    if (ok && value)
        *value = v;
    // On success the trace carries the value too, such as "true" followed by the number; on
    // failure it has only false.
    if (ok)
        m_trace.Call("GetVariable", TraceWriter::Raw{"true " + TraceWriter::Text(v)}, name);
    else
        m_trace.Call("GetVariable", false, name);
    return ok;
}

bool PanoramaEngine::SetVariable(const char* name, float value) {
    // A null name fails here without reaching WriteVariable, and the failed call is still traced.
    const bool ok = name && WriteVariable(name, value);
    m_trace.Call("SetVariable", ok, name, value);
    return ok;
}

bool PanoramaEngine::GotoWarp(const char* name) {
    const bool ok = name && EnterWarp(name);
    m_trace.Call("GotoWarp", ok, name);
    return ok;
}

bool PanoramaEngine::GoBack() {
    const bool ok = ReturnToPreviousWarp();
    m_trace.Call("GoBack", ok);
    return ok;
}

int PanoramaEngine::FireEvent(int zone, int event) {
    // Stays -1 for an event other than 2, which is logged, and for a zone that RunZone refuses; 0
    // is returned only when the zone ran.
    int result = -1;
    if (event == 2)
        result = RunZone(zone) ? 0 : -1;
    else
        WriteLog("FireEvent: no event " + std::to_string(event));
    m_trace.Call("FireEvent", result, zone, event);
    return result;
}
