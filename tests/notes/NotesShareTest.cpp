// The notes' share of a save file: its bytes, a round trip, and damaged
// shares, which LoadNotes and CheckNotes refuse with the same code while the
// notes stay as they were.
#include "NotesFixture.h"

#include <gtest/gtest.h>

#include <stdio.h>
#include <string.h>

#include <functional>
#include <string>
#include <vector>

#include "TestFiles.h"

namespace {

// What stands before the share in a save body: the share is read from the middle of a file.
const std::string kBodyBefore = "BODY:";
const std::string kShareFile = "notes_share.bin";

SYSTEMTIME FullTime(int year, int month, int dayOfWeek, int day, int hour, int minute, int second, int ms) {
    SYSTEMTIME time = {static_cast<WORD>(year),   static_cast<WORD>(month), static_cast<WORD>(dayOfWeek),
                       static_cast<WORD>(day),    static_cast<WORD>(hour),  static_cast<WORD>(minute),
                       static_cast<WORD>(second), static_cast<WORD>(ms)};
    return time;
}

std::string U32(uint32_t value) {
    return std::string{static_cast<char>(value), static_cast<char>(value >> 8),
                       static_cast<char>(value >> 16), static_cast<char>(value >> 24)};
}

std::string TimeBytes(const SYSTEMTIME& t) {
    std::string bytes;
    for (WORD word :
         {t.wYear, t.wMonth, t.wDayOfWeek, t.wDay, t.wHour, t.wMinute, t.wSecond, t.wMilliseconds})
        bytes += std::string{static_cast<char>(word), static_cast<char>(word >> 8)};
    return bytes;
}

// A share: count, then the records given (which may be fewer than count).
std::string Share(uint32_t count, const std::vector<NoteRecord>& records) {
    std::string bytes = U32(count);
    for (const NoteRecord& note : records)
        bytes += TimeBytes(note.time) + U32(note.row);
    return bytes;
}

const std::vector<NoteRecord> kThreeNotes = {{4, FullTime(2003, 3, 5, 7, 9, 5, 30, 250)},
                                             {0, FullTime(2004, 12, 0, 31, 23, 59, 59, 999)},
                                             {0xFFFFFFFFu, FullTime(65535, 1, 6, 1, 0, 0, 0, 0)}};
// What the screen holds before a load that must leave it alone.
const std::vector<NoteRecord> kHeldNotes = {{9, FullTime(1999, 1, 1, 1, 1, 1, 1, 1)},
                                            {8, FullTime(1998, 2, 2, 2, 2, 2, 2, 2)}};

bool SameNotes(const std::vector<NoteRecord>& a, const std::vector<NoteRecord>& b) {
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i].row != b[i].row || memcmp(&a[i].time, &b[i].time, sizeof a[i].time) != 0)
            return false;
    return true;
}

// Writes kBodyBefore and bytes to a file and runs read on it, positioned at bytes; the
// stream's position after the read is left in *end.
int32_t ReadFrom(const std::string& bytes, const std::function<int32_t(FILE*)>& read, long* end = nullptr) {
    FILE* file = fopen(kShareFile.c_str(), "wb");
    if (!file)
        return 1;
    fwrite(kBodyBefore.data(), 1, kBodyBefore.size(), file);
    fwrite(bytes.data(), 1, bytes.size(), file);
    fclose(file);
    file = fopen(kShareFile.c_str(), "rb");
    if (!file)
        return 1;
    fseek(file, static_cast<long>(kBodyBefore.size()), SEEK_SET);
    const int32_t code = read(file);
    if (end)
        *end = ftell(file) - static_cast<long>(kBodyBefore.size());
    fclose(file);
    return code;
}


class NotesShare : public NotesFixture {
protected:
    int32_t Load(const std::string& bytes, long* end = nullptr) {
        return ReadFrom(
            bytes, [&](FILE* stream) { return notes->LoadNotes(stream); }, end);
    }
    static int32_t Check(const std::string& bytes) { return ReadFrom(bytes, NotesScreen::CheckNotes); }
};

