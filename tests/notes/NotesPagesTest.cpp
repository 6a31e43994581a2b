// The notes screen's pages: what each shows, where a page ends, the arrows,
// and how the notes come and go with the messages and the level end.
#include "NotesFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const SYSTEMTIME kMarch7 = NoteTime(2003, 3, 7, 9, 5);
// How an entry of a note with kMarch7 begins.
const std::string kMarch7Entry = "[3/7/2003 9:5] ";

std::string Shown(int32_t channel, const std::string& name) {
    return "SetScreenSprite " + std::to_string(channel) + " " + name + " 320 240 0 0 0 25";
}
std::string Cleared(int32_t channel) {
    return "SetScreenSprite " + std::to_string(channel) + " null 0 0 0 0 -1 25";
}

class NotesPages : public NotesFixture {
protected:
    bool Called(const std::string& line) const {
        for (const std::string& call : pages.calls)
            if (call == line)
                return true;
        return false;
    }
    // Notes "Note 0" .. "Note <count - 1>" at kMarch7, the screen open on page 0.
    void OpenWithNotes(int count) {
        AddNotes(count);
        SetAllTimes(kMarch7);
        Open();
    }
    // Expects the last page to show "Note <first>" down to "Note <last>", one a line from the top, and
    // nothing below.
    void ExpectNotesDownFrom(int first, int last) {
        const int lines = first - last + 1;
        EXPECT_EQ(InkedLines(), Range(0, lines));
        for (int line = 0; line < lines; ++line)
            EXPECT_EQ(PageLine(line), Written(kMarch7Entry + "Note " + std::to_string(first - line)))
                << "line " << line;
    }
};

TEST_F(NotesPages, WithoutNotesTheFirstPageIsEmptyOverThePaperAndOnlyBackShows) {
    Open();
    ASSERT_EQ(pages.pageName, "notespage0");
    EXPECT_TRUE(InkedLines().empty());
    EXPECT_EQ(pages.page.width, kPageWidth);
    EXPECT_EQ(pages.page.height, kPageHeight);
    EXPECT_EQ(notes->pageEnd, 0u);
    EXPECT_FALSE(Visible(notes->backArrow));
    EXPECT_FALSE(Visible(notes->forwardArrow));
    EXPECT_TRUE(Visible(notes->backButton));
    // The page in the screen's first channel, on top of the paper in the second; its file is gone.
    EXPECT_TRUE(Called(Shown(notes->firstLayer + 1, "Notes_Paper")));
    EXPECT_TRUE(Called(Shown(notes->firstLayer, "notespage0")));
    EXPECT_EQ(GetFileAttributesA(FindImageEntry(notes->pages[0].imageIndex)->path.c_str()),
              INVALID_FILE_ATTRIBUTES);

    const int32_t firstLayer = notes->firstLayer;
    pages.calls.clear();
    Click(kBackButtonX, kBackButtonY);
    EXPECT_NE(g_currentScreen, kScreenNotes);
    EXPECT_TRUE(Called(Cleared(firstLayer + 1)));
    EXPECT_TRUE(Called(Cleared(firstLayer)));
    EXPECT_FALSE(Visible(notes->backButton));
}

TEST_F(NotesPages, NotesShowNewestFirstWithTheirDateAndTime) {
    SetMessages({"Alpha", "Bravo", "Charlie"});
    for (int row : {0, 1, 2})
        notes->AddNote(row);
    SetAllTimes(kMarch7);
    Open();
    EXPECT_EQ(InkedLines(), Range(0, 3));
    EXPECT_EQ(PageLine(0), Written("[3/7/2003 9:5] Charlie"));
    EXPECT_EQ(PageLine(1), Written("[3/7/2003 9:5] Bravo"));
    EXPECT_EQ(PageLine(2), Written("[3/7/2003 9:5] Alpha"));
    EXPECT_EQ(notes->pageEnd, 3u);
    EXPECT_FALSE(Visible(notes->forwardArrow));

    // A row the message table in force does not have shows its date and time alone.
    Click(kBackButtonX, kBackButtonY);
    notes->AddNote(7);
    SetAllTimes(NoteTime(2012, 12, 31, 23, 59));
    Open();
    EXPECT_EQ(PageLine(0), Written("[12/31/2012 23:59]"));
    EXPECT_EQ(PageLine(1), Written("[12/31/2012 23:59] Charlie"));
}

