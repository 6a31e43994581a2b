// Script runs: reading the script, its variables, warps, zones and commands.
#include "PanoramaEngine.h"

#include "EngineCommands.h"
#include "FatalBox.h"
#include "FileBytes.h"
#include "ScriptWords.h"
#include "ZoneLookup.h"

#include <stdlib.h>
#include <string.h>

// Loads a script and runs it to its end before returning: -1 when it could not start, 0 when it is
// over. A set m_run marks a run in progress for the rest of the engine.
int PanoramaEngine::StartRun(const char* folder, const char* script) {
    if (m_run) {
        // A leading "!" makes WriteLog end the program unless developer mode is on, so the -1
        // after such a line reaches the caller only in that mode.
        WriteLog("! RunScript: a script runs already; runs never nest");
        return -1;
    }
    if (!m_window.Handle()) {
        WriteLog("RunScript: the window is closed");
        return -1;
    }
    const std::string given = folder ? folder : "";
    const std::string name = script ? script : "";
    // Taken before it becomes current, so that a relative folder is not applied twice.
    const std::string dir = given.empty() ? given : FullPath(given);
    // A folder that cannot be entered is logged but does not stop the run, as the script's path is
    // resolved from the folder itself.
    if (!dir.empty() && !SetCurrentDirectoryA(dir.c_str()))
        WriteLog("RunScript: cannot enter " + dir + " (error " + std::to_string(GetLastError()) + ")");
    const std::string path = ResolvePath(dir, name);
    std::string text, error;
    Script parsed;
    if (!ReadFileText(path, text, error)) {
        WriteLog("! script " + path + " cannot be read: " + error);
        return -1;
    }
    // Parsing fills a local script, so m_run comes into being only after the whole text was
    // accepted.
    if (!ParseScript(text, parsed, error, ZoneFilesIn(FolderOf(path)))) {
        WriteLog("! script " + path + ", " + error);
        return -1;
    }
    m_run.reset(new ScriptRun());
    m_run->folder = FolderOf(path);
    m_run->file = name;
    m_run->script = std::move(parsed);
    // The run works on its own copy of the values; when a name is declared twice, the later value
    // wins.
    for (const ScriptVariable& v : m_run->script.variables)
        m_run->variables[v.name] = v.value;
    // DrawFrame indexes this by warp number, so there must be one entry for each warp before any
    // is entered.
    m_run->warpSprites.resize(m_run->script.warps.size());
    m_clicks.clear();
    m_trace.Line("run " + TraceWriter::Text(given) + " " + TraceWriter::Text(name));

    if (!m_run->script.init.lines.empty())
        StartBlock("INIT", m_run->script.init);
    // [INIT] may have gone to a warp of its own already.
    if (!m_run->endRequested && m_run->warp < 0 && !m_run->script.warps.empty() && m_window.Handle())
        EnterWarp(m_run->script.warps[0].name);
    // The end flag is tested first, so a finished run starts no further frame. Within a frame,
    // input comes before the resumed blocks and drawing after them, so their changes show at once.
    // The m_frameEnd callback runs between drawing and presenting, where it can still alter the
    // frame.
    while (!m_run->endRequested && BeginFrame()) {
        if (m_frameBegin)
            m_frameBegin(this);
        HandleInput();
        m_interpreter.Resume(*m_run);
        DrawFrame();
        if (m_frameEnd)
            m_frameEnd(this, 0, 0, 0);
        EndFrame();
    }
    EndRun();
    return 0;
}

void PanoramaEngine::EndRun() {
    // The trace needs the script's name, so it must come before m_run is reset.
    m_trace.Line("ended " + TraceWriter::Text(m_run->file));
    ClearDisplay();
    m_clicks.clear();
    m_run.reset();
}