TEST_F(NotesShare, TheShareIsTheCountThenEachTimeAndRowAndReadsBackWhole) {
    notes->notes = kThreeNotes;
    FILE* file = fopen(kShareFile.c_str(), "wb");
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(notes->SaveNotes(file), kNotesOk);
    fclose(file);
    const std::string saved = testfiles::ReadWholeFile(kShareFile);
    EXPECT_EQ(saved, Share(3, kThreeNotes));
    // The first note, field by field: count, year, month, day of week, day, hour, minute, second, ms, row.
    EXPECT_EQ(saved.substr(0, 24),
              std::string("\x03\0\0\0\xD3\x07\x03\0\x05\0\x07\0\x09\0\x05\0\x1E\0\xFA\0\x04\0\0\0", 24));

    // A load replaces the notes and stops where the share ends, whatever follows; the pages stay.
    notes->notes = kHeldNotes;
    notes->page = 2;
    notes->pageEnd = 5;
    long end = 0;
    EXPECT_EQ(Load(saved + "NEXT SHARE", &end), kNotesOk);
    EXPECT_TRUE(SameNotes(notes->notes, kThreeNotes));
    EXPECT_EQ(end, static_cast<long>(saved.size()));
    EXPECT_EQ(notes->page, 2u);
    EXPECT_EQ(notes->pageEnd, 5u);
    EXPECT_EQ(Check(saved), kNotesOk);

    // An empty list is a count of 0; no stream is nothing at all.
    notes->ClearNotes();
    file = fopen(kShareFile.c_str(), "wb");
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(notes->SaveNotes(file), kNotesOk);
    fclose(file);
    EXPECT_EQ(testfiles::ReadWholeFile(kShareFile), U32(0));
    notes->notes = kHeldNotes;
    EXPECT_EQ(notes->SaveNotes(nullptr), kNotesOk);
    EXPECT_EQ(notes->LoadNotes(nullptr), kNotesOk);
    EXPECT_EQ(NotesScreen::CheckNotes(nullptr), kNotesOk);
    EXPECT_TRUE(SameNotes(notes->notes, kHeldNotes));
}

TEST_F(NotesShare, AStreamThatTakesNoWriteFailsOnTheCount) {
    FILE* file = fopen(kShareFile.c_str(), "wb");
    ASSERT_NE(file, nullptr);
    fclose(file);
    file = fopen(kShareFile.c_str(), "rb");
    ASSERT_NE(file, nullptr);
    setvbuf(file, nullptr, _IONBF, 0);
    notes->notes = kHeldNotes;
    EXPECT_EQ(notes->SaveNotes(file), kNotesCount);
    fclose(file);
}

TEST_F(NotesShare, EveryTruncationIsRefusedWithTheCodeOfTheFieldItCutsAndChangesNothing) {
    const std::string whole = Share(3, kThreeNotes);
    for (size_t length = 0; length < whole.size(); ++length) {
        SCOPED_TRACE("share cut to " + std::to_string(length) + " bytes");
        const int32_t expected = length < 4                                         ? kNotesCount
                                 : (length - 4) % kNoteRecordBytes < kNoteTimeBytes ? kNotesTime
                                                                                    : kNotesRow;
        const std::string cut = whole.substr(0, length);
        notes->notes = kHeldNotes;
        EXPECT_EQ(Check(cut), expected);
        EXPECT_EQ(Load(cut), expected);
        EXPECT_TRUE(SameNotes(notes->notes, kHeldNotes));
    }
}

struct DamagedCase {
    const char* name;
    uint32_t count;
    size_t records;    // whole records of kThreeNotes that follow the count
    size_t extraBytes; // then this many bytes of the next record
    int32_t code;
};

const DamagedCase kDamagedCases[] = {
    {"two notes, one and ten bytes there", 2, 1, 10, kNotesTime},
    {"two notes, one and eighteen bytes there", 2, 1, 18, kNotesRow},
    {"three notes, two there", 3, 2, 0, kNotesTime},
    {"the largest count, one note there", 0xFFFFFFFFu, 1, 0, kNotesTime},
    {"the largest count, nothing there", 0xFFFFFFFFu, 0, 0, kNotesTime},
    {"a count of 2^31, a time's bytes there", 0x80000000u, 0, 16, kNotesRow},
    {"a count of 2^28, three notes there", 0x10000000u, 3, 0, kNotesTime},
};

TEST_F(NotesShare, ACountBeyondWhatTheStreamHoldsIsRefusedWithTheReadThatRunsOut) {
    for (const DamagedCase& c : kDamagedCases) {
        SCOPED_TRACE(c.name);
        const std::vector<NoteRecord> present(kThreeNotes.begin(), kThreeNotes.begin() + c.records);
        std::string bytes = Share(c.count, present);
        if (c.extraBytes)
            bytes += Share(0, {kThreeNotes[c.records]}).substr(4, c.extraBytes);
        notes->notes = kHeldNotes;
        EXPECT_EQ(Check(bytes), c.code);
        EXPECT_EQ(Load(bytes), c.code);
        EXPECT_TRUE(SameNotes(notes->notes, kHeldNotes));
    }
}

} // namespace
