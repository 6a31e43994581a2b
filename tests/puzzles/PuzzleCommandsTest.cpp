// The puzzle commands as level scripts use them: creating puzzles and giving
// their solutions, setting elements under the any-order and fixed-order
// rules, the item that sets an element, and the level end.
#include "PuzzleFixture.h"

#include "inventory/InventoryScreen.h"
#include "script/CommandHandlers.h"

namespace {

// Adds nothing to the fixture but its own suite name. The tests run script lines through Line and
// compare the text that List gives for the puzzles, or Vars for the variables, with the whole text
// expected.
class PuzzleCommands : public PuzzleFixture {};

TEST_F(PuzzleCommands, CreateAndSolutionBuildTheListInCreationOrder) {
    // The list reads as name, type, then each element with its solution, puzzles parted by " | ".
    // So "Safe 0 A:3 B:0 C:1" is a type 0 puzzle whose C kept the starting solution 1.
    const struct Case {
        const char* what;
        const char* variables;
        std::vector<std::string> lines;
        const char* list;
    } cases[] = {
        {"every element starts at solution 1", "", {"CREATE_PUZZLE Safe 0 A B C"}, "Safe 0 A:1 B:1 C:1"},
        {"fewer values keep the rest",
         "",
         {"CREATE_PUZZLE Safe 0 A B C", "PUZZLE_SOLUTION Safe 3 0"},
         "Safe 0 A:3 B:0 C:1"},
        {"2.7 stores 2, -2.7 stores -2",
         "",
         {"CREATE_PUZZLE Safe 0 A B", "PUZZLE_SOLUTION Safe 2.7 -2.7"},
         "Safe 0 A:2 B:-2"},
        {"values beyond the elements are ignored",
         "",
         {"CREATE_PUZZLE Safe 0 A B C", "PUZZLE_SOLUTION Safe 4 5 6 7 8"},
         "Safe 0 A:4 B:5 C:6"},
        {"type and values from variables",
         "T=1 N=4.9",
         {"CREATE_PUZZLE Safe T A B", "PUZZLE_SOLUTION Safe N 2"},
         "Safe 1 A:4 B:2"},
        {"a word that is no number is 0",
         "",
         {"CREATE_PUZZLE Safe x A", "PUZZLE_SOLUTION Safe y"},
         "Safe 0 A:0"},
        {"too few words do nothing",
         "",
         {"CREATE_PUZZLE Safe 0", "CREATE_PUZZLE Door 1 X", "PUZZLE_SOLUTION Door", "PUZZLE_SOLUTION"},
         "Door 1 X:1"},
        {"an unknown name and another case change nothing",
         "",
         {"CREATE_PUZZLE Safe 0 A", "PUZZLE_SOLUTION Door 5", "PUZZLE_SOLUTION safe 5"},
         "Safe 0 A:1"},
        {"a name given again is reset in place",
         "",
         {"CREATE_PUZZLE Safe 0 A B", "CREATE_PUZZLE Door 1 X", "PUZZLE_SOLUTION Safe 7 7",
          "CREATE_PUZZLE Safe 2 C"},
         "Safe 2 C:1 | Door 1 X:1"},
        {"type 2 takes a solution",
         "",
         {"CREATE_PUZZLE Lock 2 A B", "PUZZLE_SOLUTION Lock 3 4"},
         "Lock 2 A:3 B:4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases reuse the names Safe and Door, and a puzzle left from the case before would
        // show up in the list.
        StartOver();
        // Variables come before the script lines because the commands read their values when they
        // run: with N=4.9 a solution given as N is stored as 4.
        Declare(c.variables);
        for (const std::string& line : c.lines)
            Line(line);
        // Comparing the whole list also catches a puzzle that should not have been made, such as
        // Safe created without elements.
        EXPECT_EQ(c.list, List());
    }
}

// Each step is a script line and the variables after it.
struct Step {
    const char* line;
    // Every variable is listed, ordered by name whatever the order of declaration: "A=0 Z=0
    // Safe=0" comes back as "A=0 Safe=0 Z=0".
    const char* variables;
};

// The setup lines run without a check; the steps then run one after another on the same state, so
// each expectation builds on the steps before it.
struct RuleCase {
    const char* what;
    const char* variables;
    std::vector<std::string> setup;
    std::vector<Step> steps;
};

TEST_F(PuzzleCommands, ElementsFollowTheRulesOfTheirPuzzlesType) {
    // In any order (type 0) a value is set whether right or wrong, and each command that leaves
    // all elements at their solutions raises the puzzle's variable. With solutions 3 0 1 and all
    // at 0, B already fits, so C then A 3 solves; A 3 again makes Safe 2, and B 2 later does not
    // lower it. In fixed order (type 1) only the first element not yet at its solution may change,
    // and only to that solution.
    const RuleCase cases[] = {
        {"any order: solved by the last missing value, raised again by each further solve",
         "A=0 B=0 C=0 Safe=0",
         {"CREATE_PUZZLE Safe 0 A B C", "PUZZLE_SOLUTION Safe 3 0 1"},
         {{"SET_PUZZLE C", "A=0 B=0 C=1 Safe=0"},
          {"SET_PUZZLE A 3", "A=3 B=0 C=1 Safe=1"},
          {"SET_PUZZLE A 3", "A=3 B=0 C=1 Safe=2"},
          {"SET_PUZZLE B 0", "A=3 B=0 C=1 Safe=3"},
          {"SET_PUZZLE B 2", "A=3 B=2 C=1 Safe=3"}}},
        {"any order: any value is set",
         "A=0 B=0 C=0 N=4.5 Safe=0",
         {"CREATE_PUZZLE Safe 0 A B C", "PUZZLE_SOLUTION Safe 3 0 1"},
         {{"SET_PUZZLE A 5", "A=5 B=0 C=0 N=4.5 Safe=0"},
          {"SET_PUZZLE A 2.9", "A=2 B=0 C=0 N=4.5 Safe=0"},
          {"SET_PUZZLE A N", "A=4 B=0 C=0 N=4.5 Safe=0"}}},
        {"fixed order: only the next element, only with its solution",
         "A=0 B=0 C=0 Safe=0",
         {"CREATE_PUZZLE Safe 1 A B C"},
         {{"SET_PUZZLE B 1", "A=0 B=0 C=0 Safe=0"},
          {"SET_PUZZLE A 2", "A=0 B=0 C=0 Safe=0"},
          {"SET_PUZZLE A 1", "A=1 B=0 C=0 Safe=0"},
          {"SET_PUZZLE C 1", "A=1 B=0 C=0 Safe=0"},
          {"SET_PUZZLE B", "A=1 B=1 C=0 Safe=0"},
          {"SET_PUZZLE C 1", "A=1 B=1 C=1 Safe=1"},
          {"SET_PUZZLE A 1", "A=1 B=1 C=1 Safe=2"}}},
        {"fixed order: an element already at its solution is passed",
         "A=0 B=7 Safe=0",
         {"CREATE_PUZZLE Safe 1 A B", "PUZZLE_SOLUTION Safe 1 7"},
         {{"SET_PUZZLE A", "A=1 B=7 Safe=1"}}},
        {"a solve raises 0.5 to 1 and 1 to 2",
         "A=0 Safe=0.5",
         {"CREATE_PUZZLE Safe 0 A"},
         {{"SET_PUZZLE A", "A=1 Safe=1"}, {"SET_PUZZLE A", "A=1 Safe=2"}}},
        {"type 2 is changed by no element command",
         "A=0 Lock=0",
         {"CREATE_PUZZLE Lock 2 A", "PUZZLE_SOLUTION Lock 0"},
         {{"SET_PUZZLE A 0", "A=0 Lock=0"}, {"SET_PUZZLE A 3", "A=0 Lock=0"}}},
        {"an element in two puzzles goes only through the first",
         "A=0 B=0 First=0 Second=0",
         {"CREATE_PUZZLE First 1 A B", "CREATE_PUZZLE Second 0 A"},
         {{"SET_PUZZLE A 5", "A=0 B=0 First=0 Second=0"}, {"SET_PUZZLE A 1", "A=1 B=0 First=0 Second=0"}}},
        {"an element that no puzzle holds, or no words, change nothing",
         "A=0 Z=0 Safe=0",
         {"CREATE_PUZZLE Safe 0 A"},
         {{"SET_PUZZLE Z 1", "A=0 Safe=0 Z=0"},
          {"SET_PUZZLE a 1", "A=0 Safe=0 Z=0"},
          {"SET_PUZZLE", "A=0 Safe=0 Z=0"}}},
        // An undeclared element reads as its text, here 0; undeclared, the puzzle's variable is not written.
        {"undeclared names are read as numbers and never set",
         "A=0",
         {"CREATE_PUZZLE Safe 0 A U", "PUZZLE_SOLUTION Safe 1 0"},
         {{"SET_PUZZLE U 1", "A=0"}, {"SET_PUZZLE A 1", "A=1"}}},
        {"a puzzle created again keeps its elements' values",
         "A=0 B=0 Safe=0",
         {"CREATE_PUZZLE Safe 0 A B", "SET_PUZZLE A 1", "CREATE_PUZZLE Safe 1 A B"},
         {{"SET_PUZZLE B 1", "A=1 B=1 Safe=1"}}},
    };
    for (const RuleCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Vars returns all variables, so one left over from another case would spoil the
        // comparison, and an old puzzle could take an element such as A first.
        StartOver();
        Declare(c.variables);
        for (const std::string& line : c.setup)
            Line(line);
        for (const Step& step : c.steps) {
            // Nested in the case's trace, so a failure names both the case and the script line.
            SCOPED_TRACE(step.line);
            Line(step.line);
            // Checked after each step, since a wrong value in between could be covered by a later
            // command.
            EXPECT_EQ(step.variables, Vars());
        }
    }
}

// ITEM_PUZZLE gives an element its solution only while the item is on the cursor,
// under the puzzle's rules, and leaves the item as it was.
TEST_F(PuzzleCommands, AnItemSetsItsElementToTheSolutionOnlyWhileHeld) {
    // Where the key is when the commands run: not owned, lying in the inventory, or on the cursor.
    enum Holding { kAbsent, kInGrid, kHeld };
    const struct Case {
        const char* what;
        Holding key;
        std::vector<std::string> lines;
        const char* variables;
    } cases[] = {
        {"held: A takes its solution and solves", kHeld, {"ITEM_PUZZLE A Key"}, "A=3 B=0 Door=0 Safe=1"},
        {"held, fixed order: B waits for A", kHeld, {"ITEM_PUZZLE B Key"}, "A=0 B=0 Door=0 Safe=0"},
        {"held, fixed order in turn",
         kHeld,
         {"ITEM_PUZZLE A Key", "ITEM_PUZZLE B Key"},
         "A=3 B=2 Door=1 Safe=1"},
        {"in the inventory, not held", kInGrid, {"ITEM_PUZZLE A Key"}, "A=0 B=0 Door=0 Safe=0"},
        {"not in the inventory", kAbsent, {"ITEM_PUZZLE A Key"}, "A=0 B=0 Door=0 Safe=0"},
        {"another item held", kHeld, {"ITEM_PUZZLE A Rope"}, "A=0 B=0 Door=0 Safe=0"},
        {"no item named", kHeld, {"ITEM_PUZZLE A"}, "A=0 B=0 Door=0 Safe=0"},
        {"an element that no puzzle holds", kHeld, {"ITEM_PUZZLE Z Key"}, "A=0 B=0 Door=0 Safe=0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StartOver();
        Declare("A=0 B=0 Safe=0 Door=0");
        // A belongs to both puzzles, and the first one created takes it, so this order matters: A
        // goes through Safe, free of any order, and B through Door, which waits for A.
        Line("CREATE_PUZZLE Safe 0 A");
        Line("PUZZLE_SOLUTION Safe 3");
        Line("CREATE_PUZZLE Door 1 A B");
        // Door wants the same 3 for A as Safe does. Once Safe has set A to 3, Door's first element
        // counts as done and B may take its 2, which solves Door.
        Line("PUZZLE_SOLUTION Door 3 2");
        InventoryScreen* inventory = Inventory();
        // Stops the test here, since the lines below use the pointer.
        ASSERT_NE(nullptr, inventory);
        // A held key passes through both steps: it is added to the inventory first and only then
        // taken onto the cursor.
        if (c.key != kAbsent) {
            ASSERT_GE(inventory->AddItem("Key", 1, 0), 0);
        }
        if (c.key == kHeld) {
            ASSERT_GE(inventory->TakeItem("Key"), 0);
        }
        for (const std::string& line : c.lines)
            Line(line);
        EXPECT_EQ(c.variables, Vars());
        // The state the key must still be in after the commands. An absent key gives -1, which
        // skips the lookup below.
        const int32_t keyState = c.key == kHeld ? kItemOnCursor : c.key == kInGrid ? kItemInGrid : -1;
        if (keyState >= 0) {
            EXPECT_GE(inventory->FindItem("Key", keyState), 0) << "the key was changed";
        }
    }
}

// The command word is told apart whatever its case; the engine hands it over in upper case.
TEST_F(PuzzleCommands, ItemPuzzleIsRecognisedInAnyCase) {
    Declare("A=0 Safe=0");
    Line("CREATE_PUZZLE Safe 0 A");
    Line("PUZZLE_SOLUTION Safe 6");
    ASSERT_GE(Inventory()->AddItem("Key", 1, 0), 0);
    ASSERT_GE(Inventory()->TakeItem("Key"), 0);
    // Calls the handler directly instead of through Line, so that the word arrives in mixed case.
    std::vector<std::string> words = {"Item_Puzzle", "A", "Key"};
    // The pointers lead into the strings' own buffers, so words must neither change nor go away
    // before the call returns.
    std::vector<char*> argv = {&words[0][0], &words[1][0], &words[2][0]};
    // The count of 3 includes the command word itself.
    EXPECT_EQ(0, CmdSetPuzzle(&engine, 1, 3, argv.data()));
    // The 6 stands only in the solution, not among the words passed, so it shows that the item
    // form was recognised and the key found on the cursor.
    EXPECT_EQ("A=6 Safe=1", Vars());
}

// The puzzles keep their own copies of the words: the engine frees its words after each command.
TEST_F(PuzzleCommands, PuzzlesOutliveTheWordsThatMadeThem) {
    {
        // Declared in an inner block so that the strings are gone before the list is read.
        std::vector<std::string> words = {"CREATE_PUZZLE", "Safe", "0", "A", "B"};
        std::vector<char*> argv;
        for (std::string& word : words)
            argv.push_back(&word[0]);
        CmdCreatePuzzle(&engine, 1, static_cast<int>(argv.size()), argv.data());
        // Overwrites each word at its own length, so a puzzle that had kept a pointer instead of a
        // copy would show # signs in its names.
        for (std::string& word : words)
            word.assign(word.size(), '#');
    }
    EXPECT_EQ("Safe 0 A:1 B:1", List());
}

// The level-end reset empties the list; a load that switches level skips it and keeps the puzzles.
TEST_F(PuzzleCommands, TheLevelEndEmptiesTheListUnlessALoadSkipsTheReset) {
    std::vector<std::string> listAtStart;
    // Runs in place of each level's script. It notes the list before adding anything, so each
    // entry shows what the previous level's end left behind.
    engine.onRunScript = [&](const char*, const char*) {
        listAtStart.push_back(List());
        // Level 0 leaves the reset alone, so its Safe must be gone when the next level starts.
        if (game->currentLevel == 0) {
            Line("CREATE_PUZZLE Safe 0 A");
        } else if (game->currentLevel == 1) {
            Line("CREATE_PUZZLE Door 1 X");
            // Clears the flag as a load that switches level would, so Door must survive the end of
            // this level.
            g_levelEndReset = 0;
        } else {
            // Ends the run of levels on the third script, so that PlayLevels returns and exactly
            // three lists are noted.
            engine.Command({"MAIN_MENU"});
        }
        return 0;
    };
    game->PlayLevels(0);
    // The first list is empty because nothing was made yet, the second because the reset removed
    // Safe, and the third still holds Door because the reset was skipped.
    EXPECT_EQ((std::vector<std::string>{"", "", "Door 1 X:1"}), listAtStart);
}

} // namespace
