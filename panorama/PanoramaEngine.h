// The stand-in panorama engine: the Engine that the game calls, and the
// operations its script commands use. The public Engine operations are traced
// as calls; the operations below them are what the engine's own script
// commands use, traced only as script events.
#pragma once

#include "Canvas.h"
#include "CursorSet.h"
#include "Engine.h"
#include "EngineOptions.h"
#include "FileCache.h"
#include "MainWindow.h"
#include "PanoramaView.h"
#include "Placement.h"
#include "ScriptInterpreter.h"
#include "ScriptRun.h"
#include "SoundBoard.h"
#include "SpriteBank.h"
#include "TimedInput.h"
#include "TraceWriter.h"

#include <stdio.h>

#include <memory>
#include <string>
#include <vector>

class PanoramaEngine : public Engine {
public:
    static const int kChannels = 127;    // screen and warp sprite channels 0..126
    static const uint32_t kFrameMs = 40; // 25 frames a second
    // Decoded pictures and sounds kept for use again, at most so many bytes of each.
    static const size_t kPictureCacheBytes = 128u << 20;
    static const size_t kSoundCacheBytes = 64u << 20;

    PanoramaEngine();
    ~PanoramaEngine() override;

    int Init(HINSTANCE instance, int developerMode, int renderer) override;
    void Shutdown() override;
    void SetCommandTable(const ScriptCommand* table) override;
    void SetFrameBeginHook(FrameBeginHook hook) override;
    void SetFrameEndHook(FrameEndHook hook) override;
    uint32_t GetTicks() override;
    float TicksToSeconds(uint32_t ticks) override;
    HWND GetMainWindow() override;
    void GetMouseState(int16_t* x, int16_t* y, uint32_t* buttons) override;
    void SetCursorMode(int mode) override;
    void SetFilterMode(int mode) override;
    void SetViewClip(float yaw, float pitch) override;
    void GetView(float* yaw, float* pitch, float* fov) override;
    void SetView(float yaw, float pitch, float fov) override;
    bool LoadCursorImage(int slot, const char* file) override;
    void SelectCursor(int which, int slot) override;
    void SetCursorHotSpot(int slot, int x, int y) override;
    bool LoadSprite(const char* name, const char* file, int frame, int hotX, int hotY) override;
    bool SetScreenSprite(int channel, const char* name, float x, float y, int first, int last, int loop,
                         float fps) override;
    bool SetWarpSprite(int channel, const char* name, float yaw, float pitch, int first, int last, int loop,
                       float fps) override;
    bool SetCursorSprite(const char* name, float x, float y, int first, int last, int loop, float fps) override;
    bool PlaySoundFile(const char* file, float volume, int plays, bool positional, float yaw,
                       float pitch) override;
    void StopSound(const char* file) override;
    void StopAllSounds() override;
    bool PlayMusic(const char* file, float volume, int plays, bool positional, float yaw, float pitch) override;
    void StopMusic() override;
    int PlayMovie(const char* file, int audioTrack, int repeats) override;
    void PlayAnimBloc(const char* block, const char* variable, float value, float fps) override;
    void Log(const char* format, ...) override;
    int RunScript(const char* folder, const char* script) override;
    void EndScript() override;
    bool GetVariable(const char* name, float* value) override;
    bool SetVariable(const char* name, float value) override;
    bool GotoWarp(const char* name) override;
    bool GoBack() override;
    int FireEvent(int zone, int event) override;

    // --- Operations of the script commands ---

    // The engine's clock in milliseconds: 40 a frame when headless.
    uint32_t Now() const;
    // A word as a number: the value of the running script's variable of that
    // name, else the word read as a number (0 when it is none).
    float Value(const std::string& word) const;
    // A declared variable of the running script; false for any other name.
    bool ReadVariable(const std::string& name, float* value) const;
    bool WriteVariable(const std::string& name, float value);
    // Enters a warp of the running script and runs its entry block. An
    // unknown name is a fatal ("!") log line.
    bool EnterWarp(const std::string& name);
    // Back to the warp before and its view; false when there is none.
    bool ReturnToPreviousWarp();
    // Runs the click block of zone number at once; false when there is none.
    bool RunZone(int number);
    // Ends the run at the end of this frame.
    void RequestEnd();
    // SetView.
    void ChangeView(const View& view);
    // A file named in the running script, taken from the script's folder when relative.
    std::string ScriptPath(const std::string& file) const;
    // Runs one command line: the engine's command, else the game's. 1 ends the block.
    int RunCommand(const ScriptLine& line);

    // The operations below do what the Engine operation of the same meaning
    // does, logging what they cannot do.

