// The puzzles' share of a save file: the bytes it is written as, a load that
// gives the same list back, and shares cut short or with damaged counts,
// which Load and Check refuse alike, leaving the running puzzles as they were.
#include "PuzzleFixture.h"

#include "ShareBytes.h"

namespace {

// A one-puzzle share with counts that may lie: Safe (type 0) with elements A and B and values 3, 4.
struct Counts {
    uint32_t puzzles = 1;
    uint32_t nameLength = 4;
    int32_t type = 0;
    uint32_t elements = 2;
    uint32_t elementLength = 1;
    uint32_t values = 2;
};

std::string OnePuzzle(const Counts& counts) {
    return Bytes()
        .U32(counts.puzzles)
        .U32(counts.nameLength)
        .Add("Safe")
        .I32(counts.type)
        .U32(counts.elements)
        .U32(counts.elementLength)
        .Add("A")
        .Text("B")
        .U32(counts.values)
        .I32(3)
        .I32(4)
        .data;
}

class PuzzleSave : public PuzzleFixture {
protected:
    // The running puzzles that a refused share must leave alone.
    const std::string kRunning = "Other 0 Q:1";

    void MakeRunning() { Line("CREATE_PUZZLE Other 0 Q"); }

    void MakeTwo() {
        Line("CREATE_PUZZLE Safe 0 A B C");
        Line("PUZZLE_SOLUTION Safe 3 0 -1");
        Line("CREATE_PUZZLE Door 1 X");
        Line("PUZZLE_SOLUTION Door 2");
    }

    // MakeTwo's puzzles as the share lays them out.
    static std::string TwoShare() {
        return Bytes()
            .U32(2)
            .Text("Safe")
            .I32(0)
            .U32(3)
            .Text("A")
            .Text("B")
            .Text("C")
            .U32(3)
            .I32(3)
            .I32(0)
            .I32(-1)
            .Text("Door")
            .I32(1)
            .U32(1)
            .Text("X")
            .U32(1)
            .I32(2)
            .data;
    }

    std::string Save() { return WrittenShare(SavePuzzles); }

