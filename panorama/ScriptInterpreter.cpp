#include "ScriptInterpreter.h"

#include "PanoramaEngine.h"
#include "ScriptWords.h"

#include <math.h>

void ScriptInterpreter::RunBlock(ScriptRun& run, const ScriptBlock& block) {
    if (run.endRequested)
        return;
    Task task;
    task.block = &block;
    Launch(run, task);
}

void ScriptInterpreter::Launch(ScriptRun& run, Task& task) {
    // A block that calls or plays itself would otherwise recurse until the
    // stack runs out.
    if (run.depth >= kMaxDepth) {
        m_engine.WriteLog("blocks nest deeper than " + std::to_string(kMaxDepth) + "; block skipped");
        return;
    }
    ++run.depth;
    const bool finished = Step(run, task);
    --run.depth;
    if (!finished)
        run.tasks.push_back(task);
}

void ScriptInterpreter::StartAnim(ScriptRun& run, const ScriptBlock& block, const std::string& variable,
                                  float value, float fps) {
    Task task;
    task.block = &block;
    task.anim = true;
    task.fps = fps > 0 ? fps : 25.0f;
    task.startTick = m_engine.Now();
    task.endVariable = variable;
    task.endValue = value;
    Launch(run, task);
}

void ScriptInterpreter::Resume(ScriptRun& run) {
    // Blocks run now may start new tasks; those join after the ones kept.
    std::vector<Task> current;
    current.swap(run.tasks);
    std::vector<Task> kept;
    for (Task& task : current) {
        if (run.endRequested)
            break;
        ++run.depth;
        const bool finished = Step(run, task);
        --run.depth;
        if (!finished)
            kept.push_back(task);
    }
    kept.insert(kept.end(), run.tasks.begin(), run.tasks.end());
    run.tasks.swap(kept);
}

bool ScriptInterpreter::Step(ScriptRun& run, Task& task) {
    const std::vector<ScriptLine>& lines = task.block->lines;
    while (task.pc < lines.size()) {
        // EndScript from any command, however deep, stops the block here.
        if (run.endRequested)
            return true;
        const uint32_t now = m_engine.Now();
        if (task.waiting) {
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
            const double due = task.startTick + task.linesRun * 1000.0 / task.fps;
            if (now < due)
                return false;
            ++task.linesRun;
        }
        ++task.pc;
        if (word == "WAIT") {
            const float seconds = line.words.size() > 1 ? m_engine.Value(line.words[1]) : 0.0f;
            task.waiting = true;
            task.resumeAt = now + static_cast<uint32_t>(lround(fmax(seconds, 0.0f) * 1000.0));
            continue;
        }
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