// Screen channels and the cursor sprite belong to the engine and would outlive the run, so they
// are hidden here; warp sprites go with m_run. Cursor hot spots and choices are kept.
void PanoramaEngine::ClearDisplay() {
    m_sprites.Clear();
    m_cursors.ClearPictures();
    for (Placement& p : m_screen)
        p.Hide();
    m_cursorSprite.Hide();
}

void PanoramaEngine::StartBlock(const std::string& label, const ScriptBlock& block) {
    // Once the end is requested no new block starts. Callers must have checked that a run exists.
    if (m_run->endRequested)
        return;
    m_trace.Line("block " + label);
    m_interpreter.RunBlock(*m_run, block);
}

void PanoramaEngine::RequestEnd() {
    // Only the flag is set: the block that asked for the end still uses m_run, which EndRun frees
    // after the loop.
    if (m_run)
        m_run->endRequested = true;
}

// A declared variable wins over a number of the same spelling. A word that is neither counts as 0,
// with nothing logged.
float PanoramaEngine::Value(const std::string& word) const {
    float value = 0;
    if (ReadVariable(word, &value))
        return value;
    if (!ParseNumber(word, &value))
        value = 0;
    return value;
}

// On failure the caller's value is left untouched.
bool PanoramaEngine::ReadVariable(const std::string& name, float* value) const {
    if (!m_run)
        return false;
    auto it = m_run->variables.find(name);
    if (it == m_run->variables.end())
        return false;
    *value = it->second;
    return true;
}

bool PanoramaEngine::WriteVariable(const std::string& name, float value) {
    if (!m_run)
        return false;
    auto it = m_run->variables.find(name);
    if (it == m_run->variables.end())
        return false;
    it->second = value;
    m_trace.Line("var " + name + " = " + TraceWriter::Text(value));
    return true;
}

bool PanoramaEngine::EnterWarp(const std::string& name) {
    if (!m_run) {
        WriteLog("GotoWarp " + name + ": no script runs");
        return false;
    }
    const int index = m_run->script.FindWarp(name);
    if (index < 0) {
        WriteLog("! GotoWarp: the script declares no warp " + name);
        return false;
    }
    // The warp being left is saved with its view before either changes, so that going back
    // restores both. The first warp of a run has nothing to save.
    if (m_run->warp >= 0)
        m_run->history.push_back({m_run->warp, m_view.Get()});
    m_run->warp = index;
    // Yaw and pitch start at 0 while the field of view carries over. This happens before the entry
    // block, so a VIEW command there has the last word.
    View start = m_view.Get();
    start.yaw = 0;
    start.pitch = 0;
    m_view.Set(start);
    // The result is not needed here; the call puts the picture in the cache before the entry block
    // runs.
    WarpPicture(index);
    m_trace.Line("warp " + TraceWriter::Text(name));
    StartBlock("ENTRY " + name, m_run->script.warps[index].entry);
    return true;
}

// Going back does not run the warp's entry block again and adds nothing to the history, so
// repeated calls walk back one visit at a time: after A, B, C they give B, then A.
bool PanoramaEngine::ReturnToPreviousWarp() {
    if (!m_run || m_run->history.empty())
        return false;
    const ScriptRun::Visit visit = m_run->history.back();
    m_run->history.pop_back();
    m_run->warp = visit.warp;
    m_view.Set(visit.view);
    m_trace.Line("warp " + TraceWriter::Text(m_run->script.warps[visit.warp].name));
    return true;
}

bool PanoramaEngine::RunZone(int number) {
    if (!m_run) {
        WriteLog("zone " + std::to_string(number) + ": no script runs");
        return false;
    }
    const Zone* zone = m_run->script.FindZone(number);
    if (!zone) {
        WriteLog("the script has no zone " + std::to_string(number));
        return false;
    }
    StartBlock("CLIC " + std::to_string(number), zone->click);
    return true;
}

const Zone* PanoramaEngine::ZoneAt(int x, int y) const {
    return m_run ? ZoneUnder(m_run->script, m_run->warp, m_view, x, y) : nullptr;
}

