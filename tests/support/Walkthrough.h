// The demo played through with the mouse as timed input for the engine's test
// interface (PANORAMA_INPUT), from the main menu to the end of level 1, in two
// sessions of the program:
//  1. a new game: every room of the house, the garden and the cellar, things
//     picked up, the two lamps pooled in the bag, the letters read, the safe
//     opened to the first letter's code, the notebook's letters screen empty
//     before the letters are read and showing both after; saved into the
//     first slot from the notebook, and the game quit through the notebook;
//  2. started again: the first slot loaded from the main menu, the stand set,
//     the sarcophagus passed, out into the night, back at the main menu by the
//     carriage, and the game quit from the main menu.
// Each step also names the trace lines it must cause (PANORAMA_TRACE), with
// the frames within which they must come. Nothing here reads the data folder,
// so the same input plays the demo wherever it is installed.
//
// Frames are the engine's, counted over all runs of a session, 40 ms each
// headless. The view turns only where a step turns it: with the pointer at an
// edge, 3.6 degrees a frame; every other pointer position keeps clear of the
// 24-pixel edges. A warp's entry sets its view, which the steps follow.
#pragma once

#include <math.h>
#include <stdlib.h>

#include <string>
#include <vector>

namespace walkthrough {

struct Point {
    int x, y;
};

// A trace line that must come from frame `from` to frame `to`: one holding `text`.
struct Expected {
    int from, to;
    std::string text;
};

// A letter's picture, named by its stem in the common data's
// "Sprites\Letters", at a frame: shown (or, not present, absent) centred
// `offset` pixels right of the frame's middle.
struct Shown {
    int frame;
    std::string letter;
    int offset = 0;
    bool present = true;
};

// One session: its timed input, the lines its trace must hold, the letters it
// reads, and the frame by which it has ended.
struct Session {
    std::string input;
    std::vector<Expected> expected;
    std::vector<Shown> letters;
    int lastFrame = 0;
};

// The frame and the view: 90 degrees across 640 pixels.
const int kWidth = 640, kHeight = 480;
const double kDegreesPerPixel = 90.0 / kWidth;
// Turning at the edge: 90 degrees a second, 40 ms a frame; the margin that turns.
const double kTurnPerFrame = 3.6;
const int kEdge = 24;
// Where a click keeps clear of: the margins, a little wider, and the game bar at the bottom left.
const int kClear = 40;
const int kBarRight = 200, kBarTop = 380;

// The logos take the first 50 frames; by this one the main menu is up.
const int kMainMenuFrame = 60;
// Frames a movie of level 1 may take, and the bucket of the well and the stand's mechanism.
const int kMovieFrames = 45;
const int kWellFrames = 60;
const int kStandFrames = 40;
// Frames from a click's press within which what it causes is traced.
const int kSlack = 3;

// The menus' controls, the game bar's buttons and the inventory's back plate.
const Point kNewGame = {255, 120};
const Point kMainLoad = {227, 223};
const Point kMainQuit = {388, 326};
const Point kNotebook = {155, 429};
const Point kInventory = {65, 425};
const Point kInventoryBack = {79, 429};
const Point kGeneralLetters = {255, 120};
const Point kGeneralSave = {419, 223};
const Point kGeneralBack = {388, 326};
const Point kGeneralQuit = {317, 396};
const Point kSlot0 = {222, 85};
const Point kSlotMenuBack = {561, 415};
const Point kPopupOk = {286, 267};
// The inventory's cells, five to a row.
const Point kCells[] = {{162, 148}, {238, 147}, {318, 146}, {398, 146}, {477, 146},
                        {169, 223}, {243, 222}, {320, 222}, {393, 223}, {468, 223},
                        {176, 295}, {248, 296}, {318, 295}, {398, 296}, {462, 295}};
// The letters screen: a click anywhere closes it; level 1's letters stand
// this far left and right of the middle.
const Point kLettersClose = {320, 440};
const int kLetterOffset = 120;
// The close-ups: the Back plate, the safe's dials, the stand's pin hole and axles.
const Point kCloseUpBack = {587, 42};
const Point kDials[] = {{220, 170}, {320, 170}, {420, 170}};
const Point kStand[] = {{200, 240}, {300, 200}, {400, 240}, {500, 200}};
// The safe's code, from the first letter.
const int kCode[] = {5, 2, 8};

inline std::string Warp(const std::string& name) {
    return "warp \"" + name + "\"";
}
inline std::string Var(const std::string& name, const std::string& value) {
    return " var " + name + " = " + value;
}
inline std::string Game(const std::string& words) {
    return "game " + words;
}
// The start of a movie of the level; its path ends in the file's name.
inline std::string Movie(const std::string& file) {
    return "\\" + file + "\"";
}
inline std::string Item(const std::string& name, int row) {
    return Game("ADD_ITEM " + name + " " + std::to_string(row) + " 1 = 0");
}

// Builds a session step by step, following the frame and the view's yaw.
class Walk {
public:
    explicit Walk(int frame) : frame_(frame) {}