TEST_F(NotesPages, AMessageShownAgainKeepsItsFirstNote) {
    SYSTEMTIME before, after;
    GetLocalTime(&before);
    notes->AddNote(4);
    GetLocalTime(&after);
    ASSERT_EQ(notes->notes.size(), 1u);
    EXPECT_EQ(notes->notes[0].row, 4u);
    // Local time, taken when the note was added.
    EXPECT_GE(notes->notes[0].time.wYear, before.wYear);
    EXPECT_LE(notes->notes[0].time.wYear, after.wYear);

    notes->notes[0].time = kMarch7;
    notes->AddNote(4);
    notes->AddNote(2);
    ASSERT_EQ(notes->notes.size(), 2u);
    EXPECT_EQ(notes->notes[0].row, 4u);
    EXPECT_EQ(notes->notes[0].time.wYear, 2003);
    EXPECT_EQ(notes->notes[1].row, 2u);
}

TEST_F(NotesPages, DisplayMessageNotesEveryMessageWithATextAlsoWhileShowNotesIsOff) {
    SetMessages({"Hidden message&0", "Shown message&0"});
    g_optShowMessages = 0;
    pages.Command({"DISPLAY_MESSAGE", "1"});
    EXPECT_TRUE(pages.CallsStartingWith("SetScreenSprite " + std::to_string(game->textChannel)).empty());
    g_optShowMessages = 1;
    pages.Command({"DISPLAY_MESSAGE", "2"});
    pages.Command({"DISPLAY_MESSAGE", "1"});
    ASSERT_EQ(notes->notes.size(), 2u);
    EXPECT_EQ(notes->notes[0].row, 0u);
    EXPECT_EQ(notes->notes[1].row, 1u);
}

TEST_F(NotesPages, ThirtyNotesFillPageZeroAndCountTwentySevenThere) {
    OpenWithNotes(30);
    // 28 entries drawn; the one on the last line counts on the next page.
    ExpectNotesDownFrom(29, 2);
    EXPECT_EQ(notes->pageEnd, 27u);
    EXPECT_FALSE(Visible(notes->backArrow));
    EXPECT_TRUE(Visible(notes->forwardArrow));

    Forward();
    EXPECT_EQ(notes->page, 1u);
    EXPECT_EQ(pages.pageName, "notespage1");
    EXPECT_EQ(notes->pages[1].firstNote, 27u);
    ExpectNotesDownFrom(2, 0);
    EXPECT_EQ(notes->pageEnd, 30u);
    EXPECT_TRUE(Visible(notes->backArrow));
    EXPECT_FALSE(Visible(notes->forwardArrow));

    // The hidden arrow takes no click; the page's own arrows bring page 0 back whole.
    const int loads = pages.pageLoads;
    Forward();
    EXPECT_EQ(notes->page, 1u);
    EXPECT_EQ(pages.pageLoads, loads);
    Back();
    EXPECT_EQ(notes->page, 0u);
    EXPECT_EQ(pages.pageName, "notespage0");
    ExpectNotesDownFrom(29, 2);
    EXPECT_FALSE(Visible(notes->backArrow));
    Back();
    EXPECT_EQ(notes->page, 0u);
    EXPECT_EQ(notes->pages.size(), 2u);
}

// An entry counts on a page only when a line is left below its last line.
struct PageEndCase {
    const char* name;
    int oneLineNotes;       // the newest notes, one line each
    const char* oldestText; // then one more note, the oldest, of several lines; null for none
    uint32_t pageEnd;
    bool forwardArrow;
};

// With the date, a page line holds 25 characters: the entry's prefix takes 15 and a
// word that does not fit on a line starts the next.
const char kTwoLines[] = "twentycharacterswide";
const char kFourLines[] = "tencharsab tencharsab tencharsab tencharsab tencharsab tencharsab tencharsab";

