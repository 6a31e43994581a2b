// Reading shares that the game did not write: cut short anywhere, or with
// counts, lengths, kinds and cells that no inventory has.
#include "SaveFixture.h"

#include <map>

namespace {

// A plain rope in the first cell, a used one, and records of each kind in the second cell.
RecordFields Rope() {
    return RecordFields();
}

// The cell stays the default 0,0, the same one Rope() names. The case that loads both still
// expects success, because this one goes into the hidden list, where it takes no cell.
RecordFields UsedRope() {
    RecordFields fields;
    fields.state = kItemUsedUp;
    return fields;
}

// Column 1 keeps the record clear of the rope in column 0, so a refusal comes from the damage
// under test and not from two items claiming one cell.
RecordFields InSecondCell(uint32_t kind, const char* name) {
    RecordFields fields;
    fields.kind = kind;
    fields.name = name;
    fields.column = 1;
    return fields;
}

// The count and length are only what the record claims: one part with the 8-byte name "I_RIBBON"
// is written whatever they say. Package(1, 8) is therefore the whole record, and other values make
// the header disagree with the bytes after it.
std::string Package(uint32_t partCount, uint32_t partNameLength, int32_t partDescRow = 30) {
    return Bytes()
        .Add(Record(InSecondCell(kItemKindPackage, "I_PACKAGE")))
        .U32(partCount)
        .U32(partNameLength)
        .Add("I_RIBBON")
        .I32(partDescRow)
        .data;
}

// As in Package, the bytes stay the same whatever the numbers claim: one 3-byte key, "RAG", and
// one stage with the 11-byte name "WINE_TORCH7". Staged(1, 3, 1, 11) is the consistent record.
std::string Staged(uint32_t keyCount, uint32_t keyLength, uint32_t stageCount, uint32_t stageNameLength) {
    return Bytes()
        .Add(Record(InSecondCell(kItemKindStaged, "WINE_STICK9")))
        .I32(0)
        .U32(keyCount)
        .U32(keyLength)
        .Add("RAG")
        .U32(stageCount)
        .U32(stageNameLength)
        .Add("WINE_TORCH7")
        .I32(0)
        .Handler(false)
        .data;
}

// Everything after the kind is a sound plain record, so the kind alone can cause the refusal.
std::string WithKind(uint32_t kind) {
    return Record(InSecondCell(kind, "I_AXE"));
}

// Overwrites four bytes of a finished record. RecordFields cannot express a false name length,
// since the length is written from the name itself. The offset counts from the record's kind, so
// patch before joining records into a share.
std::string Patched(const RecordFields& fields, size_t offset, uint32_t value) {
    Bytes record;
    record.Add(Record(fields));
    return record.PatchU32(offset, value).data;
}

} // namespace

class DamagedShareTest : public SaveFixture {};