    // A click at p: the move, the press a frame later, the release after it.
    // Returns the frame of the press, at which a zone's block runs.
    int Click(Point p) {
        Event("move " + std::to_string(p.x) + " " + std::to_string(p.y));
        Event("down", 1);
        Event("up", 2);
        frame_ += 6;
        return frame_ - 5;
    }

    // A click whose press (or release, for the menus and the inventory) causes text.
    int Click(Point p, const std::string& text, int slack = kSlack) {
        const int press = Click(p);
        Expect(press, slack, text);
        return press;
    }

    // Turns the view to face yaw (to the nearest turning step), the pointer at an edge.
    void Face(double yaw) {
        const double delta = Signed(yaw - yaw_);
        const int frames = static_cast<int>(lround(fabs(delta) / kTurnPerFrame));
        if (frames == 0)
            return;
        Event(std::string("move ") + (delta > 0 ? std::to_string(kWidth - 1) : "0") + " " +
              std::to_string(kHeight / 2));
        frame_ += frames;
        Event("move " + std::to_string(kWidth / 2) + " " + std::to_string(kHeight / 2));
        frame_ += 1;
        yaw_ = Wrap(yaw_ + (delta > 0 ? 1 : -1) * frames * kTurnPerFrame);
    }

    // A click on what lies at (yaw, pitch) in the view, turning first when it
    // lies near an edge or behind the game bar; expects text.
    int Look(double yaw, double pitch, const std::string& text, int slack = kSlack) {
        Point p = At(yaw, pitch);
        if (p.x < kClear || p.x > kWidth - kClear || (p.x < kBarRight && p.y > kBarTop)) {
            Face(yaw);
            p = At(yaw, pitch);
        }
        return Click(p, text, slack);
    }

    // A warp entered: its entry block set the view to yaw.
    void Entered(double yaw) { yaw_ = yaw; }

    void Wait(int frames) { frame_ += frames; }

    // The letter whose picture stem is given shows in the middle of the view
    // since the last click, before the pointer moves on.
    void Reading(const std::string& letter) { session_.letters.push_back({frame_ - 2, letter}); }

    // The letter shows (or not) offset pixels right of the middle now, before the pointer moves on.
    void Showing(const std::string& letter, int offset, bool present) {
        session_.letters.push_back({frame_ - 1, letter, offset, present});
    }

    // text is traced from frame from to frame from + slack.
    void Expect(int from, int slack, const std::string& text) {
        session_.expected.push_back({from, from + slack, text});
    }

    int Frame() const { return frame_; }

    Session Done(int extraFrames) {
        session_.lastFrame = frame_ + extraFrames;
        return session_;
    }

private:
    static double Wrap(double yaw) {
        double a = fmod(yaw, 360.0);
        return a < 0 ? a + 360.0 : a;
    }
    static double Signed(double delta) {
        double a = Wrap(delta);
        return a > 180.0 ? a - 360.0 : a;
    }
    Point At(double yaw, double pitch) const {
        const double x = kWidth / 2 + Signed(yaw - yaw_) / kDegreesPerPixel - 0.5;
        const double y = kHeight / 2 - pitch / kDegreesPerPixel - 0.5;
        return {static_cast<int>(lround(x)), static_cast<int>(lround(y))};
    }
    void Event(const std::string& what, int after = 0) {
        session_.input += "at " + std::to_string(frame_ + after) + " " + what + "\n";
    }

