// The inventory's share of a save file: its bytes, the held item at a save,
// a write and read of every kind of item, and what a reader makes of the
// handler records and the states it finds.
#include "SaveFixture.h"

namespace {

// I_OLD is not part of the mixed inventory; it is the item held by the game that the share is
// loaded into.
const char* const kMixedNames[] = {"I_BAG",    "W_MATCHES", "I_PACKAGE", "WINE_STICK9", "I_GHOST",
                                   "I_SHADOW", "I_USED",    "I_AXE",     "I_ROPE",      "I_OLD"};

} // namespace

class InventorySaveTest : public SaveFixture {
protected:
    void DeclareMixedNames() {
        for (const char* name : kMixedNames)
            engine.variables[name] = 0.0f;
    }

    // A staged item in the first free cell of the grid, as a save file can bring one.
    StagedItem* AddStaged(const char* name, int32_t descRow) {
        // Cells are numbered along the rows, so the remainder gives the column and the quotient
        // the row: with five columns, cell 7 is column 2, row 1.
        const int32_t cell = inventory->cellIndex.FirstFreeCell();
        auto* staged =
            new StagedItem(kItemInGrid, descRow, cell % kInventoryColumns, cell / kInventoryColumns, name);
        inventory->gridItems.push_back(staged);
        // Brings the cell index up to date with the list; without it the next AddItem could pick
        // the same cell.
        inventory->RebuildGrid();
        return staged;
    }

    // Every kind and state: two rules, a used match, the package, a staged item half-way, an
    // invisible (9), an invisible and used (13) and a used (5) item, and a held rope in row 1.
    void BuildMixedInventory() {
        DeclareMixedNames();
        inventory->AddItem("I_BAG", 12, 0);
        inventory->AddItem("W_MATCHES", 5, 0);
        // Differs from the 3 uses that a new W_MATCHES gets, so a reader that set the uses by name
        // instead of from the record would be noticed.
        Named("W_MATCHES")->usesLeft = 2;
        Named("W_MATCHES")->frame = 11;
        inventory->AddItem("I_PACKAGE", 7, 0);
        StagedItem* staged = AddStaged("WINE_STICK9", 54);
        staged->AddStage("RAG", "WINE_TORCH7", 0, GameCallback::None());
        staged->AddStage("MATCHES", "WINE_TORCH9", 11, GameCallback::Of(&Game::UseAxe));
        // Past the first stage with the second still to come, so the index and both lists of
        // stages must survive the trip.
        staged->stageIndex = 1;
        staged->stageHandler = GameCallback::Of(&Game::UseAxe);
        inventory->AddItem("I_GHOST", 1, ItemInvisible);
        // Added as 9 and then brought back, which leaves it hidden as 13, the one state that needs
        // two steps.
        inventory->AddItem("I_SHADOW", 1, ItemInvisible);
        inventory->ResurrectItem("I_SHADOW");
        inventory->AddItem("I_USED", 2, ItemUsed);
        inventory->AddItem("I_AXE", 4, 0);
        // Five items fill row 0, so the rope gets cell 0,1 and the inventory reaches a second row.
        inventory->AddItem("I_ROPE", 3, 0);
        inventory->TakeItem("I_ROPE");
        // ASSERT leaves only this helper, not the test that called it, and it requires a void
        // return type.
        ASSERT_EQ("I_BAG:1@0,0 W_MATCHES:1@1,0 I_PACKAGE:1@2,0 WINE_STICK9:1@3,0 I_AXE:1@4,0 I_ROPE:3@0,1",
                  Grid());
        ASSERT_EQ("I_GHOST:9 I_SHADOW:13 I_USED:5", Hidden());
    }
};

// Each count takes four bytes.
TEST_F(InventorySaveTest, AnEmptyInventoryWritesTwoZeroCounts) {
    EXPECT_EQ(std::string(8, '\0'), SaveShare());
}

TEST_F(InventorySaveTest, APlainItemWritesItsFieldsInOrderAndNoHandlersAsNone) {
    Item ribbon(kItemInGrid, 30, 2, 0, "I_RIBBON");
    ribbon.keep = 1;
    ShareFile file;
    ASSERT_EQ(0, ribbon.Save(file.stream));
    // Numbers are little-endian. The sizes add up as 4 for the kind, 1 for keep, 16 and 12 for the
    // seven numbers, 4 and 8 for the name and its length, and 16 for each handler: 77.
    const unsigned char expected[77] = {
        1, 0, 0, 0,                                      // kind: a plain item
        1,                                               // keep
        1, 0, 0, 0, 30, 0, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, // state, descRow,
                                                         // column, row
        1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0,              // usesLeft, usable, frame
        8, 0, 0, 0, 'I', '_', 'R', 'I', 'B', 'B', 'O', 'N', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xFF, 0xFF,
        0xFF, 0xFF,                                                 // stageHandler: none
        0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, // useHandler: none
    };
    // The length is passed explicitly, as the bytes contain zeros that would otherwise end the
    // string.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(expected), sizeof expected), file.Contents());
}