TEST_F(DamagedShareTest, EveryCutShortShareIsRefusedAndKeepsTheWholeItemsReadBeforeTheCut) {
    engine.variables.clear();
    inventory->AddItem("I_BAG", 12, 0);
    inventory->AddItem("W_MATCHES", 5, 0);
    inventory->AddItem("I_PACKAGE", 7, 0);
    auto* staged = new StagedItem(kItemInGrid, 54, 3, 0, "WINE_STICK9");
    staged->AddStage("RAG", "WINE_TORCH7", 0, GameCallback::None());
    staged->AddStage("MATCHES", "WINE_TORCH9", 11, GameCallback::Of(&Game::UseAxe));
    staged->stageHandler = GameCallback::Of(&Game::UseAxe);
    inventory->gridItems.push_back(staged);
    // The staged item was pushed straight into gridItems, so the cell index must learn of it
    // before AddItem looks for a free cell for the rope.
    inventory->RebuildGrid();
    inventory->AddItem("I_GHOST", 1, ItemInvisible);
    inventory->AddItem("I_USED", 2, ItemUsed);
    inventory->AddItem("I_ROPE", 3, 0);
    // The share is saved while an item is on the cursor, so that the held item's record is cut as
    // well.
    inventory->TakeItem("I_ROPE");
    const std::string share = SaveShare();
    std::map<std::string, std::string> saved;
    // Described only after SaveShare, so the expected text includes any change that saving makes
    // to the items.
    for (const auto* list : {&inventory->gridItems, &inventory->hiddenItems})
        for (const Item* item : *list)
            saved[item->name] = Describe(item);
    // Five grid items, the held rope among them, and two hidden ones. A refused or repeated name
    // would give fewer, and the lookups by name below need distinct names.
    ASSERT_EQ(7u, saved.size());

    size_t itemsBefore = 0;
    // Starts with an empty file and stops one byte short of the whole share. The first failing cut
    // ends the loop, which keeps the output readable.
    for (size_t length = 0; length < share.size() && !HasFailure(); ++length) {
        SCOPED_TRACE("cut to " + std::to_string(length) + " of " + std::to_string(share.size()) + " bytes");
        // Gives the load a held item to get rid of: ExpectStoreConsistent requires an empty cursor
        // even after a refused load.
        inventory->AddItem("I_ROPE", 3, 0);
        inventory->TakeItem("I_ROPE");
        EXPECT_LT(LoadShare(share.substr(0, length)), 0);
        ExpectStoreConsistent();
        size_t items = 0;
        for (const auto* list : {&inventory->gridItems, &inventory->hiddenItems})
            for (const Item* item : *list) {
                ++items;
                // A name that was never saved makes operator[] insert an empty string, which no
                // description equals, so the check fails as it should.
                EXPECT_EQ(saved[item->name], Describe(item));
            }
        // A longer prefix contains all the whole records of a shorter one, so the number of items
        // may only stay or grow.
        EXPECT_GE(items, itemsBefore) << "a longer share gave fewer items";
        itemsBefore = items;
    }
    // The longest cut lacks just the share's final byte, which damages only the last hidden
    // record: 7 - 1 = 6 items remain.
    EXPECT_EQ(saved.size() - 1, itemsBefore);
}

