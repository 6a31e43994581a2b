/*
 * Runs script blocks as tasks that can stop in the middle and go on in a later frame. RunBlock and
 * StartAnim both go through Launch, which steps a new task at once and stores it in run.tasks if
 * it has not finished; Resume steps the stored ones again. Step is the loop over the lines that
 * both share. The counters in ScriptRun hold nesting, block runs and stored tasks within the
 * limits, and BeginFrame must come before a frame's work to reset those that count by the frame.
 */
#include "ScriptInterpreter.h"

#include "PanoramaEngine.h"
#include "ScriptWords.h"

#include <math.h>

void ScriptInterpreter::BeginFrame(ScriptRun& run) {
    run.blocksThisFrame = 0;
    run.limitsLogged = 0;
}

void ScriptInterpreter::RunBlock(ScriptRun& run, const ScriptBlock& block) {
    if (run.endRequested)
        return;
    Task task;
    task.block = &block;
    Launch(run, task);
}

bool ScriptInterpreter::Launch(ScriptRun& run, Task& task) {
    // A block that calls or plays itself would otherwise recurse until the
    // stack runs out.
    if (run.depth >= kMaxDepth) {
        Report(run, kDepthLimit);
        return false;
    }
    // One that does so twice would still need 2^32 runs for one frame.
    if (!TakeBlockRun(run))
        return false;
    ++run.depth;
    const bool finished = Step(run, task);
    --run.depth;
    if (finished)
        return false;
    // Animations were already counted in StartAnim, so only blocks held by a WAIT count here. At
    // the limit the task is dropped, and the rest of its block never runs.
    if (!task.anim) {
        if (run.waiting >= kMaxWaitingBlocks) {
            Report(run, kWaitingLimit);
            return false;
        }
        ++run.waiting;
    }
    run.tasks.push_back(task);
    return true;
}

bool ScriptInterpreter::TakeBlockRun(ScriptRun& run) {
    if (run.blocksThisFrame >= kMaxBlocksPerFrame) {
        Report(run, kFrameLimit);
        return false;
    }
    ++run.blocksThisFrame;
    return true;
}

void ScriptInterpreter::Report(ScriptRun& run, Limit limit) {
    // Each limit has its own bit, so kAnimationLimit, the third, uses 4; a set bit keeps the log
    // to one line a frame.
    const unsigned bit = 1u << limit;
    if (run.limitsLogged & bit)
        return;
    run.limitsLogged |= bit;
    switch (limit) {
    case kDepthLimit:
        m_engine.WriteLog("blocks nest deeper than " + std::to_string(kMaxDepth) +
                          "; the deeper ones are skipped this frame");
        break;
    case kFrameLimit:
        m_engine.WriteLog("more than " + std::to_string(kMaxBlocksPerFrame) +
                          " block runs in one frame; the rest are skipped this frame");
        break;
    case kAnimationLimit:
        m_engine.WriteLog("more than " + std::to_string(kMaxAnimations) +
                          " animations at once; new ones are skipped this frame");
        break;
    case kWaitingLimit:
        m_engine.WriteLog("more than " + std::to_string(kMaxWaitingBlocks) +
                          " blocks wait at once; new ones end at their WAIT this frame");
        break;
    }
}

void ScriptInterpreter::StartAnim(ScriptRun& run, const ScriptBlock& block, const std::string& variable,
                                  float value, float fps) {
    // Counted from the start, so that the animations it starts at once count too.
    if (run.animations >= kMaxAnimations) {
        Report(run, kAnimationLimit);
        return;
    }
    Task task;
    task.block = &block;
    task.anim = true;
    // Step divides by fps, so it must be above 0.
    task.fps = fps > 0 ? fps : 25.0f;
    task.startTick = m_engine.Now();
    task.endVariable = variable;
    task.endValue = value;
    ++run.animations;
    // False means that the animation has finished or was refused; either way nothing is stored,
    // and the count is taken back.
    if (!Launch(run, task))
        --run.animations;
}

void ScriptInterpreter::Resume(ScriptRun& run) {
    // Blocks run now may start new tasks; those join after the ones kept.
    std::vector<Task> current;
    // Step may reach Launch, which appends to run.tasks. Walking a separate vector keeps the
    // references to tasks valid.
    current.swap(run.tasks);
    std::vector<Task> kept;
    for (Task& task : current) {
        if (run.endRequested)
            break;
        // Past the frame's block runs a task keeps its place for the next frame.
        if (!TakeBlockRun(run)) {
            kept.push_back(task);
            continue;
        }
        ++run.depth;
        const bool finished = Step(run, task);
        --run.depth;
        if (!finished)
            kept.push_back(task);
        else if (task.anim)
            --run.animations;
        else
            --run.waiting;
    }
    kept.insert(kept.end(), run.tasks.begin(), run.tasks.end());
    run.tasks.swap(kept);
}

// Jumps lead only forward, so one call passes each line at most once. Condition lines cost an
// animation no time; they are handled before the check of its due time.
bool ScriptInterpreter::Step(ScriptRun& run, Task& task) {
    const std::vector<ScriptLine>& lines = task.block->lines;
    while (task.pc < lines.size()) {
        // EndScript from any command, however deep, stops the block here.
        if (run.endRequested)
            return true;
        const uint32_t now = m_engine.Now();
        if (task.waiting) {
            // The signed difference stays right when the tick count wraps: with now at 0xFFFFFFF0
            // and resumeAt at 0x10 it is -32, so the task still waits.
            if (static_cast<int32_t>(now - task.resumeAt) < 0)
                return false;
            task.waiting = false;
        }
        const ScriptLine& line = lines[task.pc];
        const std::string word = UpperCase(line.words[0]);
        if (word == "IF") {
            task.pc = Test(line) ? task.pc + 1 : line.jump;
            continue;
        }
        if (word == "ELSE") {
            task.pc = line.jump;
            continue;
        }
        if (word == "ENDIF") {
            ++task.pc;
            continue;
        }
        if (task.anim) {
            // At 25 fps the first line is due at startTick, the second 40 ms later, the third
            // after 80 ms. Counting from the start keeps late frames from adding up, and after a
            // long frame several lines run in one call.
            const double due = task.startTick + task.linesRun * 1000.0 / task.fps;
            if (now < due)
                return false;
            ++task.linesRun;
        }
        // Moved on before the command runs, so that a task held by WAIT resumes at the line after
        // it.
        ++task.pc;
        if (word == "WAIT") {
            const float seconds = line.words.size() > 1 ? m_engine.Value(line.words[1]) : 0.0f;
            task.waiting = true;
            task.resumeAt = now + static_cast<uint32_t>(lround(fmax(seconds, 0.0f) * 1000.0));
            continue;
        }
        // A result of 1 ends the block early; an animation still sets its end variable below.
        if (m_engine.RunCommand(line) == 1)
            break;
    }
    if (task.anim && !task.endVariable.empty() && !run.endRequested)
        m_engine.WriteVariable(task.endVariable, task.endValue);
    return true;
}

bool ScriptInterpreter::Test(const ScriptLine& line) {
    const float a = m_engine.Value(line.words[1]);
    const float b = m_engine.Value(line.words[3]);
    const std::string& op = line.words[2];
    if (op == "==")
        return a == b;
    if (op == "!=")
        return a != b;
    if (op == "<")
        return a < b;
    if (op == ">")
        return a > b;
    if (op == "<=")
        return a <= b;
    return a >= b;
}