    int frame_;
    double yaw_ = 0;
    Session session_;
};

// The inventory opened, the item of a cell taken on the cursor (the cell
// acts on the release), and the inventory closed again, back to warp.
inline void TakeFromBag(Walk& w, int cell, const std::string& item, const std::string& warp) {
    w.Click(kInventory, Warp("Inventory.vr"));
    w.Click(kCells[cell], Var(item, "2"));
    w.Click(kInventoryBack, Warp(warp));
}

// The letters screen opened through the notebook, level 1's two letters
// shown on it once read and absent before, and closed back to warp.
inline void VisitLetters(Walk& w, bool read, const std::string& warp) {
    w.Click(kNotebook, Warp("General_Menu.vr"));
    w.Click(kGeneralLetters, Warp("letter_inventory.vr"));
    w.Wait(kSlack);
    w.Showing("text_orlaine1", -kLetterOffset, read);
    w.Showing("text_orlaine2", kLetterOffset, read);
    w.Click(kLettersClose, Warp("General_Menu.vr"));
    w.Click(kGeneralBack, Warp(warp));
}

// Session 1: from a new game to the save before the stand, and the quit.
inline Session FirstSession() {
    Walk w(kMainMenuFrame);
    w.Click(kNewGame, Warp("warpaa.vr"));
    w.Entered(0);
    // No letter read yet: the letters screen is empty.
    VisitLetters(w, false, "warpaa.vr");
    // The hall: the newspaper on the side table; the study.
    w.Look(23.3, -11.8, Item("I_NEWSPAPER", 10));
    w.Look(78.9, -9.4, Warp("warpac.vr"));
    w.Entered(0);
    // The study: the letter read and put down, the tiepin, the portrait.
    w.Look(353.2, -17.6, Game("ADD_INVISIBLE_ITEM I_CODE"));
    w.Reading("text_orlaine1");
    w.Look(0, 0, Var("READING", "0"));
    w.Look(14, -17.9, Item("I_TIEPIN", 17));
    w.Look(69, 6.3, Warp("warp_a_safe.vr"));
    w.Entered(0);
    // The safe: each dial turned to the code; the last turn opens it.
    for (int dial = 0; dial < 3; ++dial)
        for (int turn = 1; turn <= kCode[dial]; ++turn)
            w.Click(kDials[dial], Var("SAFE_DIAL" + std::to_string(dial + 1), std::to_string(turn)));
    const int opened = w.Frame() - 5;
    w.Expect(opened, kSlack, Var("SAFE", "1"));
    w.Expect(opened, kSlack, Movie("safe.4xm"));
    w.Expect(opened, kMovieFrames, Item("I_KEY_AC", 6));
    w.Expect(opened, kMovieFrames, Item("I_SEAL1", 12));
    w.Wait(kMovieFrames);
    w.Click(kCloseUpBack, Warp("warpac.vr"));
    w.Entered(0);
    w.Look(270, -10.8, Warp("warpaa.vr"));
    w.Entered(0);
    w.Look(0, -8.1, Warp("warpAB.vr"));
    w.Entered(0);
    w.Look(329.8, -12.3, Warp("warpAD.vr"));
    w.Entered(0);
    // The drawing room: the seal on the mantelpiece, the whisky; the library.
    w.Look(315, -4.4, Item("I_SEAL5", 16));
    w.Look(268.2, -7.9, Item("WINE_BOTTLWISK", 18));
    w.Look(40.3, -8.5, Warp("warpag.vr"));
    w.Entered(0);
    // The library: the second letter read and put down, the small gear.
    w.Look(352.2, -19.8, Game("DISPLAY_MESSAGE 33"));
    w.Reading("text_orlaine2");
    w.Look(0, 0, Var("READING", "0"));
    w.Look(10.3, -19.7, Item("I_GEAR1", 2));
    VisitLetters(w, true, "warpag.vr");
    w.Look(180, -13.2, Warp("warpAD.vr"));
    w.Entered(0);
    w.Look(90, -8.3, Warp("warpAB.vr"));
    w.Entered(0);
    w.Look(30.2, -12.3, Warp("warpAE.vr"));
    w.Entered(0);
    // The kitchen: the lamp on the table, the matches on the stove; the pantry.
    w.Face(340);
    w.Look(323.1, -20.3, Item("I_LAMP", 8));
    w.Look(12.3, -15.2, Item("W_MATCHES", 9));
    w.Look(150.1, -11.3, Warp("warpah.vr"));
    w.Entered(0);
    // The pantry: the stick, the linen and the hammer.
    w.Look(340.6, -19, Item("WINE_STICK", 19));
    w.Look(0, -20, Item("I_LINEN", 1));
    w.Look(19.4, -19, Item("I_HAMMER", 5));
    w.Look(180, -15.8, Warp("warpAE.vr"));
    w.Entered(0);
    // The garden door opens to the safe's key: the bag holds, in cells 0 to
    // 11, the newspaper, the tiepin, the key, the seal, the seal, the whisky,
    // the gear, the lamp, the matches, the stick, the linen and the hammer.
    TakeFromBag(w, 2, "I_KEY_AC", "warpAE.vr");
    const int unlocked = w.Look(83.3, -10.8, Game("REMOVE_ITEM I_KEY_AC"));
    w.Expect(unlocked, kSlack, Movie("key.4xm"));
    w.Expect(unlocked, kMovieFrames, Var("GARDEN_OPEN", "1"));
    w.Wait(kMovieFrames);
    w.Look(83.3, -10.8, Warp("warpba.vr"));
    w.Entered(0);
    // The garden: the well's crank mended with the stick, the bucket wound up
    // with the cellar key, which goes straight into the hand.
    w.Look(322.8, -10.3, Warp("warpbb.vr"));
    w.Entered(0);
    TakeFromBag(w, 9, "WINE_STICK", "warpbb.vr");
    w.Look(0, -19.5, Var("CRANK_FIXED", "1"));
    const int wound = w.Look(0, -19.5, Game("TIMER_START BUCKET 0.5 4 326 325"));
    w.Expect(wound, kWellFrames, Var("BUCKET_UP", "1"));
    w.Wait(kWellFrames);
    w.Look(0, -25.6, Item("I_KEY_CE", 7));
    w.Look(55.4, -2.7, Warp("warpbc.vr"));
    w.Entered(0);
    // The shed: the key put back in its cell (2, the garden key's), the
    // hammer through the window, the hand wrapped in linen for the screw and
    // the gear behind it, and the linen back in the bag.
    w.Click(kInventory, Warp("Inventory.vr"));
    w.Click(kCells[2], Var("I_KEY_CE", "1"));
    w.Click(kCells[11], Var("I_HAMMER", "2"));
    w.Click(kInventoryBack, Warp("warpbc.vr"));
    w.Look(21.5, -5.9, Var("WINDOW_BROKEN", "1"));
    TakeFromBag(w, 10, "I_LINEN", "warpbc.vr");
    w.Look(21.5, -5.9, Var("HAND_WRAPPED", "1"));
    w.Look(15.1, -7.4, Item("I_SCREW", 11));
    w.Look(30.7, -6.6, Game("RESURRECT_ITEM I_LINEN"));
    w.Look(206.8, -3.1, Warp("warpba.vr"));
    w.Entered(0);
    // The pavilion: the large gear and a seal on its bench.
    w.Look(0, -7.4, Warp("warpbd.vr"));
    w.Entered(0);
    w.Look(349.1, -12.8, Item("I_GEAR3", 4));
    w.Look(10.9, -12.8, Item("I_SEAL2", 13));
    w.Look(180, -2.8, Warp("warpba.vr"));
    w.Entered(0);
    w.Look(180, -10.2, Warp("warpAE.vr"));
    w.Entered(0);
    w.Look(276.6, -10.8, Warp("warpAB.vr"));
    w.Entered(0);
    w.Look(0, -4.6, Warp("warpAF.vr"));
    w.Entered(0);
    // The cellar door opens to the key, but the cellar is black without a light.
    TakeFromBag(w, 2, "I_KEY_CE", "warpAF.vr");
    const int cellar = w.Look(0, -9.6, Var("CELLAR_OPEN", "1"));
    w.Expect(cellar, kSlack, Warp("warpca.vr"));
    w.Expect(cellar, kSlack + 2, Warp("warp_black.vr"));
    w.Entered(180);
    w.Look(180, -10, Warp("warpAF.vr"));
    w.Entered(0);
    // The washroom: the second lamp.
    w.Look(90, -14.3, Warp("warpai.vr"));
    w.Entered(0);
    w.Look(45, -10, Item("I_LAMP1", 23));
    w.Look(270, -14.6, Warp("warpAF.vr"));
    w.Entered(0);
    w.Look(180, -14.3, Warp("warpAB.vr"));
    w.Entered(0);
    w.Look(30.2, -12.3, Warp("warpAE.vr"));
    w.Entered(0);
    // In the kitchen the second lamp (now in cell 2) pours its oil into the
    // first (cell 7), which becomes the full lamp; the newspaper and a match
    // light the stove, and the stove the lamp.
    w.Click(kInventory, Warp("Inventory.vr"));
    w.Click(kCells[2], Var("I_LAMP1", "2"));
    w.Click(kCells[7], Var("I_LAMP1", "3"));
    w.Click(kCells[0], Var("I_NEWSPAPER", "2"));
    w.Click(kInventoryBack, Warp("warpAE.vr"));
    w.Look(0, -25.3, Var("STOVE_PAPER", "1"));
    TakeFromBag(w, 8, "W_MATCHES", "warpAE.vr");
    w.Look(0, -25.3, Var("STOVE_LIT", "1"));
    TakeFromBag(w, 7, "I_LAMP2", "warpAE.vr");
    const int lit = w.Look(0, -25.3, Game("NAME_ITEM I_LAMP2 I_LAMP_LIT"));
    w.Expect(lit, kSlack, Game("GAUGE_SHOW LAMP_OIL 600"));
    w.Look(276.6, -10.8, Warp("warpAB.vr"));
    w.Entered(0);
    w.Look(0, -4.6, Warp("warpAF.vr"));
    w.Entered(0);
    // The lit cellar: the wine racks' seal, the closed sarcophagus, the stand.
    const int down = w.Look(0, -9.6, Warp("warpca.vr"));
    w.Expect(down, kSlack, Game("SPRITE_SCREENV 30 LAMP_SIGN 34 34"));
    w.Entered(0);
    w.Look(87.7, -4.7, Warp("warpcb.vr"));
    w.Entered(180);
    w.Look(207.8, -14.4, Item("I_SEAL3", 14));
    w.Look(32.5, -6.6, Warp("warpcd.vr"));
    w.Entered(0);
    w.Look(141.3, -12.1, Warp("warpcb.vr"));
    w.Entered(180);
    w.Look(253.3, -3.3, Warp("warpca.vr"));
    w.Entered(0);
    w.Look(7.7, -11.2, Warp("warpcc.vr"));
    w.Entered(0);
    // Saved into the first slot from the notebook, and quit through it.
    w.Click(kNotebook, Warp("General_Menu.vr"));
    w.Click(kGeneralSave, "\"SlotEmpty\" 418 85");
    w.Click(kSlot0, "call LoadSprite \"Slot0\"");
    w.Click(kSlotMenuBack, Warp("General_Menu.vr"));
    w.Click(kGeneralQuit, "QuitWindowText0");
    w.Click(kPopupOk, "call Shutdown");
    return w.Done(50);
}

// Session 2: the first slot loaded from the main menu, the level finished.
inline Session SecondSession() {
    Walk w(kMainMenuFrame);
    w.Click(kMainLoad, Warp("Load_Menu.vr"));
    w.Click(kSlot0, "QuitWindowText");
    const int load = w.Click(kPopupOk, Warp("LoadBack.vr"));
    w.Expect(load, kSlack, Game("LOAD_CONTEXT"));
    w.Expect(load, kSlack, Var("LOADMODE", "1"));
    w.Expect(load, kSlack + 2, Warp("warpcc.vr"));
    w.Wait(20);
    w.Entered(0);
    // The stand: the screw (cell 9) in the pin's hole, then the gears (cells
    // 6, 10 and 13) from the small to the large; the mechanism turns.
    w.Look(0, -25.6, Warp("warp_c_stand.vr"));
    w.Entered(0);
    const char* items[] = {"I_SCREW", "I_GEAR1", "I_GEAR2", "I_GEAR3"};
    const char* places[] = {"STAND_PIN", "STAND_SMALL", "STAND_MIDDLE", "STAND_LARGE"};
    const int cells[] = {9, 6, 10, 13};
    int set = 0;
    for (int n = 0; n < 4; ++n) {
        TakeFromBag(w, cells[n], items[n], "warp_c_stand.vr");
        set = w.Click(kStand[n], Var(places[n], "1"));
    }
    w.Expect(set, kSlack, Var("STAND", "1"));
    w.Expect(set, kSlack, Game("LISTEN_ANIM STAND_TURNED 627"));
    w.Expect(set, kStandFrames, Var("SARCO_OPEN", "1"));
    w.Wait(kStandFrames);
    w.Click(kCloseUpBack, Warp("warpcc.vr"));
    w.Entered(0);
    w.Look(202, -4.8, Warp("warpca.vr"));
    w.Entered(0);
    // The crypt: the seal in the open sarcophagus, the steps down beneath it.
    w.Look(47.2, -9.1, Warp("warpcd.vr"));
    w.Entered(0);
    w.Look(350.5, -15, Item("I_SEAL4", 15));
    w.Look(0, -25.1, Warp("warpce.vr"));
    w.Entered(0);
    // The tunnel's ladder up into the night; the seals on the wall.
    const int out = w.Look(0, -3.4, Warp("final.vr"));
    w.Expect(out, kSlack, Game("ANIMATE_ITEMS I_SEAL1 SEAL1_SHOWN"));
    for (const char* seal : {"1 SEAL_A", "2 SEAL_B", "3 SEAL_C", "4 SEAL_D", "5 SEAL_E"})
        w.Expect(out, kSlack + 2, Game(std::string("SPRITE_WARPV ") + seal));
    w.Expect(out, kSlack, Game("DISPLAY_MESSAGE 36"));
    w.Entered(180);
    // The carriage home: the main menu; and quit from there.
    const int home = w.Look(158.4, -13.8, Game("MAIN_MENU"));
    w.Expect(home, kSlack + 2, Warp("Main_Menu.vr"));
    w.Wait(10);
    w.Click(kMainQuit, "QuitWindowText0");
    w.Click(kPopupOk, "call Shutdown");
    return w.Done(50);
}

// The expected lines of a session that its trace lacks, each as
// "<from>..<to> <text>"; empty when the trace holds them all.
inline std::vector<std::string> Missing(const Session& session, const std::vector<std::string>& trace) {
    std::vector<std::string> missing;
    for (const Expected& e : session.expected) {
        bool found = false;
        for (const std::string& line : trace) {
            const int frame = atoi(line.c_str());
            if (frame >= e.from && frame <= e.to && line.find(e.text) != std::string::npos) {
                found = true;
                break;
            }
        }
        if (!found)
            missing.push_back(std::to_string(e.from) + ".." + std::to_string(e.to) + " " + e.text);
    }
    return missing;
}

} // namespace walkthrough
