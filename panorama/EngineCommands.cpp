/*
 * Turns a script line already split into words into calls on the engine. RunEngineCommand looks
 * the first word up in a fixed table, checks the word count and calls the row's handler, whose 0
 * or 1 tells the caller whether the block goes on or ends. The minimum count in a row is what lets
 * its handler index the leading words directly. Words beyond it are read through Arg and IntArg,
 * which supply a default when the line is shorter.
 */
#include "EngineCommands.h"

#include "PanoramaEngine.h"
#include "ScriptWords.h"

#include <math.h>

namespace {

typedef std::vector<std::string> Words;

// Word i as a number (a variable's value when it names one), or fallback when absent.
float Arg(PanoramaEngine& e, const Words& w, size_t i, float fallback) {
    return i < w.size() ? e.Value(w[i]) : fallback;
}
int IntArg(PanoramaEngine& e, const Words& w, size_t i, int fallback) {
    // The cast drops the fraction toward zero: 2.9 gives 2 and -2.9 gives -2.
    return static_cast<int>(Arg(e, w, i, static_cast<float>(fallback)));
}
// "-" names no sprite.
const char* SpriteName(const std::string& word) {
    return word == "-" ? nullptr : word.c_str();
}

int Set(PanoramaEngine& e, const Words& w) {
    // WriteVariable refuses a name that the script did not declare, so SET cannot create a
    // variable; the line is logged and the block goes on.
    if (!e.WriteVariable(w[1], e.Value(w[2])))
        e.WriteLog("SET: no variable " + w[1]);
    return 0;
}

int Add(PanoramaEngine& e, const Words& w) {
    float value = 0;
    // The read comes first, so an unknown name stops before the write. With X at 5, ADD X 2 stores
    // 7.
    if (!e.ReadVariable(w[1], &value) || !e.WriteVariable(w[1], value + e.Value(w[2])))
        e.WriteLog("ADD: no variable " + w[1]);
    return 0;
}

int GotoWarp(PanoramaEngine& e, const Words& w) {
    e.EnterWarp(w[1]);
    return 0;
}

int GoBack(PanoramaEngine& e, const Words&) {
    if (!e.ReturnToPreviousWarp())
        e.WriteLog("GO_BACK: no warp to go back to");
    return 0;
}

int EndScript(PanoramaEngine& e, const Words&) {
    // RequestEnd only sets a flag that the run loop tests later; the 1 returned here ends the
    // current block as well.
    e.RequestEnd();
    return 1;
}

int EndBlock(PanoramaEngine&, const Words&) {
    return 1;
}

int Fire(PanoramaEngine& e, const Words& w) {
    e.RunZone(IntArg(e, w, 1, 0));
    return 0;
}

int ViewCommand(PanoramaEngine& e, const Words& w) {
    View v;
    v.yaw = Arg(e, w, 1, 0);
    v.pitch = Arg(e, w, 2, 0);
    v.fov = Arg(e, w, 3, 90);
    e.ChangeView(v);
    return 0;
}

int SpriteLoad(PanoramaEngine& e, const Words& w) {
    // An argument left out is passed as -1, which keeps it apart from a given 0.
    e.PutSprite(w[1], e.ScriptPath(w[2]), IntArg(e, w, 3, -1), IntArg(e, w, 4, -1), IntArg(e, w, 5, -1));
    return 0;
}

int SpriteScreen(PanoramaEngine& e, const Words& w) {
    e.ShowScreenSprite(IntArg(e, w, 1, 0), SpriteName(w[2]), Arg(e, w, 3, 0), Arg(e, w, 4, 0), IntArg(e, w, 5, 0),
                       IntArg(e, w, 6, 0), IntArg(e, w, 7, 0), Arg(e, w, 8, 25));
    return 0;
}

int SpriteWarp(PanoramaEngine& e, const Words& w) {
    // Scripts give these two angles in degrees and the engine call takes radians: 90 becomes about
    // 1.57.
    e.ShowWarpSprite(IntArg(e, w, 1, 0), SpriteName(w[2]), Arg(e, w, 3, 0) * kRadiansPerDegree,
                     Arg(e, w, 4, 0) * kRadiansPerDegree, IntArg(e, w, 5, 0), IntArg(e, w, 6, 0), IntArg(e, w, 7, 0),
                     Arg(e, w, 8, 25));
    return 0;
}

int CursorLoad(PanoramaEngine& e, const Words& w) {
    const int slot = IntArg(e, w, 1, 0);
    // The hot spot is set only once the picture went in, and only when both coordinates are there:
    // five words, the command included.
    if (e.PutCursorImage(slot, e.ScriptPath(w[2])) && w.size() > 4)
        e.PutCursorHotSpot(slot, IntArg(e, w, 3, 0), IntArg(e, w, 4, 0));
    return 0;
}

int CursorSelect(PanoramaEngine& e, const Words& w) {
    e.PickCursor(IntArg(e, w, 1, 0), IntArg(e, w, 2, 0));
    return 0;
}

int Sound(PanoramaEngine& e, const Words& w) {
    e.StartSound(e.ScriptPath(w[1]), Arg(e, w, 2, 1), IntArg(e, w, 3, 1));
    return 0;
}

int StopSound(PanoramaEngine& e, const Words& w) {
    e.StopVoice(e.ScriptPath(w[1]));
    return 0;
}

int Music(PanoramaEngine& e, const Words& w) {
    e.StartMusic(e.ScriptPath(w[1]), Arg(e, w, 2, 1), IntArg(e, w, 3, 0));
    return 0;
}

int StopMusic(PanoramaEngine& e, const Words&) {
    e.StopMusicVoice();
    return 0;
}

int Movie(PanoramaEngine& e, const Words& w) {
    // The call returns only when the movie is over, so the next line waits for it. Its result is
    // dropped: a missing or skipped movie does not end the block.
    e.ShowMovie(e.ScriptPath(w[1]), 0, 0);
    return 0;
}

int PlayAnim(PanoramaEngine& e, const Words& w) {
    // A "-" becomes an empty name, which StartAnim takes to mean that no variable is to be set.
    e.StartAnim(w[1], w[2] == "-" ? std::string() : w[2], e.Value(w[3]), Arg(e, w, 4, 25));
    return 0;
}

int LogCommand(PanoramaEngine& e, const Words& w) {
    std::string text;
    // Words are joined with single spaces. A text that begins with "!" ends the program in
    // WriteLog unless developer mode is on.
    for (size_t i = 1; i < w.size(); ++i)
        text += (i > 1 ? " " : "") + w[i];
    e.WriteLog(text);
    return 0;
}

struct EngineCommand {
    const char* word;
    size_t minWords; // the command word counted
    int (*run)(PanoramaEngine&, const Words&);
};

// The words here must be in upper case, since the lookup converts only the script's word. A
// minimum must cover each word that the handler indexes without Arg or IntArg.
const EngineCommand kCommands[] = {
    {"SET", 3, Set},
    {"ADD", 3, Add},
    {"GOTO_WARP", 2, GotoWarp},
    {"GO_BACK", 1, GoBack},
    {"END_SCRIPT", 1, EndScript},
    {"END_BLOCK", 1, EndBlock},
    {"FIRE", 2, Fire},
    {"VIEW", 4, ViewCommand},
    {"SPRITE_LOAD", 3, SpriteLoad},
    {"SPRITE_SCREEN", 5, SpriteScreen},
    {"SPRITE_WARP", 5, SpriteWarp},
    {"CURSOR_LOAD", 3, CursorLoad},
    {"CURSOR_SELECT", 3, CursorSelect},
    {"SOUND", 2, Sound},
    {"STOP_SOUND", 2, StopSound},
    {"MUSIC", 2, Music},
    {"STOP_MUSIC", 1, StopMusic},
    {"MOVIE", 2, Movie},
    {"PLAY_ANIM", 4, PlayAnim},
    {"LOG", 1, LogCommand},
};

} // namespace

bool RunEngineCommand(PanoramaEngine& engine, const ScriptLine& line, int* result) {
    // The line must hold at least one word.
    const std::string word = UpperCase(line.words[0]);
    for (const EngineCommand& c : kCommands) {
        if (word != c.word)
            continue;
        // "SET X" has two words against a minimum of 3, so the log says that SET needs 2
        // arguments. Returning true keeps the game's commands from being tried with the same word,
        // and the result 0 lets the block go on.
        if (line.words.size() < c.minWords) {
            engine.WriteLog("line " + std::to_string(line.number) + ": " + word + " needs " +
                            std::to_string(c.minWords - 1) + " arguments");
            *result = 0;
            return true;
        }
        *result = c.run(engine, line.words);
        return true;
    }
    return false;
}