    // LoadSprite.
    bool PutSprite(const std::string& name, const std::string& file, int frame, int hotX, int hotY);
    // SetScreenSprite.
    bool ShowScreenSprite(int channel, const char* name, float x, float y, int first, int last, int loop, float fps);
    // SetWarpSprite; yaw and pitch in radians.
    bool ShowWarpSprite(int channel, const char* name, float yaw, float pitch, int first, int last, int loop,
                        float fps);
    // LoadCursorImage.
    bool PutCursorImage(int slot, const std::string& file);
    // SetCursorHotSpot; false for a bad slot.
    bool PutCursorHotSpot(int slot, int x, int y);
    // SelectCursor; false for a bad which or slot.
    bool PickCursor(int which, int slot);
    // PlaySoundFile.
    bool StartSound(const std::string& file, float volume, int plays);
    // StopSound; false when the file's voice was not playing.
    bool StopVoice(const std::string& file);
    // PlayMusic.
    bool StartMusic(const std::string& file, float volume, int plays);
    // StopMusic.
    void StopMusicVoice();
    // Plays a movie file, blocking; 0 at its end, 1 when stopped, -1 when it cannot be read.
    int ShowMovie(const std::string& file, int audioTrack, int repeats);
    // PlayAnimBloc.
    void StartAnim(const std::string& block, const std::string& variable, float value, float fps);
    // Writes a log line; a line that begins with "!" ends the process with
    // exit code 3 unless in developer mode, after an error box with the line
    // unless headless.
    void WriteLog(const std::string& line);

private:
    // Shows the fatal line in a box (unless headless) and ends the process with exit code 3.
    [[noreturn]] void EndWithError(const std::string& line);
    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    void TrackMouse(LPARAM lParam, WPARAM wParam);

    // One frame's opening: counts it, advances the headless clock, starts the
    // run's frame limits anew, posts the timed input due and pumps the
    // messages. False when the window is gone.
    bool BeginFrame();
    // One frame's close: shows the frame, writes due snapshots, closes the
    // window after the last allowed frame, forgets ended sounds, keeps the pace.
    void EndFrame();
    void PumpMessages();
    // Player input of a frame: zone clicks and the turning at the edges.
    void HandleInput();
    void DrawFrame();
    void DrawPlacement(const Placement& placement, float x, float y, uint32_t now);
    // The zone of the current warp under frame pixel (x, y), or null.
    const Zone* ZoneAt(int x, int y) const;
    // Frees what a run leaves: sprites, cursor images, channels, the run itself.
    void EndRun();
    // Frees every sprite and cursor image and empties every channel.
    void ClearDisplay();
    // Traces "block <label>" and runs block, unless the run is ending.
    void StartBlock(const std::string& label, const ScriptBlock& block);
    int StartRun(const char* folder, const char* script);
    // A picture file, kept for use again; one that cannot be read is logged as what and gives null.
    std::shared_ptr<const Picture> ReadPicture(const std::string& file, const char* what);
    // A WAV file, kept for use again; a missing or unplayable one is logged and gives null.
    std::shared_ptr<const Wave> ReadWave(const std::string& file);
    // Plays a wave read from file on board; traces "<kind> play".
    bool StartOn(SoundBoard& board, const char* kind, const std::string& file, const Wave& wave, float volume,
                 int plays);
    const Picture* WarpPicture(int warp);
    bool ChannelOk(int channel, const char* operation);
    // Whether the sprite is loaded; logs the operation and the name when not.
    bool SpriteKnown(const char* operation, const char* name);

    EngineOptions m_options;
    bool m_initialised = false;
    bool m_developer = false;
    FILE* m_log = nullptr;
    TraceWriter m_trace;
    MainWindow m_window;
    TimedInput m_input;
    bool m_closePosted = false;

    const ScriptCommand* m_gameCommands = nullptr;
    FrameBeginHook m_frameBegin = nullptr;
    FrameEndHook m_frameEnd = nullptr;

    uint32_t m_frame = 0;          // frames begun since Init, over all runs
    uint32_t m_virtualTicks = 0;   // the headless clock
    uint32_t m_lastFrameEnd = 0;   // for the pace of a visible window

    int m_mouseX = kFrameWidth / 2, m_mouseY = kFrameHeight / 2;
    uint32_t m_buttons = 0;
    struct Click {
        int x, y;
    };
    std::vector<Click> m_clicks;   // left presses that reached the engine, for the next frame
    bool m_skipMovie = false;      // ESC or SPACE arrived

    int m_cursorMode = 2;
    int m_filterMode = 1;
    PanoramaView m_view;
    Canvas m_canvas;
    SpriteBank m_sprites;
    CursorSet m_cursors;
    Placement m_screen[kChannels];
    Placement m_cursorSprite;
    SoundBoard m_sounds;
    SoundBoard m_music;
    FileCache<Picture> m_pictureFiles;
    FileCache<Wave> m_soundFiles;
    bool m_silenceLogged = false;  // the missing wave output was reported

    std::unique_ptr<ScriptRun> m_run;
    ScriptInterpreter m_interpreter;
};