TEST_F(DamagedShareTest, DamagedCountsLengthsKindsAndCellsAreRefusedWithTheirCodes) {
    const std::string rope = Record(Rope());
    // Written through Text, so the stated length matches the bytes present. The refusal is due to
    // the length itself, not to the file running out.
    const std::string sixtyFour(64, 'N');
    RecordFields leastDescRowAndUses = InSecondCell(kItemKindPlain, "I_AXE");
    // The lowest values that load: -2147483647 - 1 is -2147483648, which still fits in an int32_t.
    // One lower is refused in the cases below.
    leastDescRowAndUses.descRow = leastDescRowAndUses.usesLeft = INT32_MIN + 1;
    // The expected lists read name:state@column,row for the grid and name:state for hidden items.
    // Most shares begin with a sound rope, which shows that a refusal keeps what was read before
    // the damage.
    const struct Case {
        const char* what;
        std::string share;
        int32_t code;
        const char* grid;
        const char* hidden;
    } cases[] = {
        // A count beyond the records reads on until a record fails: the hidden count 0 is no kind.
        {"grid count beyond the file", Bytes().U32(0xFFFFFFFF).Add(rope).U32(0).data, -1, "I_ROPE:1@0,0", ""},
        {"grid count one above the records", Bytes().U32(2).Add(rope).U32(0).data, -1, "I_ROPE:1@0,0", ""},
        {"hidden count beyond the file", Bytes().U32(1).Add(rope).U32(1000).data, -1, "I_ROPE:1@0,0", ""},
        {"kind 0", Share({rope, WithKind(0)}, {}), -1, "I_ROPE:1@0,0", ""},
        {"kind 4", Share({rope, WithKind(4)}, {}), -1, "I_ROPE:1@0,0", ""},
        {"kind 0xFFFFFFFF", Share({rope}, {WithKind(0xFFFFFFFF)}), -1, "I_ROPE:1@0,0", ""},
        {"name of 64 bytes", Share({rope, Record(InSecondCell(kItemKindPlain, sixtyFour.c_str()))}, {}), -8,
         "I_ROPE:1@0,0", ""},
        {"name length 0xFFFFFFFF",
         Share({rope, Patched(InSecondCell(kItemKindPlain, "I_AXE"), kNameLengthOffset, 0xFFFFFFFF)}, {}), -8,
         "I_ROPE:1@0,0", ""},
        {"column 5", Share({rope, Patched(InSecondCell(kItemKindPlain, "I_AXE"), kColumnOffset, 5)}, {}), -4,
         "I_ROPE:1@0,0", ""},
        {"column -1", Share({rope}, {Patched(InSecondCell(kItemKindPlain, "I_AXE"), kColumnOffset, ~0u)}), -4,
         "I_ROPE:1@0,0", ""},
        {"row -1", Share({rope, Patched(InSecondCell(kItemKindPlain, "I_AXE"), kRowOffset, ~0u)}, {}), -5,
         "I_ROPE:1@0,0", ""},
        {"row 2147483647",
         Share({rope, Patched(InSecondCell(kItemKindPlain, "I_AXE"), kRowOffset, 0x7FFFFFFF)}, {}), -5,
         "I_ROPE:1@0,0", ""},
        // descRow - 1 and --usesLeft must not overflow.
        {"descRow -2147483648",
         Share({rope, Patched(InSecondCell(kItemKindPlain, "I_AXE"), kDescRowOffset, 0x80000000)}, {}), -3,
         "I_ROPE:1@0,0", ""},
        {"usesLeft -2147483648",
         Share({rope}, {Patched(InSecondCell(kItemKindPlain, "I_AXE"), kUsesLeftOffset, 0x80000000)}), -6,
         "I_ROPE:1@0,0", ""},
        {"descRow and usesLeft one above", Share({rope, Record(leastDescRowAndUses)}, {}), 0,
         "I_ROPE:1@0,0 I_AXE:1@1,0", ""},
        {"part count 0xFFFFFFFF", Share({rope, Package(0xFFFFFFFF, 8)}, {}), -10, "I_ROPE:1@0,0", ""},
        {"part name of 64 bytes", Share({rope, Package(1, 64)}, {}), -11, "I_ROPE:1@0,0", ""},
        {"part name length 0xFFFFFFFF", Share({rope, Package(1, 0xFFFFFFFF)}, {}), -11, "I_ROPE:1@0,0", ""},
        // An opened package's part becomes an item with the part's descRow.
        {"part descRow -2147483648", Share({rope, Package(1, 8, INT32_MIN)}, {}), -13, "I_ROPE:1@0,0", ""},
        {"key count 0xFFFFFFFF", Share({rope, Staged(0xFFFFFFFF, 3, 1, 11)}, {}), -11, "I_ROPE:1@0,0", ""},
        {"key of 64 bytes", Share({rope, Staged(1, 64, 1, 11)}, {}), -12, "I_ROPE:1@0,0", ""},
        {"stage count 0x10000000", Share({rope, Staged(1, 3, 0x10000000, 11)}, {}), -14, "I_ROPE:1@0,0", ""},
        {"stage name of 100 bytes", Share({rope, Staged(1, 3, 1, 100)}, {}), -15, "I_ROPE:1@0,0", ""},
        {"the package whole", Share({rope, Package(1, 8)}, {}), 0, "I_ROPE:1@0,0 I_PACKAGE:1@1,0", ""},
        {"the staged item whole", Share({rope, Staged(1, 3, 1, 11)}, {}), 0, "I_ROPE:1@0,0 WINE_STICK9:1@1,0",
         ""},
        // A name given again is not refused; no copy may be lost or deleted twice.
        {"a name thrice", Share({rope, Record(InSecondCell(kItemKindPlain, "I_ROPE"))}, {Record(UsedRope())}),
         0, "I_ROPE:1@0,0 I_ROPE:1@1,0", "I_ROPE:5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StartOver();
        // The exact code matters here, unlike in the test above, because it tells which check
        // refused the share.
        EXPECT_EQ(c.code, LoadShare(c.share));
        EXPECT_EQ(c.grid, Grid());
        EXPECT_EQ(c.hidden, Hidden());
        // Runs after refusals too: a partly loaded inventory must still have lists and a cell
        // index that agree.
        ExpectStoreConsistent();
    }
}