// The two handlers are different functions but give equal records: a record tells that a handler
// was attached, not which one.
TEST_F(InventorySaveTest, AttachedHandlersAreWrittenAsOneAndThreeZeroWords) {
    Item bag(kItemInGrid, 12, 0, 0, "I_BAG");
    bag.useHandler = GameCallback::Of(&Game::UseBag);
    bag.stageHandler = GameCallback::Of(&Game::UseAxe);
    ShareFile file;
    ASSERT_EQ(0, bag.Save(file.stream));
    const std::string bytes = file.Contents();
    // The handlers are the last 32 bytes of a plain item, the stage handler first.
    EXPECT_EQ(Bytes().Handler(true).Handler(true).data, bytes.substr(bytes.size() - 32));
}

TEST_F(InventorySaveTest, SavingEndsTheHoldingAndWritesTheItemInItsCell) {
    engine.variables["I_RIBBON"] = 0.0f;
    inventory->AddItem("I_RIBBON", 30, 0);
    inventory->TakeItem("I_RIBBON");
    // Expected as an ordinary item in the grid, state 1, although it is on the cursor when the
    // save begins.
    RecordFields ribbon;
    ribbon.name = "I_RIBBON";
    ribbon.keep = 1;
    ribbon.descRow = 30;
    EXPECT_EQ(Share({Record(ribbon)}, {}), SaveShare());
    EXPECT_EQ(nullptr, g_cursorItem);
    EXPECT_EQ("I_RIBBON:1@0,0", Grid());
    // Taking had set it to 2; the save returns the item and with it the value 1.
    EXPECT_EQ("I_RIBBON=1", Vars());
    ExpectStoreConsistent();
}

// With a null stream both calls answer 0 and leave everything alone; even the holding, which a
// real save ends, goes on.
TEST_F(InventorySaveTest, ANullStreamWritesAndReadsNothing) {
    inventory->AddItem("I_ROPE", 3, 0);
    inventory->TakeItem("I_ROPE");
    EXPECT_EQ(0, inventory->Save(nullptr));
    EXPECT_EQ(0, inventory->Load(nullptr));
    EXPECT_EQ("I_ROPE:3@0,0", Grid());
    EXPECT_EQ("I_ROPE", Held());
}

TEST_F(InventorySaveTest, EveryKindAndStateComesBackFromItsShare) {
    BuildMixedInventory();
    // Saved before it is described, since saving moves the rope from state 3 to 1 and the loaded
    // inventory has to match the state after that.
    const std::string share = SaveShare();
    const std::string saved = DescribeAll();

    // Into another game whose inventory holds an item on the cursor.
    StartOver();
    DeclareMixedNames();
    inventory->AddItem("I_OLD", 1, 0);
    inventory->TakeItem("I_OLD");
    // These pointers lie outside the inventory. The load replaces the item they point to, so it
    // has to clear them or they would dangle.
    game->torch.torch1 = game->torch.torch2 = Named("I_OLD");
    ASSERT_EQ(0, LoadShare(share));
    EXPECT_EQ(nullptr, game->torch.torch1);
    EXPECT_EQ(nullptr, game->torch.torch2);

    EXPECT_EQ(saved, DescribeAll());
    EXPECT_EQ("I_BAG:1@0,0 W_MATCHES:1@1,0 I_PACKAGE:1@2,0 WINE_STICK9:1@3,0 I_AXE:1@4,0 I_ROPE:1@0,1",
              Grid());
    EXPECT_EQ("I_GHOST:9 I_SHADOW:13 I_USED:5", Hidden());
    // The states of the grid give 1.0, the used item 3.0, the invisible one 1.0; 13 sets nothing.
    EXPECT_EQ("I_AXE=1 I_BAG=1 I_GHOST=1 I_OLD=1 I_PACKAGE=1 I_ROPE=1 I_USED=3 WINE_STICK9=1 W_MATCHES=1",
              Vars());
    EXPECT_EQ(1, inventory->maxRow);
    ExpectStoreConsistent();
    // Saving the loaded inventory gives the same bytes, so nothing in a record is lost or changed
    // by reading it.
    EXPECT_EQ(share, SaveShare());
}

// The reader refuses part, key and stage names of 64 bytes or more, so names have to be cut when
// they are added, or the game could not read its own save.
TEST_F(InventorySaveTest, LongNamesAreCutSoThatTheirRecordsReadBack) {
    const std::string longName(100, 'K');
    PackageItem* package = nullptr;
    inventory->AddItem("I_PACKAGE", 7, 0);
    package = dynamic_cast<PackageItem*>(Named("I_PACKAGE"));
    ASSERT_NE(nullptr, package);
    package->AddPart(longName.c_str(), 4);
    StagedItem* staged = new StagedItem(kItemInGrid, 54, 1, 0, "WINE_STICK9");
    staged->AddStage(longName.c_str(), longName.c_str(), 2, GameCallback::None());
    inventory->gridItems.push_back(staged);
    inventory->RebuildGrid();
    const std::string share = SaveShare();
    const std::string saved = DescribeAll();
    // The space before and the ":4" after pin the part's name to exactly 63 letters.
    EXPECT_NE(std::string::npos, saved.find(" " + longName.substr(0, 63) + ":4\n"));

    StartOver();
    ASSERT_EQ(0, LoadShare(share));
    EXPECT_EQ(saved, DescribeAll());
}

