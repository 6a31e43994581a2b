// A game on a FakeEngine that runs its levels as the level loop does, with a
// state in every part that a save body carries; the body that state writes,
// laid out field by field with the code each byte's write fails with; and
// the whole state of the game as text, so that a load that must change
// nothing is compared at once.
#pragma once

#include "SaveFixture.h"

#include <string.h>

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "config/DecimalText.h"
#include "inventory/TorchState.h"
#include "notes/NotesScreen.h"
#include "puzzles/Puzzle.h"
#include "puzzles/Puzzles.h"
#include "timers/GaugeState.h"

const int32_t kFirstLevel = 0;
const int32_t kThirdLevel = 2;

// A field's codes: the one its write fails with and the one its read fails with.
struct FieldCodes {
    FieldCodes(int32_t both) : write(both), read(both) {}
    FieldCodes(int32_t write, int32_t read) : write(write), read(read) {}
    int32_t write;
    int32_t read;
};

// A body as its writer lays it out: the bytes, the codes that a write of each byte and a read that
// finds the file ending before it fail with, and the offsets of the fields a test damages.
class Layout {
public:
    Layout& U8(uint8_t value, FieldCodes codes) { return Put(Bytes().U8(value).data, codes); }
    Layout& U32(uint32_t value, FieldCodes codes) { return Put(Bytes().U32(value).data, codes); }
    Layout& I32(int32_t value, FieldCodes codes) { return U32(static_cast<uint32_t>(value), codes); }
    Layout& F32(float value, FieldCodes codes) {
        uint32_t bits;
        memcpy(&bits, &value, sizeof bits);
        return U32(bits, codes);
    }
    Layout& Text(const std::string& text, FieldCodes lengthCodes, FieldCodes bytesCodes) {
        U32(static_cast<uint32_t>(text.size()), lengthCodes);
        return Put(text, bytesCodes);
    }
    // A callback record, written as four words.
    Layout& Handler(bool set, FieldCodes codes) {
        return U32(set ? 1 : 0, codes).U32(0, codes).U32(0, codes).U32(set ? 0 : ~0u, codes);
    }
    // The offset of the next field, under a name.
    Layout& Mark(const std::string& name) {
        marks[name] = bytes.size();
        return *this;
    }

    std::string bytes;
    std::vector<int32_t> codes;
    std::vector<int32_t> readCodes;
    std::map<std::string, size_t> marks;

private:
    Layout& Put(const std::string& data, FieldCodes fieldCodes) {
        bytes += data;
        codes.insert(codes.end(), data.size(), fieldCodes.write);
        readCodes.insert(readCodes.end(), data.size(), fieldCodes.read);
        return *this;
    }
};

class BodyFixture : public SaveFixture {
protected:
    static constexpr const char* kSavedWarp = "L3_Hall.vr";
    static constexpr float kYaw = 1.25f, kPitch = -0.5f, kFov = 1.0f;

    void SetUp() override {
        // Read when the game is made.
        WriteFixtureFile("fixture\\Level1\\Script.lst", "[VAR] GATE 0\n");
        WriteFixtureFile("fixture\\Level3\\Script.lst", thirdLevelScript);
        ClearPuzzles();
        g_gaugeState = GaugeState();
        SaveFixture::SetUp();
        // Read when a level starts: counters with blanks and a sign, a row without one, one without a number.
        WriteFixtureFile("fixture\\Level1\\data\\EN\\Msgs.txt", "gate&1\n");
        WriteFixtureFile("fixture\\Level3\\data\\EN\\Msgs.txt", "first&3\nsecond& -2\nthird\nfourth&x\n");
        engine.onGotoWarp = [this](const char* name) {
            // As every script's "LoadBack.vr" does on entry.
            if (strcmp(name, "LoadBack.vr") == 0)
                engine.EndScript();
        };
        engine.onRunScript = [this](const char*, const char*) {
            runs.push_back(game->currentLevel);
            auto it = scripts.find(game->currentLevel);
            if (it != scripts.end())
                it->second();
            return 0;
        };
    }

