// Runs script blocks line by line: conditions, waits and animations here,
// every other command through the engine's table and then the game's.
#pragma once

#include "ScriptRun.h"

class PanoramaEngine;

class ScriptInterpreter {
public:
    // Blocks started inside one another beyond this are refused.
    static const int kMaxDepth = 32;
    // Block runs (starts and resumptions) a frame may take; beyond it a new
    // block is refused and a held one waits for the next frame.
    static const int kMaxBlocksPerFrame = 4096;
    // Animations that may play at once; a further one is refused.
    static const int kMaxAnimations = 256;
    // Blocks that may wait (WAIT) at once; a further one ends at its WAIT.
    static const int kMaxWaitingBlocks = 256;

    explicit ScriptInterpreter(PanoramaEngine& engine) : m_engine(engine) {}

    // Starts a frame's work: its block runs and its limit reports begin anew.
    void BeginFrame(ScriptRun& run);
    // Runs block at once; a WAIT keeps the rest of it for later frames. Once
    // the run's end is requested no block starts and none goes on.
    void RunBlock(ScriptRun& run, const ScriptBlock& block);
    // Starts an animation block: one command line a frame at fps, then the
    // variable (when not empty) is set to value.
    void StartAnim(ScriptRun& run, const ScriptBlock& block, const std::string& variable, float value, float fps);
    // Goes on with the waiting blocks and the animations whose time has come.
    void Resume(ScriptRun& run);

private:
    enum Limit { kDepthLimit, kFrameLimit, kAnimationLimit, kWaitingLimit };

    // Runs a new task as far as it goes now and keeps it when it must go on
    // later; true when it was kept.
    bool Launch(ScriptRun& run, Task& task);
    // Takes one block run of the frame; false (reported) when the frame has none left.
    bool TakeBlockRun(ScriptRun& run);
    // Logs that a limit refused work, once a frame for each limit.
    void Report(ScriptRun& run, Limit limit);
    // Runs task on as far as its time allows; true when it has finished or the run ends.
    bool Step(ScriptRun& run, Task& task);
    bool Test(const ScriptLine& line);

    PanoramaEngine& m_engine;
};