    // Runs reader (LoadPuzzles or CheckPuzzles) on a file holding bytes; its result, and in *read
    // how far it read.
    static int32_t Read(int32_t (*reader)(FILE*), const std::string& bytes, long* read = nullptr) {
        return ReadShare(reader, bytes, read);
    }
};

TEST_F(PuzzleSave, TwoPuzzlesAreWrittenInListOrderAndLoadBackTheSame) {
    MakeTwo();
    const std::string saved = List();
    ASSERT_EQ("Safe 0 A:3 B:0 C:-1 | Door 1 X:2", saved);
    const std::string share = Save();
    EXPECT_EQ(TwoShare(), share);

    ClearPuzzles();
    MakeRunning();
    long checked = 0, loaded = 0;
    EXPECT_EQ(0, Read(CheckPuzzles, share, &checked));
    EXPECT_EQ(kRunning, List()) << "Check changed the list";
    EXPECT_EQ(0, Read(LoadPuzzles, share, &loaded));
    EXPECT_EQ(saved, List());
    EXPECT_EQ(static_cast<long>(share.size()), checked);
    EXPECT_EQ(static_cast<long>(share.size()), loaded);

    // The loaded solutions drive the rules.
    Declare("A=0 B=0 C=0 Safe=0");
    Line("SET_PUZZLE A 3");
    Line("SET_PUZZLE C -1");
    EXPECT_EQ("A=3 B=0 C=-1 Safe=1", Vars());
}

TEST_F(PuzzleSave, AnEmptyListIsTheCountZeroAndLoadingItEmptiesTheList) {
    EXPECT_EQ(Bytes().U32(0).data, Save());
    MakeRunning();
    EXPECT_EQ(0, Read(LoadPuzzles, Bytes().U32(0).data));
    EXPECT_EQ("", List());

    // No file: nothing is written or read.
    MakeRunning();
    EXPECT_EQ(0, SavePuzzles(nullptr));
    EXPECT_EQ(0, LoadPuzzles(nullptr));
    EXPECT_EQ(0, CheckPuzzles(nullptr));
    EXPECT_EQ(kRunning, List());
}

TEST_F(PuzzleSave, EveryCutShortShareIsRefusedAndChangesNothing) {
    MakeTwo();
    const std::string share = Save();
    ClearPuzzles();
    MakeRunning();
    for (size_t length = 0; length < share.size() && !HasFailure(); ++length) {
        SCOPED_TRACE("cut to " + std::to_string(length) + " of " + std::to_string(share.size()) + " bytes");
        const std::string cut = share.substr(0, length);
        EXPECT_EQ(-1, Read(CheckPuzzles, cut));
        EXPECT_EQ(-1, Read(LoadPuzzles, cut));
        EXPECT_EQ(kRunning, List());
    }
}

// Counts beyond the file are refused before anything is made of them (a list of that length would
// not fit in memory); a solution that does not give one value per element is refused too.
TEST_F(PuzzleSave, DamagedCountsAreRefusedByCheckAndLoadAlike) {
    const auto with = [](void (*change)(Counts&)) {
        Counts counts;
        change(counts);
        return OnePuzzle(counts);
    };
    const struct Case {
        const char* what;
        std::string share;
        int32_t code;
        std::string list;
    } cases[] = {
        {"the share whole", OnePuzzle(Counts()), 0, "Safe 0 A:3 B:4"},
        {"type 7 is kept", with([](Counts& c) { c.type = 7; }), 0, "Safe 7 A:3 B:4"},
        {"an empty name and no element", Bytes().U32(1).Text("").I32(0).U32(0).U32(0).data, 0, " 0"},
        {"puzzle count 2", with([](Counts& c) { c.puzzles = 2; }), -1, kRunning},
        {"puzzle count 0x10000000", with([](Counts& c) { c.puzzles = 0x10000000; }), -1, kRunning},
        {"puzzle count 0xFFFFFFFF", with([](Counts& c) { c.puzzles = 0xFFFFFFFF; }), -1, kRunning},
        {"name length beyond the file", with([](Counts& c) { c.nameLength = 1000; }), -1, kRunning},
        {"name length 0xFFFFFFFF", with([](Counts& c) { c.nameLength = 0xFFFFFFFF; }), -1, kRunning},
        {"element count 3", with([](Counts& c) { c.elements = 3; }), -1, kRunning},
        {"element count 0x40000000", with([](Counts& c) { c.elements = 0x40000000; }), -1, kRunning},
        {"element count 0xFFFFFFFF", with([](Counts& c) { c.elements = 0xFFFFFFFF; }), -1, kRunning},
        {"element length beyond the file", with([](Counts& c) { c.elementLength = 100; }), -1, kRunning},
        {"element length 0xFFFFFFFF", with([](Counts& c) { c.elementLength = 0xFFFFFFFF; }), -1, kRunning},
        {"solution count 0x40000000", with([](Counts& c) { c.values = 0x40000000; }), -1, kRunning},
        {"solution count 0xFFFFFFFF", with([](Counts& c) { c.values = 0xFFFFFFFF; }), -1, kRunning},
        {"fewer values than elements", with([](Counts& c) { c.values = 1; }), -1, kRunning},
        {"more values than elements", Bytes().Add(with([](Counts& c) { c.values = 3; })).I32(5).data, -1,
         kRunning},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StartOver();
        MakeRunning();
        EXPECT_EQ(c.code, Read(CheckPuzzles, c.share));
        EXPECT_EQ(kRunning, List()) << "Check changed the list";
        EXPECT_EQ(c.code, Read(LoadPuzzles, c.share));
        EXPECT_EQ(c.list, List());
    }
}

} // namespace
