/*
 * Sends DISPLAY_MESSAGE commands to a recording engine and compares the recorded calls, the
 * message globals and the message table with what each case expects. The fixture puts the game in
 * level 0 and gives it five known rows, so message id 1 means row 0. Tests clear engine.calls
 * where earlier calls would blur the result, and run OnFrame only where the passing of time
 * matters.
 */
#include "SoundFixture.h"

#include "notes/MessageNotes.h"
#include "notes/NotesScreen.h"

namespace {

class MessageCommand : public SoundFixture {
protected:
    void SetUp() override {
        SoundFixture::SetUp();
        MakeGameInLevel(0);
        game->messages.Parse(kMessages, static_cast<long>(strlen(kMessages)));
    }

    static constexpr const char* kMessages = "Once&1\nThrice&3\nAlways\nZero&0\nNever&-1\n";

    // The voice file of message id in level 1 and a language.
    std::string Voice(const char* id, const char* language = "EN") const {
        return root + "\\Level1\\data\\" + language + "\\voice\\" + id + ".wav";
    }
    // Counts only the calls that draw the notepad frame; the call that hides a message names null
    // in its place.
    size_t TimesShown() const { return Calls("SetScreenSprite 40 FrameNotes").size(); }
};

// A positive counter is used up and ends at -1, not 0, because 0 means no limit: the row with 3
// shows on three of four commands, the row with 0 on all four. A missing counter also sets no
// limit and still reads as empty afterwards.
TEST_F(MessageCommand, ShowCountersDecideHowOftenARowShows) {
    const struct {
        const char* id;
        size_t shownOfFour;
        const char* counterAfter;
    } cases[] = {{"1", 1, "-1"}, {"2", 3, "-1"}, {"3", 4, ""}, {"4", 4, "0"}, {"5", 0, "-1"}};
    for (const auto& c : cases) {
        engine.calls.clear();
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(engine.Command({"DISPLAY_MESSAGE", c.id}), 0);
        EXPECT_EQ(TimesShown(), c.shownOfFour) << "message " << c.id;
        EXPECT_EQ(Calls("PlaySoundFile").size(), c.shownOfFour) << "message " << c.id;
        EXPECT_EQ(game->messages.Cell(atoi(c.id) - 1, 1), c.counterAfter) << "message " << c.id;
    }
}

TEST_F(MessageCommand, AMessageShowsOnTheNotepadForFiveSecondsAndSpeaks) {
    g_optSoundVolume = 0.5f;
    engine.Command({"DISPLAY_MESSAGE", "3"});
    EXPECT_FLOAT_EQ(g_messageTimeout, 5.0f);
    // The demo's notepad is 300 x 120: its centre lands at (313, 357) + half its size.
    EXPECT_EQ(Calls("SetScreenSprite"), std::vector<std::string>{"SetScreenSprite 40 FrameNotes 463 417 0 0 0 25"});
    EXPECT_EQ(Calls("PlaySoundFile"), std::vector<std::string>{"PlaySoundFile " + Voice("0003") + " 0.5 1 0 0 0"});
    EXPECT_STREQ(g_voicePath, Voice("0003").c_str());

    // An explicit time of 0 is kept rather than replaced by the default 5 seconds, and a given
    // place, 100 200, reaches the engine without half the size added.
    engine.Command({"DISPLAY_MESSAGE", "3", "0", "4", "1", "100", "200", "320", "60"});
    EXPECT_FLOAT_EQ(g_messageTimeout, 0.0f);
    EXPECT_EQ(Calls("SetScreenSprite").back(), "SetScreenSprite 40 FrameNotes 100 200 0 0 0 25");
    // Font code 1 (argument 4) draws with the Arial sheet.
    EXPECT_NE(std::string(game->font.sheetName).find("Arial12_14"), std::string::npos) << game->font.sheetName;
}

TEST_F(MessageCommand, TheVoiceFollowsTheLanguageAndTheNextMessageStopsIt) {
    g_languageIndex = 1;
    engine.Command({"DISPLAY_MESSAGE", "3"});
    engine.calls.clear();
    engine.Command({"DISPLAY_MESSAGE", "4"});
    EXPECT_EQ(SoundCalls(), (std::vector<std::string>{"StopSound " + Voice("0003", "FR"),
                                                      "PlaySoundFile " + Voice("0004", "FR") + " 1 1 0 0 0"}));
}

// The hook's lambda captures nothing, so it records into a list at namespace scope.
std::vector<int> g_notedRows;

TEST_F(MessageCommand, WithShowNotesOffTheNoteIsKeptAndOnlyTheTimeOutIsSet) {
    engine.Command({"DISPLAY_MESSAGE", "3"});
    g_optShowMessages = 0;
    engine.calls.clear();
    g_notedRows.clear();
    g_messageNoteHook = [](int row) { g_notedRows.push_back(row); };
    engine.Command({"DISPLAY_MESSAGE", "4", "7"});
    engine.Command({"DISPLAY_MESSAGE", "5"}); // a counter below 0: not shown, not noted
    g_messageNoteHook = nullptr;
    EXPECT_EQ(g_notedRows, std::vector<int>{3});
    // Still the 7 of message 4, as the unshown message 5 leaves the time-out alone.
    EXPECT_FLOAT_EQ(g_messageTimeout, 7.0f);
    EXPECT_TRUE(engine.calls.empty());
    EXPECT_STREQ(g_voicePath, Voice("0003").c_str());
}

TEST_F(MessageCommand, ARowWithoutTextIsShownButNotNoted) {
    // The blank first line still takes row 0, so Spoken is row 1 and answers to id 2.
    const char messages[] = "\nSpoken\n";
    game->messages.Parse(messages, static_cast<long>(strlen(messages)));
    const NotesScreen* notes = GameNotesScreen();
    ASSERT_NE(notes, nullptr);
    engine.Command({"DISPLAY_MESSAGE", "1", "3"});
    EXPECT_TRUE(notes->notes.empty());
    EXPECT_FLOAT_EQ(g_messageTimeout, 3.0f);
    EXPECT_EQ(Calls("PlaySoundFile"),
              std::vector<std::string>{"PlaySoundFile " + Voice("0001") + " 1 1 0 0 0"});
    engine.Command({"DISPLAY_MESSAGE", "2"});
    ASSERT_EQ(notes->notes.size(), 1u);
    EXPECT_EQ(notes->notes[0].row, 1u);
}

TEST_F(MessageCommand, IdZeroHidesTheTextAndKeepsTheVoice) {
    engine.Command({"DISPLAY_MESSAGE", "3"});
    engine.calls.clear();
    engine.Command({"DISPLAY_MESSAGE", "0"});
    // The whole list is compared, so a StopSound for the running voice would fail here too.
    EXPECT_EQ(engine.calls, std::vector<std::string>{"SetScreenSprite 40 null 0 0 0 0 -1 25"});
    EXPECT_FLOAT_EQ(g_messageTimeout, 5.0f);
}

TEST_F(MessageCommand, RowsOutsideTheTableChangeNothing) {
    g_messageTimeout = 9.0f;
    // With five rows, 6 is the first id past the end; 0 is left out because it hides the message.
    for (const char* id : {"6", "99", "-1", "-99999999999"})
        engine.Command({"DISPLAY_MESSAGE", id});
    EXPECT_TRUE(engine.calls.empty());
    EXPECT_FLOAT_EQ(g_messageTimeout, 9.0f);
    EXPECT_EQ(game->messages.RowCount(), 5);
}

TEST_F(MessageCommand, TheFrameUpdateHidesTheMessageOnceItsTimeHasPassed) {
    engine.Command({"DISPLAY_MESSAGE", "3", "2"});
    // Moving resetAt back makes the clock run ahead without waiting.
    g_clock.resetAt -= 1.5f;
    game->OnFrame();
    // A new message before the time-out starts it again.
    engine.Command({"DISPLAY_MESSAGE", "4", "2"});
    // Now 3 seconds after the first message but only 1.5 after the second, whose limit is 2.
    g_clock.resetAt -= 1.5f;
    game->OnFrame();
    EXPECT_TRUE(Calls("SetScreenSprite 40 null").empty());
    EXPECT_FLOAT_EQ(g_messageTimeout, 2.0f);

    // At 2.5 seconds the second message is over its limit. Hiding it sets the time-out to 0, so
    // the further frame below does not hide it again.
    g_clock.resetAt -= 1.0f;
    game->OnFrame();
    EXPECT_EQ(Calls("SetScreenSprite 40 null").size(), 1u);
    EXPECT_FLOAT_EQ(g_messageTimeout, 0.0f);
    EXPECT_FLOAT_EQ(g_messageShownAt, g_clock.since);
    game->OnFrame();
    EXPECT_EQ(Calls("SetScreenSprite 40 null").size(), 1u);
}

// Without a level there is no level folder: the voice comes from the common language folder.
TEST_F(MessageCommand, AMessageOfTheMenuSpeaksFromTheCommonFolder) {
    game->currentLevel = -1;
    engine.Command({"DISPLAY_MESSAGE", "3"});
    EXPECT_EQ(Calls("PlaySoundFile"),
              std::vector<std::string>{"PlaySoundFile " + root + "\\data\\EN\\voice\\0003.wav 1 1 0 0 0"});
}

} // namespace