    void TearDown() override {
        ClearPuzzles();
        g_gaugeState = GaugeState();
        SaveFixture::TearDown();
    }

    // The variables of the third level's script, read when the game is made.
    std::string thirdLevelScript = "[VAR] DOOR 1\n[VAR] CHEST\n[VAR] KEYS 2\n";
    // What each run does, by the level index that runs (-1 the menu); the runs in order.
    std::map<int32_t, std::function<void()>> scripts;
    std::vector<int32_t> runs;

    // One frame of a run, as the engine runs it.
    void Frame() {
        game->OnFrame();
        game->OnTransitionDone();
    }

    // Frames until the run ends, at most a few.
    void FramesUntilTheRunEnds() {
        for (int frame = 0; frame < 5 && !engine.ended; ++frame)
            Frame();
        ASSERT_TRUE(engine.ended) << "the run did not end";
    }

    // The variables that level's script declares, at their start values, as its run begins.
    void DeclareLevelVariables(int32_t level) {
        engine.variables.clear();
        for (const char* name : {"MUSIC", "MUSIC_TYPE", "LOADMODE", "I_AXE", "I_ROPE", "A", "B", "Safe"})
            engine.variables[name] = 0.0f;
        if (level == kFirstLevel)
            engine.variables["GATE"] = 0.0f;
        if (level == kThirdLevel) {
            engine.variables["DOOR"] = 1.0f;
            engine.variables["KEYS"] = 2.0f;
        }
    }

    // The start of a level as the level loop makes it, without its run.
    void EnterLevel(int32_t level) {
        game->currentLevel = level;
        game->ShowScreen(kScreenGameBar, 1);
        game->messages.LoadFile(game->LevelDataPath(game->levels[level].msgsPath, "Msgs.txt"));
        DeclareLevelVariables(level);
    }

    // The notebook button, then the load (or save) menu over the general menu.
    void OpenMenus(int32_t menu) {
        game->OnNotebookButton();
        Frame();
        game->ShowScreen(menu, 1);
        Frame();
    }

    // Level 3 with something in every part of a body; ExpectedBody lays out what it writes.
    void FillThirdLevel() {
        EnterLevel(kThirdLevel);
        engine.variables["KEYS"] = 4.0f;
        g_optShowMessages = 1;
        g_optMusicVolume = 0.5f;
        g_optSoundVolume = 0.25f;
        g_optFilterMode = 2;
        snprintf(g_currentWarp, sizeof g_currentWarp, "%s", kSavedWarp);
        snprintf(game->notebookWarp, sizeof game->notebookWarp, "%s", kSavedWarp);
        engine.yaw = kYaw;
        engine.pitch = kPitch;
        engine.fov = kFov;
        g_cursorOnTest = 3;
        g_cursorOnIdle = 2;
        g_spriteCursor = {"S_LANTERN", 5, 6, 7};
        g_rememberedSounds = {{"C:\\snd\\drip.wav", {0.5f, 0}}, {"C:\\snd\\Wind.wav", {0.75f, 0}}};
        g_rememberedMusic = {{"C:\\snd\\theme.wav", {0.625f, 0}}};
        GaugeState& gauge = g_gaugeState;
        gauge.active = 1;
        gauge.variable = "TORCH_T";
        gauge.endWarp = "L3_Dark.vr";
        gauge.fillSeconds = 1200.0f;
        gauge.elapsed = 30.5f;
        gauge.lastTick = 777;
        gauge.check = GameCallback::Of(&Game::TorchTimerTick);
        inventory->AddItem("I_AXE", 4, 0);
        TorchState& torch = game->torch;
        torch.active1 = 1;
        torch.done2 = 1;
        torch.step1 = 3;
        torch.step2 = 1;
        torch.torch1 = Named("I_AXE");
        GameNotesScreen()->notes = {{1, kNoteTime}};
        EXPECT_EQ(0, engine.Command({"CREATE_PUZZLE", "Safe", "0", "A", "B"}));
    }

