// The panorama engine as the game calls it.
//
// One Engine exists per process and every operation is called on the main
// thread. CreateEngine makes it, Init opens its window, Shutdown closes it and
// DestroyEngine frees it. The frame is 640x480 pixels; floats are 32-bit.
#pragma once

#include <windows.h>
#include <stdint.h>

class Engine;

// A game script command: word 0 of words is the command itself and counts in
// count. The engine frees the words when the handler returns, so a handler
// copies whatever it keeps. Returning 1 ends the running script block; 0 goes on.
typedef int (*CommandHandler)(Engine* engine, int line, int count, char** words);

// One row of a command table; a table ends with a row whose word is null.
struct ScriptCommand {
    const char* word;
    CommandHandler handler;
};

// Called first in every frame of a script run.
typedef int (*FrameBeginHook)(Engine* engine);
// Called after every frame has been drawn; the three values carry nothing.
typedef int (*FrameEndHook)(Engine* engine, int unused1, int unused2, int unused3);

class Engine {
public:
    virtual ~Engine() {}

    // Opens the 640x480 main window. developerMode 0 makes "!" log lines fatal;
    // renderer 0 is the software renderer. Returns 0 on success.
    virtual int Init(HINSTANCE instance, int developerMode, int renderer) = 0;
    // Closes the window and releases sounds, sprites and cursors.
    virtual void Shutdown() = 0;

    // The game's command table, searched after the engine's own commands.
    virtual void SetCommandTable(const ScriptCommand* table) = 0;
    // Sets the hook called first in every frame of a run; null for none.
    virtual void SetFrameBeginHook(FrameBeginHook hook) = 0;
    // Sets the hook called after every frame of a run has been drawn; null for none.
    virtual void SetFrameEndHook(FrameEndHook hook) = 0;

    // A tick counter; only differences between two readings mean anything.
    virtual uint32_t GetTicks() = 0;
    // The length of a tick difference in seconds.
    virtual float TicksToSeconds(uint32_t ticks) = 0;

    // The engine's main window (valid after Init).
    virtual HWND GetMainWindow() = 0;
    // The cursor position in frame pixels and the buttons held (bit 0 left, bit 1 right).
    virtual void GetMouseState(int16_t* x, int16_t* y, uint32_t* buttons) = 0;
    // 1: the cursor stands still; 2: the view turns when the cursor nears an edge.
    virtual void SetCursorMode(int mode) = 0;
    // Picture filtering, 0 to 2.
    virtual void SetFilterMode(int mode) = 0;

    // Limits of the view: the yaw range and the pitch limit, in degrees.
    virtual void SetViewClip(float yaw, float pitch) = 0;
    // The view's yaw, pitch and horizontal field of view, in radians; null pointers are skipped.
    virtual void GetView(float* yaw, float* pitch, float* fov) = 0;
    // Sets the view in radians, kept within the view clip and a field of view of 1 to 179 degrees.
    virtual void SetView(float yaw, float pitch, float fov) = 0;

    // Loads a TGA into cursor slot 0..63. Returns false when the file cannot be read.
    virtual bool LoadCursorImage(int slot, const char* file) = 0;
    // which 0: the cursor away from zones; 1: the cursor over a zone.
    virtual void SelectCursor(int which, int slot) = 0;
    // Sets the pixel of slot's picture that stands at the cursor position (0 0 at start).
    virtual void SetCursorHotSpot(int slot, int x, int y) = 0;

    // Loads a TGA as a named sprite. frame -1 creates or replaces the sprite;
    // 0 and up put the picture in that frame. hotX, hotY -1: placed by its centre.
    virtual bool LoadSprite(const char* name, const char* file, int frame, int hotX, int hotY) = 0;
    // Shows a sprite on screen channel 0..126 at (x, y); null clears the channel.
    // Frames run from first at fps, and on from loop after last; a negative loop
    // stands still. Low channels are drawn on top. False for a name not loaded.
    virtual bool SetScreenSprite(int channel, const char* name, float x, float y,
                                 int first, int last, int loop, float fps) = 0;
    // The same in the panorama, at yaw and pitch in radians.
    virtual bool SetWarpSprite(int channel, const char* name, float yaw, float pitch,
                               int first, int last, int loop, float fps) = 0;
    // The same attached to the cursor at an offset; null removes it.
    virtual bool SetCursorSprite(const char* name, float x, float y,
                                 int first, int last, int loop, float fps) = 0;

    // Plays a WAV at volume 0..1, plays times (0: without end). Returns false
    // when the file is missing.
    virtual bool PlaySoundFile(const char* file, float volume, int plays, bool positional,
                               float yaw, float pitch) = 0;
    // Stops the voice that plays file.
    virtual void StopSound(const char* file) = 0;
    // Stops every sound; the music plays on.
    virtual void StopAllSounds() = 0;
    // As PlaySoundFile, replacing the music that plays; a file that cannot be
    // read leaves the music playing.
    virtual bool PlayMusic(const char* file, float volume, int plays, bool positional,
                           float yaw, float pitch) = 0;
    // Stops the music.
    virtual void StopMusic() = 0;
    // Plays a movie and returns when it ends or the player presses ESC or SPACE.
    virtual int PlayMovie(const char* file, int audioTrack, int repeats) = 0;
    // Plays a named animation block of the script at fps; at its end the
    // variable (when not empty) is set to value.
    virtual void PlayAnimBloc(const char* block, const char* variable, float value, float fps) = 0;

    // Writes a line to the engine's log; a line beginning "!" is fatal unless
    // the engine runs in developer mode.
    virtual void Log(const char* format, ...) = 0;

    // Makes folder current and runs script until EndScript or the window
    // closes. Runs never nest. Returns 0 when the script ran.
    virtual int RunScript(const char* folder, const char* script) = 0;
    // Ends the run at the end of this frame, freeing its sprites and cursor
    // images; the running block stops at its next command and no block starts.
    virtual void EndScript() = 0;

    // Reads a variable of the running script by exact name; false unless the script declares it.
    virtual bool GetVariable(const char* name, float* value) = 0;
    // Sets a variable of the running script; false unless the script declares it.
    virtual bool SetVariable(const char* name, float value) = 0;

    // Enters a warp; its entry block has run when this returns.
    virtual bool GotoWarp(const char* name) = 0;
    // Returns to the previous warp and its view.
    virtual bool GoBack() = 0;
    // event 2 runs the [CLIC] block of test zone number zone at once.
    virtual int FireEvent(int zone, int event) = 0;
};

// Makes the process's one engine.
Engine* CreateEngine();
// Frees the engine after Shutdown.
void DestroyEngine(Engine* engine);