// Writes each of the five states once into each list, which gives ten records in ten different
// cells. What a record becomes depends on its state; the list it was stored in decides which
// variable values it sets, as H1 and H3 set none.
TEST_F(InventorySaveTest, LoadedItemsGetTheirVariablesAndListsByState) {
    const int32_t states[] = {kItemInGrid, kItemOnCursor, kItemUsedUp, kItemHidden, kItemHiddenUsed};
    std::vector<std::string> grid, hidden;
    int32_t cell = 0;
    for (int32_t state : states) {
        for (auto* list : {&grid, &hidden}) {
            RecordFields fields;
            // The prefix tells the list a record was written to, G or H, and the number its state.
            fields.name = (list == &grid ? "G" : "H") + std::to_string(state);
            fields.state = state;
            fields.column = cell % kInventoryColumns;
            fields.row = cell / kInventoryColumns;
            ++cell;
            engine.variables[fields.name] = 0.0f;
            list->push_back(Record(fields));
        }
    }
    ASSERT_EQ(0, LoadShare(Share(grid, hidden)));
    // Grid records: 1 gives 1.0, 3 gives 2.0, 5 gives 3.0; hidden records: 5 gives 3.0, 9 gives 1.0.
    EXPECT_EQ("G1=1 G3=2 G5=3 H5=3 H9=1", Vars());
    // Both lists are read into the grid; the used and invisible items then leave it in that order.
    EXPECT_EQ("G1:1@0,0 G3:3@2,0 H1:1@1,0 H3:3@3,0", Grid());
    EXPECT_EQ("G5:5 G9:9 G13:13 H5:5 H9:9 H13:13", Hidden());
    ExpectStoreConsistent();
}

// The first word alone decides whether a handler was attached: 0, 7, 7, 7 means none, while
// 0x80000000 counts. The function is then looked up by the item's name, so I_ROPE ends up without
// one. I_NOTE_BAG finds a rule here, although adding it by name gives it none.
TEST_F(InventorySaveTest, UseHandlersComeBackByNameOnlyWhereTheRecordHadOne) {
    struct Case {
        const char* name;
        uint32_t words[4]; // the use handler record
        const char* rule;
    } cases[] = {
        {"I_ROPE", {1, 0, 0, 0}, "none"},
        {"I_BAG", {1, 0, 0, 0}, "UseBag"},
        {"I_BAG", {0, 0, 0, 0xFFFFFFFF}, "none"},
        {"I_BAG", {0, 7, 7, 7}, "none"},
        {"I_NOTE_BAG", {1, 0, 0, 0}, "UseNoteBag"},
        {"ST_LAMP", {1, 0, 0, 0}, "UseLampWithBottle"},
        {"I_LAMP1", {0xDEADBEEF, 0x12345678, 1, 2}, "UseLamp"},
        {"WINE_STICK2", {0x80000000, 0, 0, 0xFFFFFFFF}, "UseWineStick2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name + std::string(" ") + c.rule);
        RecordFields fields;
        fields.name = c.name;
        fields.usable = 0; // kept as stored, also for a rule
        Bytes record;
        record.Add(Record(fields));
        // The use handler is the record's last 16 bytes, four words of four bytes.
        const size_t words = record.data.size() - 16;
        for (int i = 0; i < 4; ++i)
            record.PatchU32(words + 4 * i, c.words[i]);
        ASSERT_EQ(0, LoadShare(Share({record.data}, {})));
        ASSERT_EQ(1u, inventory->gridItems.size());
        EXPECT_EQ(c.rule, RuleName(inventory->gridItems[0]->useHandler));
        // A new I_BAG would have 2, so the stored 0 shows that attaching the rule leaves the field
        // alone.
        EXPECT_EQ(0, inventory->gridItems[0]->usable);
    }
}

// The use handler stays "none" in both rounds, so the tool cursor on hovering can come from the
// stage handler alone. No fresh start is needed between the rounds, as a load replaces the items
// of the previous one.
TEST_F(InventorySaveTest, AStageHandlerRecordOnlyMarksTheItemForTheToolCursor) {
    for (bool attached : {true, false}) {
        SCOPED_TRACE(attached ? "attached" : "none");
        RecordFields fields;
        fields.stageHandler = attached;
        ASSERT_EQ(0, LoadShare(Share({Record(fields)}, {})));
        Item* rope = inventory->gridItems.at(0);
        EXPECT_EQ(attached, rope->stageHandler.IsSet());
        EXPECT_EQ("none", RuleName(rope->useHandler));
        engine.calls.clear();
        rope->OnHover();
        EXPECT_EQ(attached ? std::vector<std::string>{"SelectCursor 0 4"} : std::vector<std::string>{},
                  Calls("SelectCursor"));
    }
}