const PageEndCase kPageEndCases[] = {
    {"27 entries end on line 26: all count", 27, nullptr, 27, false},
    {"28 entries: the last, on line 27, does not", 28, nullptr, 27, true},
    {"a two-line entry ending on line 26 counts", 25, kTwoLines, 26, false},
    {"a two-line entry ending on line 27 does not", 26, kTwoLines, 26, true},
    {"an entry running past the bottom does not", 26, kFourLines, 26, true},
};

TEST_F(NotesPages, APageEndsAtTheFirstEntryWithoutALineBelowIt) {
    for (const PageEndCase& c : kPageEndCases) {
        SCOPED_TRACE(c.name);
        notes->ClearNotes();
        std::vector<std::string> texts;
        if (c.oldestText)
            texts.push_back(c.oldestText);
        for (int i = 0; i < c.oneLineNotes; ++i)
            texts.push_back("N" + std::to_string(i));
        SetMessages(texts);
        for (size_t row = 0; row < texts.size(); ++row)
            notes->AddNote(static_cast<int>(row));
        SetAllTimes(kMarch7);
        Open();
        EXPECT_EQ(notes->pageEnd, c.pageEnd);
        EXPECT_EQ(Visible(notes->forwardArrow), c.forwardArrow);
        const int lastLine = c.oneLineNotes + (c.oldestText == kTwoLines ? 2 : c.oldestText ? 4 : 0);
        EXPECT_EQ(InkedLines(), Range(0, lastLine < kPageLines ? lastLine : kPageLines));
        Click(kBackButtonX, kBackButtonY);
    }
}

TEST_F(NotesPages, ANoteAddedWhileALaterPageIsCachedShiftsThatPageByOne) {
    OpenWithNotes(30);
    Forward();
    ASSERT_EQ(notes->page, 1u);
    Click(kBackButtonX, kBackButtonY);

    SetMessages(NoteTexts(31));
    notes->AddNote(30);
    SetAllTimes(kMarch7);
    // The screen opens again at the page where it was left, which keeps its first position:
    // it now begins with the note that page 0 counted last before.
    Open();
    EXPECT_EQ(notes->page, 1u);
    EXPECT_EQ(notes->pages[1].firstNote, 27u);
    ExpectNotesDownFrom(3, 0);
    Back();
    ExpectNotesDownFrom(30, 3);
    EXPECT_EQ(notes->pageEnd, 27u);
}

TEST_F(NotesPages, AfterALevelEndThePageKeptShowsEmptyWithTheBackArrow) {
    OpenWithNotes(60);
    Forward();
    Forward();
    ASSERT_EQ(notes->page, 2u);
    EXPECT_EQ(notes->pages[2].firstNote, 54u);
    Click(kBackButtonX, kBackButtonY);

    // The level notes its own message while it runs; its end empties the notes.
    std::string levelMessages;
    for (const std::string& text : NoteTexts(60))
        levelMessages += text + "&0\n";
    WriteFixtureFile("fixture\\Level1\\data\\EN\\Msgs.txt", levelMessages + "In the level&0\n");
    size_t notedInLevel = 0;
    pages.onRunScript = [&](const char*, const char*) {
        pages.Command({"DISPLAY_MESSAGE", "61"});
        notedInLevel = notes->notes.size();
        g_backToMenuFlag = 1;
        return 0;
    };
    game->PlayLevels(0);
    EXPECT_EQ(notedInLevel, 61u);
    EXPECT_TRUE(notes->notes.empty());

    Open();
    EXPECT_EQ(notes->page, 2u);
    EXPECT_EQ(pages.pageName, "notespage2");
    EXPECT_TRUE(InkedLines().empty());
    EXPECT_TRUE(Visible(notes->backArrow));
    EXPECT_FALSE(Visible(notes->forwardArrow));
    Back();
    EXPECT_EQ(notes->page, 1u);
    EXPECT_TRUE(InkedLines().empty());
}

} // namespace
