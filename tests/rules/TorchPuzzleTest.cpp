// The torch puzzle: building the two torches step by step, the gauge of a lit
// torch, its check (warning, time up, solved) and the hot lamp that ends it.
// The check is called with the gauge's elapsed seconds, so no time passes.
#include "RulesFixture.h"
#include "ShareBytes.h"

#include <string.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "ui/ScreenIndex.h"

namespace {

// The two torch item names that a save body holds: the texts after the torch
// block's limit and step counters, which the test chooses so that they occur once.
std::vector<std::string> SavedTorchNames(const std::string& body, uint32_t step1, uint32_t step2) {
    uint32_t limit;
    memcpy(&limit, &kTorchLimitSeconds, sizeof limit);
    const std::string steps = Bytes().U32(limit).U32(step1).U32(step2).data;
    const size_t at = body.find(steps);
    if (at == std::string::npos || body.find(steps, at + 1) != std::string::npos) {
        ADD_FAILURE() << "the torch block is not found once in the save";
        return {};
    }
    std::vector<std::string> names;
    size_t next = at + steps.size();
    for (int torch = 0; torch < 2; ++torch) {
        uint32_t length = 0;
        if (next + sizeof length <= body.size())
            memcpy(&length, body.data() + next, sizeof length);
        next += sizeof length;
        if (next + length > body.size()) {
            ADD_FAILURE() << "the save ends inside a torch name";
            return {};
        }
        names.push_back(body.substr(next, length));
        next += length;
    }
    return names;
}

class TorchPuzzleTest : public RulesFixture {
protected:
    Item* stick1 = nullptr;
    Item* stick2 = nullptr;

    void SetUp() override {
        RulesFixture::SetUp();
        Declare({"BOMB_TORCH", "TORCH_LIGHTED"});
        stick1 = Add("WINE_STICK");
        stick2 = Add("WINE_STICK2");
        for (const char* name : {"WINE_RAG", "WINE_RAG2", "WINE_BOTTLWISK", "W_MATCHES"})
            Add(name);
    }

    // Clicks stick with ingredient held; true when the step was taken. A refused
    // ingredient goes back to its cell.
    bool Apply(Item* stick, const char* ingredient) {
        EXPECT_EQ(Use(stick, ingredient), 0) << ingredient;
        const bool taken = g_cursorItem == nullptr;
        CancelCursorItem();
        return taken;
    }
    void Build(Item* stick, std::initializer_list<const char*> ingredients) {
        for (const char* ingredient : ingredients)
            ASSERT_TRUE(Apply(stick, ingredient)) << ingredient;
    }
    void LightFirst() { Build(stick1, {"WINE_RAG", "WINE_BOTTLWISK", "W_MATCHES"}); }
    void LightSecond() { Build(stick2, {"WINE_RAG2", "WINE_BOTTLWISK", "W_MATCHES"}); }