// Each warp's picture is read once per run. A null result is stored too, so a failed read is not
// repeated in each frame. A run must exist, and the run owns the picture.
const Picture* PanoramaEngine::WarpPicture(int warp) {
    auto it = m_run->pictures.find(warp);
    if (it == m_run->pictures.end())
        it = m_run->pictures
                 .emplace(warp, ReadPicture(ScriptPath(m_run->script.warps[warp].picture), "warp picture"))
                 .first;
    return it->second.get();
}

void PanoramaEngine::ChangeView(const View& view) {
    m_view.Set(view);
}

std::string PanoramaEngine::ScriptPath(const std::string& file) const {
    return m_run ? ResolvePath(m_run->folder, file) : file;
}

int PanoramaEngine::RunCommand(const ScriptLine& line) {
    int result = 0;
    // The engine's words go first, so a game command with the same word is not reached.
    if (RunEngineCommand(*this, line, &result))
        return result;
    const std::string word = UpperCase(line.words[0]);
    // The table ends at a row with a null word. A row without a handler is passed over, and a
    // later row with the same word can still match.
    for (const ScriptCommand* row = m_gameCommands; row && row->word; ++row) {
        if (!row->handler || word != UpperCase(row->word))
            continue;
        // The handler gets its own copies of the words; they are freed when it returns.
        std::vector<char*> words;
        words.push_back(strdup(word.c_str()));
        for (size_t i = 1; i < line.words.size(); ++i)
            words.push_back(strdup(line.words[i].c_str()));
        // The list ends with a null that is not counted: three words give a count of 3 and a null
        // at index 3.
        words.push_back(nullptr);
        result = row->handler(this, line.number, static_cast<int>(words.size() - 1), words.data());
        for (char* w : words)
            free(w);
        std::string traced = "game " + word;
        for (size_t i = 1; i < line.words.size(); ++i)
            traced += " " + line.words[i];
        m_trace.Line(traced + " = " + std::to_string(result));
        return result;
    }
    WriteLog("line " + std::to_string(line.number) + ": unknown command " + line.words[0]);
    return 0;
}

void PanoramaEngine::StartAnim(const std::string& block, const std::string& variable, float value, float fps) {
    if (!m_run) {
        WriteLog("PlayAnimBloc " + block + ": no script runs");
        return;
    }
    auto it = m_run->script.anims.find(block);
    if (it == m_run->script.anims.end()) {
        // Nothing to play: the animation ends at once.
        WriteLog("the script has no animation block " + block);
        // The variable gets its final value at once, so a script that waits for it is not left
        // waiting.
        if (!variable.empty())
            WriteVariable(variable, value);
        return;
    }
    if (m_run->endRequested)
        return;
    m_trace.Line("block ANIM " + block);
    m_interpreter.StartAnim(*m_run, it->second, variable, value, fps);
}

void PanoramaEngine::WriteLog(const std::string& line) {
    if (m_log) {
        fprintf(m_log, "%s\n", line.c_str());
        // Flushing each line keeps the log complete when the program ends abruptly, as it does in
        // EndWithError.
        fflush(m_log);
    }
    m_trace.Line("log " + line);
    if (!line.empty() && line[0] == '!' && !m_developer)
        EndWithError(line);
}

void PanoramaEngine::EndWithError(const std::string& line) {
    // A player would otherwise see the game vanish without a word; a headless
    // run has no one to tell.
    if (!m_options.headless) {
        // Sound is stopped first, since it could otherwise play on behind the message box. The
        // title is taken while the window is still there.
        m_sounds.StopAll();
        m_music.StopAll();
        const std::string title = m_window.Title();
        m_window.Abandon();
        ShowFatalBox(line, title);
    }
    // The process ends here with code 3, so WriteLog does not return to its caller.
    ExitProcess(3);
}