    // The body that FillThirdLevel's state writes, field by field with each write's and read's code.
    static Layout ExpectedBody() {
        Layout body;
        body.Mark("level").U32(kThirdLevel, -1).Mark("variable count").U32(3, -1);
        body.Mark("variable name").Text("DOOR", -2, -3).F32(1.0f, -4);
        body.Text("CHEST", -2, -3).F32(-1.0f, -4).Text("KEYS", -2, -3).F32(4.0f, -4);
        body.Mark("warp").Text(kSavedWarp, -5, -6).F32(kYaw, -7).F32(kPitch, -8).F32(kFov, -9);
        body.Mark("music volume").F32(0.5f, -10).Mark("sound volume").F32(0.25f, -11);
        body.Mark("filter mode").I32(2, -12);
        body.I32(3, -12).I32(2, -12).Mark("cursor sprite").Text("S_LANTERN", {-14, -5}, {-12, -15});
        body.I32(5, -12).I32(6, -12).I32(7, -12);
        // The sounds in the byte order of their paths: capitals first.
        const FieldCodes soundCount = {-14, -5}, pathText = {-12, -15};
        body.Mark("sound count").U32(2, soundCount).Mark("sound path");
        body.Text("C:\\snd\\Wind.wav", -14, pathText).F32(0.75f, -12).I32(0, -12);
        body.Text("C:\\snd\\drip.wav", -14, pathText).F32(0.5f, -12).I32(0, -12);
        body.Mark("music count").U32(1, soundCount).Mark("music path");
        body.Text("C:\\snd\\theme.wav", -14, pathText);
        body.F32(0.625f, -12).I32(0, -12);
        body.U8(1, -13).Mark("gauge variable").Text("TORCH_T", -14, -15).I32(kGaugeEndBlock, -16);
        body.I32(kGaugeChannel, -17).I32(kGaugeFrames, -18).F32(1200.0f, -19).F32(30.5f, -20);
        body.U32(777, -21).Mark("gauge check").Handler(true, -22).Mark("gauge end warp").Text("L3_Dark.vr", -14, -15);
        body.U8(1, -23).U8(0, -23).U8(0, -24).U8(0, -25).U8(1, -25).F32(kTorchLimitSeconds, -26);
        const FieldCodes torchNameText = {-15, -6};
        body.U32(3, -27).U32(1, -27).Mark("torch item").Text("I_AXE", -14, torchNameText);
        body.Text("", -14, torchNameText);
        body.Mark("counter count").U32(4, -14).I32(3, -14).I32(-2, -14).I32(-1, -14).I32(0, -14);
        // The inventory's share, its code r as r - 28 written and r - 23 read.
        const auto item = [](int32_t r) { return FieldCodes(r - 28, r - 23); };
        body.Mark("grid count").U32(1, item(-1)).Mark("item kind").U32(kItemKindPlain, item(-1));
        body.U8(0, item(-2)).I32(kItemInGrid, item(-2)).Mark("item desc row").I32(4, item(-3));
        body.Mark("item column").I32(0, item(-4)).I32(0, item(-5)).Mark("item uses left").I32(1, item(-6));
        body.I32(1, item(-6)).I32(0, item(-7)).Mark("item name").Text("I_AXE", item(-8), item(-9));
        body.Handler(false, item(-9)).Handler(true, item(-9)).Mark("hidden count").U32(0, item(-1));
        // The notes' share, its code r as r - 29 written and r - 24 read.
        const auto note = [](int32_t r) { return FieldCodes(r - 29, r - 24); };
        body.Mark("note count").U32(1, note(-1));
        for (WORD word : {kNoteTime.wYear, kNoteTime.wMonth, kNoteTime.wDayOfWeek, kNoteTime.wDay,
                          kNoteTime.wHour, kNoteTime.wMinute, kNoteTime.wSecond, kNoteTime.wMilliseconds})
            body.U8(static_cast<uint8_t>(word), note(-2)).U8(static_cast<uint8_t>(word >> 8), note(-2));
        body.U32(1, note(-3));
        // The puzzles' share: -1 wherever it fails.
        body.Mark("puzzle count").U32(1, -1).Mark("puzzle name").Text("Safe", -1, -1).I32(0, -1);
        body.Mark("element count").U32(2, -1).Text("A", -1, -1).Text("B", -1, -1);
        body.Mark("solution count").U32(2, -1).I32(1, -1).I32(1, -1);
        return body;
    }