    int32_t UsesOf(const char* name) const {
        const Item* item = Grid(name);
        return item ? item->usesLeft : -1;
    }
};

TEST_F(TorchPuzzleTest, IngredientsGoInTheirOrderAndARagOfAnyKindStartsTheStick) {
    EXPECT_EQ(Use(stick1, nullptr), 0);
    EXPECT_FALSE(Apply(stick1, "W_MATCHES"));
    EXPECT_FALSE(Apply(stick1, "WINE_BOTTLWISK"));
    EXPECT_STREQ(stick1->name, "WINE_STICK");
    EXPECT_EQ(game->torch.step1, 0u);
    EXPECT_EQ(UsesOf("W_MATCHES"), 3);
    EXPECT_EQ(UsesOf("WINE_BOTTLWISK"), 2);

    // "WINE_RAG2" holds "WINE_RAG".
    EXPECT_TRUE(Apply(stick1, "WINE_RAG2"));
    EXPECT_STREQ(stick1->name, "WINE_TORCH1");
    EXPECT_EQ(stick1->descRow, 54);
    EXPECT_EQ(stick1->frame, 0);
    EXPECT_EQ(game->torch.step1, 1u);
    EXPECT_EQ(game->torch.torch1, stick1);
    EXPECT_TRUE(UsedUp("WINE_RAG2"));
    EXPECT_TRUE(UsedUp("WINE_STICK"));
    EXPECT_EQ(game->torch.step2, 0u);
}

TEST_F(TorchPuzzleTest, TheThirdStepLightsTheTorchAndStartsTheGauge) {
    engine.variables["BOMB_TORCH"] = 0.6f;
    engine.ticks = 5000;
    Build(stick1, {"WINE_RAG", "WINE_BOTTLWISK"});
    EXPECT_STREQ(stick1->name, "WINE_TORCH3");
    // Building never starts the gauge.
    EXPECT_EQ(g_gaugeState.active, 0);
    EXPECT_EQ(game->torch.active1, 0);

    Build(stick1, {"W_MATCHES"});
    EXPECT_STREQ(stick1->name, "WINE_TORCH5");
    EXPECT_EQ(stick1->frame, 11);
    EXPECT_EQ(stick1->descRow, 54);
    EXPECT_FALSE(stick1->useHandler.IsSet());
    for (const char* replaced : {"WINE_STICK", "WINE_TORCH1", "WINE_TORCH3", "WINE_RAG"})
        EXPECT_TRUE(UsedUp(replaced)) << replaced;
    EXPECT_EQ(UsesOf("WINE_BOTTLWISK"), 1);
    EXPECT_EQ(UsesOf("W_MATCHES"), 2);

    EXPECT_EQ(game->torch.active1, 1);
    EXPECT_EQ(game->torch.done1, 0);
    EXPECT_EQ(game->torch.step1, 3u);
    EXPECT_EQ(g_gaugeState.active, 1);
    EXPECT_EQ(g_gaugeState.variable, "BOMB_TORCH");
    EXPECT_EQ(g_gaugeState.endWarp, "warp_c_dead.vr");
    EXPECT_FLOAT_EQ(g_gaugeState.fillSeconds, 1200.0f);
    EXPECT_EQ(g_gaugeState.endBlock, -2);
    EXPECT_EQ(g_gaugeState.channel, 100);
    EXPECT_EQ(g_gaugeState.frameCount, 11);
    EXPECT_EQ(g_gaugeState.lastTick, 5000u);
    EXPECT_FLOAT_EQ(g_gaugeState.elapsed, 0.0f);
    EXPECT_EQ(g_gaugeState.check.operation, GameCallback::Of(&Game::TorchTimerTick).operation);
    EXPECT_FALSE(Calls("LoadSprite gauge").empty());
    EXPECT_FLOAT_EQ(engine.variables["BOMB_TORCH"], 0.0f);
    EXPECT_FLOAT_EQ(engine.variables["TORCH_LIGHTED"], 1.0f);

    // The recipe is complete: a further ingredient is refused.
    EXPECT_FALSE(Apply(stick1, "WINE_RAG2"));
}

TEST_F(TorchPuzzleTest, TheCheckWarnsOnceAndEndsTheTimeJustAfterTheLimit) {
    EXPECT_EQ(game->TorchTimerTick(1100.0f), -1);
    LightFirst();
    engine.calls.clear();
    const struct {
        float elapsed;
        int32_t result;
        uint8_t warned;
    } ticks[] = {
        {1080.0f, 0, 0}, {1080.5f, 0, 1}, {1100.0f, 0, 1}, {1200.0f, 0, 1}, {1200.5f, 2, 1},
        {1300.0f, -1, 1}, // the torch is out and the gauge off: nothing to watch
    };
    for (const auto& tick : ticks) {
        SCOPED_TRACE(tick.elapsed);
        EXPECT_EQ(game->TorchTimerTick(tick.elapsed), tick.result);
        EXPECT_EQ(game->torch.warned, tick.warned);
        EXPECT_EQ(NotepadShows(), tick.warned ? 1u : 0u);
        if (tick.elapsed == 1080.5f) {
            EXPECT_FLOAT_EQ(g_messageTimeout, 10.0f);
            EXPECT_FLOAT_EQ(g_messageShownAt, g_clock.since);
        }
    }
    EXPECT_EQ(game->torch.active1, 0);
    EXPECT_EQ(game->torch.done1, 0);
    EXPECT_EQ(g_gaugeState.active, 0);
    EXPECT_EQ(Calls("SetScreenSprite 100"),
              std::vector<std::string>{"SetScreenSprite 100 gaugeappear 626 160 0 10 0 0"});
}

TEST_F(TorchPuzzleTest, OnTheRunningGaugeTimeUpGoesToTheDeathWarp) {
    g_currentScreen = kScreenGameBar;
    LightFirst();
    engine.calls.clear();
    // Game-view seconds at each frame: the first second shows only the capsule,
    // so the meter stays that second behind and it is the check that ends the gauge.
    const struct {
        float seconds;
        size_t warnings;
        size_t warps;
    } frames[] = {{1.0f, 0, 0}, {1080.0f, 0, 0}, {1100.0f, 1, 0}, {1200.0f, 1, 0}, {1200.5f, 1, 1}};
    for (const auto& frame : frames) {
        SCOPED_TRACE(frame.seconds);
        engine.ticks = static_cast<uint32_t>(frame.seconds * 1000.0f);
        UpdateGauge(&engine);
        EXPECT_EQ(NotepadShows(), frame.warnings);
        EXPECT_EQ(Calls("GotoWarp").size(), frame.warps);
    }
    EXPECT_LT(engine.variables["BOMB_TORCH"], 1.0f);
    EXPECT_EQ(Calls("GotoWarp"), std::vector<std::string>{"GotoWarp warp_c_dead.vr"});
    EXPECT_EQ(game->torch.active1, 0);
    EXPECT_EQ(g_gaugeState.active, 0);
}

TEST_F(TorchPuzzleTest, TheSecondTorchWaitsForTheWarningThenReplacesTheFirst) {
    LightFirst();
    EXPECT_FALSE(Apply(stick2, "WINE_RAG2"));
    EXPECT_EQ(game->torch.step2, 0u);

    EXPECT_EQ(game->TorchTimerTick(1090.0f), 0);
    g_gaugeState.elapsed = 1090.0f;
    engine.ticks = 9000;
    engine.variables["BOMB_TORCH"] = 0.9f;
    LightSecond();

    EXPECT_STREQ(stick2->name, "WINE_TORCH6");
    EXPECT_EQ(stick2->frame, 11);
    EXPECT_TRUE(UsedUp("WINE_TORCH5"));
    EXPECT_EQ(game->torch.active1, 0);
    EXPECT_EQ(game->torch.done1, 1);
    EXPECT_EQ(game->torch.active2, 1);
    EXPECT_EQ(game->torch.torch2, stick2);
    EXPECT_TRUE(UsedUp("WINE_BOTTLWISK"));
    EXPECT_EQ(UsesOf("W_MATCHES"), 1);
    // The gauge starts again from empty.
    EXPECT_EQ(g_gaugeState.active, 1);
    EXPECT_FLOAT_EQ(g_gaugeState.elapsed, 0.0f);
    EXPECT_EQ(g_gaugeState.lastTick, 9000u);
    EXPECT_FLOAT_EQ(engine.variables["BOMB_TORCH"], 0.0f);

    // No second warning, and the second torch has its own time limit.
    EXPECT_EQ(game->TorchTimerTick(1100.0f), 0);
    EXPECT_EQ(NotepadShows(), 1u);
    EXPECT_EQ(game->TorchTimerTick(1201.0f), 2);
    EXPECT_EQ(game->torch.active2, 0);
}

TEST_F(TorchPuzzleTest, TheHotLampInTheGridFinishesTheBurningTorch) {
    LightFirst();
    Add("ST_HOT_LAMP");
    EXPECT_EQ(game->TorchTimerTick(1250.0f), 1);
    EXPECT_EQ(game->torch.active1, 0);
    EXPECT_EQ(game->torch.done1, 1);
    EXPECT_TRUE(UsedUp("WINE_TORCH5"));
    EXPECT_EQ(g_gaugeState.active, 0);
}

TEST_F(TorchPuzzleTest, TheBottleOnTheLampStopsThePuzzleAndUsesUpItsItems) {
    for (const bool lit : {false, true}) {
        SCOPED_TRACE(lit ? "a torch burning" : "nothing built");
        TearDown();
        SetUp();
        Item* lamp = Add("ST_LAMP");
        Add("ST_BOTTLE");
        if (lit) {
            Build(stick2, {"WINE_RAG2"});
            LightFirst();
        }
        EXPECT_EQ(Use(lamp, "ST_BOTTLE"), 0);

        EXPECT_STREQ(lamp->name, "ST_HOT_LAMP");
        EXPECT_EQ(g_gaugeState.active, 0);
        EXPECT_EQ(game->torch.active1, 0);
        EXPECT_EQ(game->torch.active2, 0);
        EXPECT_EQ(game->torch.torch1, nullptr);
        EXPECT_EQ(game->torch.torch2, nullptr);
        for (const char* name : {"WINE_TORCH1", "WINE_TORCH2", "WINE_TORCH3", "WINE_TORCH4", "WINE_TORCH5",
                                 "WINE_TORCH6", "WINE_STICK", "WINE_STICK2", "WINE_RAG", "WINE_RAG2",
                                 "WINE_BOTTLWISK", "ST_BOTTLE", "ST_LAMP"})
            EXPECT_EQ(Grid(name), nullptr) << name;
        // Both uses of an untouched bottle go.
        EXPECT_TRUE(UsedUp("WINE_BOTTLWISK"));
        EXPECT_EQ(UsesOf("W_MATCHES"), 1);
        EXPECT_EQ(game->TorchTimerTick(1300.0f), -1);
    }
}

TEST_F(TorchPuzzleTest, ATorchDeletedAtALevelEndIsNotTouchedWhenTheOtherIsLit) {
    Declare({"WINE_TORCH5"});
    LightFirst();
    game->TorchTimerTick(1090.0f);
    // The level end deletes every item that is not kept, the lit torch too.
    inventory->PurgeItems();
    engine.calls.clear();
    stick2 = Add("WINE_STICK2");
    for (const char* name : {"WINE_RAG2", "WINE_BOTTLWISK", "W_MATCHES"})
        Add(name);
    LightSecond();

    EXPECT_EQ(game->torch.done1, 1);
    EXPECT_EQ(game->torch.active2, 1);
    // Neither the deleted torch nor a new item in its memory spent a use.
    EXPECT_TRUE(Calls("SetVariable WINE_TORCH5").empty());
    EXPECT_EQ(Grid("WINE_TORCH6"), stick2);
    EXPECT_EQ(UsesOf("WINE_BOTTLWISK"), 1);
    EXPECT_EQ(UsesOf("W_MATCHES"), 2);
}

TEST_F(TorchPuzzleTest, AHeldTorchThatIsUsedUpLeavesTheCursorFirst) {
    LightFirst();
    Add("ST_HOT_LAMP");
    game->ShowScreen(kScreenInventory, 1);
    ASSERT_GE(inventory->TakeItem("WINE_TORCH5"), 0);
    ASSERT_EQ(g_cursorItem, stick1);

    EXPECT_EQ(game->TorchTimerTick(10.0f), 1);
    EXPECT_TRUE(UsedUp("WINE_TORCH5"));
    EXPECT_EQ(g_cursorItem, nullptr);
    EXPECT_EQ(g_spriteCursor.name, "");
    // A click on an empty cell then puts nothing down.
    const CellRect& empty = g_inventoryCells[kInventoryCells - 1];
    Click((empty.x0 + empty.x1) / 2, (empty.y0 + empty.y1) / 2);
    EXPECT_EQ(g_cursorItem, nullptr);
    for (const Item* item : inventory->hiddenItems)
        EXPECT_NE(item->state, kItemInGrid) << item->name << " in the hidden list";
}

// However the item of a partly built torch leaves the inventory, the torch
// block lets go of it: a save made then names no torch item, and loading that
// save gives none.
TEST_F(TorchPuzzleTest, ATorchItemThatLeavesTheInventoryLeavesNoTorchBehind) {
    const struct {
        const char* path;
        std::function<void()> remove;
    } cases[] = {
        {"REMOVE_ITEM",
         [this] {
             engine.Command({"REMOVE_ITEM", "WINE_TORCH1"});
         }},
        {"the level end, saved in the next level",
         [this] {
             engine.onRunScript = [this](const char*, const char*) {
                 if (game->currentLevel > 0)
                     game->Quit();
                 return 0;
             };
             // Level 1 ends and level 2 quits; the save is level 2's.
             game->PlayLevels(0);
             game->currentLevel = 1;
         }},
        {"a rule that asks for its removal",
         [this] {
             // As the note bag's rule does.
             stick1->useHandler = GameCallback::Of(&Game::UseNoteBag);
             game->ShowScreen(kScreenInventory, 1);
             const CellRect& cell = g_inventoryCells[stick1->row * kInventoryColumns + stick1->column];
             Click((cell.x0 + cell.x1) / 2, (cell.y0 + cell.y1) / 2);
         }},
        {"an inventory load",
         [this] {
             const std::string emptyShare = Bytes().U32(0).U32(0).data;
             EXPECT_EQ(ReadShare([this](FILE* file) { return inventory->Load(file); }, emptyShare), 0);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        TearDown();
        SetUp();
        game->currentLevel = 0;
        Build(stick1, {"WINE_RAG"});
        ASSERT_EQ(game->torch.torch1, stick1);

        c.remove();
        EXPECT_EQ(Grid("WINE_TORCH1"), nullptr);
        EXPECT_EQ(game->torch.torch1, nullptr);
        const std::string save = WrittenShare([this](FILE* file) { return game->WriteSaveBody(file); });
        EXPECT_EQ(SavedTorchNames(save, 1, 0), std::vector<std::string>({"", ""}));
        EXPECT_EQ(ReadShare([this](FILE* file) { return game->ReadSaveBody(file); }, save), 0);
        EXPECT_EQ(game->torch.step1, 1u);
        EXPECT_EQ(game->torch.torch1, nullptr);
        EXPECT_EQ(game->torch.torch2, nullptr);
    }
}

// Two games in one run: the game's loop plays the menu, level 1, and (after
// MAIN_MENU) the menu again; what the second menu run does decides how the
// second game begins. Each level run calls level with its game's number.
class TorchAcrossGamesTest : public TorchPuzzleTest {
protected:
    void PlayTwoGames(const std::function<void()>& secondMenu, const std::function<void(int)>& level) {
        int menus = 0, games = 0;
        engine.onRunScript = [&](const char*, const char*) {
            if (game->currentLevel < 0) {
                if (++menus == 1)
                    game->OnNewGameButton();
                else if (menus == 2)
                    secondMenu();
                else
                    game->Quit();
                return 0;
            }
            level(++games);
            if (games == 1)
                engine.Command({"MAIN_MENU"});
            else
                game->Quit();
            return 0;
        };
        game->Run(-1);
        EXPECT_EQ(games, 2);
    }

    // The sticks and ingredients that a new level hands out, where the inventory lacks them.
    void HandOutTorchItems() {
        for (const char* name :
             {"WINE_STICK", "WINE_STICK2", "WINE_RAG", "WINE_RAG2", "WINE_BOTTLWISK", "W_MATCHES"})
            if (!Grid(name))
                Add(name);
        stick1 = Grid("WINE_STICK");
        stick2 = Grid("WINE_STICK2");
    }
};

TEST_F(TorchAcrossGamesTest, ANewGameBuildsTheTorchAgain) {
    PlayTwoGames([this] { game->OnNewGameButton(); },
                 [this](int number) {
                     SCOPED_TRACE("game " + std::to_string(number));
                     if (number == 2) {
                         EXPECT_EQ(game->torch.step1, 0u);
                         EXPECT_EQ(game->torch.active1, 0);
                         EXPECT_EQ(game->torch.torch1, nullptr);
                         HandOutTorchItems();
                     }
                     ASSERT_NE(stick1, nullptr);
                     LightFirst();
                     EXPECT_STREQ(stick1->name, "WINE_TORCH5");
                     EXPECT_EQ(game->torch.active1, 1);
                     EXPECT_EQ(g_gaugeState.active, 1);
                     // The second recipe waits for the warning in either game.
                     EXPECT_FALSE(Apply(stick2, "WINE_RAG2"));
                 });
}

TEST_F(TorchAcrossGamesTest, AGameLoadedFromTheMenuKeepsTheTorchItBrought) {
    PlayTwoGames(
        [this] {
            // As a load of a game saved in level 1 with the first stick half built leaves the game.
            game->currentLevel = 0;
            game->torch = TorchState();
            game->torch.Fill();
            game->torch.step1 = 2;
            game->torch.warned = 1;
        },
        [this](int number) {
            if (number == 1) {
                LightFirst();
                return;
            }
            EXPECT_EQ(game->torch.step1, 2u);
            EXPECT_EQ(game->torch.warned, 1);
            EXPECT_EQ(game->torch.ingredients1.size(), 3u);
        });
}

} // namespace