    // The body the game writes now, into a file of its own; the write's result goes to *code.
    std::string WrittenBody(int32_t* code = nullptr) {
        return WrittenShare([this](FILE* file) { return game->WriteSaveBody(file); }, code);
    }

    // A save of the third level made through the save menu, as the player makes one.
    std::string ThirdLevelSave() {
        FillThirdLevel();
        OpenMenus(kScreenSaveMenu);
        return WrittenBody();
    }

    // ReadSaveBody on a file holding bytes; its result.
    int32_t ReadBody(const std::string& bytes) {
        return ReadShare([this](FILE* file) { return game->ReadSaveBody(file); }, bytes);
    }


    // Everything a load reads or changes, as text.
    std::string State() const {
        return Variables({}) + Options() + Cursor() + Torch() + DescribeAll() + Notes() + Puzzles() +
               Context() + Remembered() + "gauge " + Gauge(g_gaugeState, true) + "\n" + LevelVariables() +
               Messages(false) + Flags();
    }

    // What a load restores, as text: the named variables, the options, the torch block, the items,
    // notes and puzzles, the remembered sounds and music, the gauge but its time, the levels' records,
    // the message counters, the warp and the view.
    std::string Restored(std::initializer_list<const char*> variables) const {
        std::ostringstream view;
        view << "at " << g_currentWarp << ' ' << engine.yaw << ' ' << engine.pitch << ' ' << engine.fov
             << '\n';
        return Variables(variables) + Options() + Torch() + DescribeAll() + Notes() + Puzzles() +
               Remembered() + "gauge " + Gauge(g_gaugeState, false) + "\n" + LevelVariables() +
               Messages(true) + view.str();
    }

    // The named script variables, all when none is named.
    std::string Variables(std::initializer_list<const char*> names) const {
        std::ostringstream out;
        out << "variables";
        for (const auto& variable : engine.variables)
            if (names.size() == 0 || std::find_if(names.begin(), names.end(), [&](const char* name) {
                                         return variable.first == name;
                                     }) != names.end())
                out << ' ' << variable.first << '=' << variable.second;
        out << '\n';
        return out.str();
    }

    static std::string Options() {
        std::ostringstream out;
        out << "options " << int(g_optShowMessages) << ' ' << g_optMusicVolume << ' ' << g_optSoundVolume
            << ' ' << g_optFilterMode << '\n';
        return out.str();
    }

    static std::string Cursor() {
        std::ostringstream out;
        out << "cursor " << g_cursorOnTest << ' ' << g_cursorOnIdle << ' ' << g_spriteCursor.name << ' '
            << g_spriteCursor.x << ' ' << g_spriteCursor.y << ' ' << g_spriteCursor.lastFrame << '\n';
        return out.str();
    }

    std::string Torch() const {
        const TorchState& torch = game->torch;
        std::ostringstream out;
        out << "torch " << int(torch.active1) << int(torch.active2) << int(torch.warned) << int(torch.done1)
            << int(torch.done2) << ' ' << torch.limit << ' ' << torch.step1 << ' ' << torch.step2 << ' '
            << (torch.torch1 ? torch.torch1->name : "-") << ' ' << (torch.torch2 ? torch.torch2->name : "-")
            << '\n';
        return out.str();
    }

    static std::string Notes() {
        std::ostringstream out;
        for (const NoteRecord& note : GameNotesScreen()->notes)
            out << "note " << note.row << ' ' << note.time.wYear << '/' << note.time.wMonth << '/'
                << note.time.wDay << ' ' << note.time.wHour << ':' << note.time.wMinute << '\n';
        return out.str();
    }

    static std::string Puzzles() {
        std::ostringstream out;
        for (const Puzzle& puzzle : g_puzzleList) {
            out << "puzzle " << puzzle.name << ' ' << puzzle.type;
            for (size_t i = 0; i < puzzle.elements.size(); ++i)
                out << ' ' << puzzle.elements[i] << ':' << puzzle.solution[i];
            out << '\n';
        }
        return out.str();
    }

    std::string Context() const {
        const GameContext& context = game->context;
        std::ostringstream out;
        out << "context " << int(context.showMessages) << ' ' << context.yaw << ' ' << context.pitch << ' '
            << context.fov << ' ' << context.musicVolume << ' ' << context.soundVolume << ' '
            << context.filterMode << ' ' << context.warp << ' ' << context.level << ' '
            << Sounds(context.sounds) << ' ' << Sounds(context.music) << ' ' << Gauge(context.gauge, true)
            << " counters";
        for (int32_t counter : context.messageCounters)
            out << ' ' << counter;
        out << '\n';
        return out.str();
    }

    static std::string Remembered() {
        return "remembered " + Sounds(g_rememberedSounds) + ' ' + Sounds(g_rememberedMusic) + '\n';
    }

    std::string LevelVariables() const {
        std::ostringstream out;
        for (const Level& level : game->levels) {
            out << level.name;
            for (const LevelVariable& var : level.vars)
                out << ' ' << var.name << '=' << var.value;
            out << '\n';
        }
        return out.str();
    }

    // The message table's cells; with counters, only each row's cell count and counter as a number.
    std::string Messages(bool counters) const {
        std::ostringstream out;
        out << "messages";
        for (const TextTableRow& row : game->messages.Rows()) {
            if (counters) {
                out << ' ' << row.cells.size() << ':'
                    << (row.cells.size() > 1 ? LeadingNumber(row.cells[1].c_str()) : -1);
                continue;
            }
            for (const std::string& cell : row.cells)
                out << " [" << cell << ']';
        }
        out << '\n';
        return out.str();
    }

    std::string Flags() const {
        std::ostringstream out;
        out << "flags " << int(g_loadPending) << int(g_levelEndReset) << " level " << game->currentLevel
            << " frames " << game->pendingFrames << " screen " << g_currentScreen << ' ' << g_currentPopup
            << " stacks " << game->screenStack.size() << game->cursorStack.size() << game->channelStack.size()
            << " warp " << g_currentWarp << " actions";
        for (int32_t type : QueuedActions())
            out << ' ' << type;
        out << '\n';
        return out.str();
    }

private:
    static constexpr SYSTEMTIME kNoteTime = {2026, 3, 4, 5, 9, 7, 30, 250};

    static std::string Sounds(const SoundMap& sounds) {
        std::ostringstream out;
        out << '{';
        for (const auto& sound : sounds)
            out << sound.first << ':' << sound.second.volume << ':' << sound.second.loops << ';';
        out << '}';
        return out.str();
    }

    static std::string Gauge(const GaugeState& gauge, bool withTick) {
        std::ostringstream out;
        out << int(gauge.active) << ' ' << gauge.variable << ' ' << gauge.endWarp << ' ' << gauge.endBlock
            << ' ' << gauge.channel << ' ' << gauge.frameCount << ' ' << gauge.fillSeconds << ' '
            << gauge.elapsed << ' ' << (withTick ? std::to_string(gauge.lastTick) : "") << ' '
            << (gauge.check.IsSet() ? "check" : "none");
        return out.str();
    }
};
