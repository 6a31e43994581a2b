// Bodies that the game did not write: cut short anywhere, with counts and
// lengths beyond their fields or the file in each part, or with numbers the
// game cannot use. Each is refused with its field's code, and the running
// game stays exactly as it was.
#include "BodyFixture.h"

#include <limits>

namespace {

uint32_t Bits(float value) {
    uint32_t bits;
    memcpy(&bits, &value, sizeof bits);
    return bits;
}

} // namespace

class DamagedBodyTest : public BodyFixture {
protected:
    // A body the game wrote in level 3, and another game in level 3 with the load menu open.
    std::string SaveAndStartAnotherGame() {
        FillThirdLevel();
        const std::string body = WrittenBody();
        EXPECT_EQ(ExpectedBody().bytes, body);
        StartOver();
        EnterLevel(kThirdLevel);
        engine.variables["DOOR"] = 0.0f;
        inventory->AddItem("I_ROPE", 3, 0);
        inventory->AddItem("I_BAG", 12, 0);
        inventory->TakeItem("I_BAG");
        GameNotesScreen()->AddNote(2);
        EXPECT_EQ(0, engine.Command({"CREATE_PUZZLE", "Lock", "1", "A"}));
        g_cursorOnTest = 4;
        g_spriteCursor = {"S_ROPE", 1, 1, 0};
        g_rememberedSounds = {{"C:\\snd\\rain.wav", {1.0f, 0}}};
        g_gaugeState.variable = "OTHER";
        game->torch.warned = 1;
        game->torch.torch2 = Named("I_ROPE");
        game->context.messageCounters = {9};
        OpenMenus(kScreenLoadMenu);
        game->messages.SetCellInt(0, 1, 2);
        return body;
    }

    // A field of the saved body, at its mark in the layout, set to another u32.
    struct Patch {
        const char* field;
        uint32_t value;
        int32_t code;
    };

    static std::string Patched(const std::string& body, const Patch& patch) {
        const Layout layout = ExpectedBody();
        EXPECT_TRUE(layout.marks.count(patch.field)) << patch.field;
        Bytes patched;
        patched.Add(body);
        if (layout.marks.count(patch.field))
            patched.PatchU32(layout.marks.at(patch.field), patch.value);
        return patched.data;
    }

    // Each patched body is refused with the patch's code, and the other game stays as it was.
    template <size_t N> void ExpectEachRefused(const Patch (&patches)[N]) {
        const std::string body = SaveAndStartAnotherGame();
        const std::string before = State();
        for (const Patch& patch : patches) {
            SCOPED_TRACE(std::string(patch.field) + " " + std::to_string(patch.value));
            EXPECT_EQ(patch.code, ReadBody(Patched(body, patch)));
            ASSERT_EQ(before, State());
        }
    }
};

TEST_F(DamagedBodyTest, EveryCutShortBodyIsRefusedWithTheCodeOfTheFieldItCutsAndChangesNothing) {
    const std::string body = SaveAndStartAnotherGame();
    const Layout layout = ExpectedBody();
    const std::string before = State();
    for (size_t length = 0; length < body.size(); ++length) {
        SCOPED_TRACE("cut to " + std::to_string(length) + " of " + std::to_string(body.size()) + " bytes");
        EXPECT_EQ(layout.readCodes[length], ReadBody(body.substr(0, length)));
        ASSERT_EQ(before, State());
    }
    EXPECT_EQ(0, ReadBody(body));
    EXPECT_NE(before, State());
}

TEST_F(DamagedBodyTest, CountsAndLengthsBeyondTheirFieldsOrTheFileAreRefusedWithTheirCodes) {
    const uint32_t kBeyond = 0x7FFFFFF0u;
    const Patch patches[] = {
        // The body's own fields. A text beyond the file fails on its bytes, a count beyond it at the
        // first element that runs out: here the fifth variable, whose name length is the pitch's bits.
        {"level", 5, -1},
        {"level", 0xFFFFFFFFu, -1},
        {"variable count", kBeyond, -2},
        {"variable name", 64, -2},
        {"variable name", kBeyond, -2},
        {"warp", 260, -5},
        {"warp", kBeyond, -5},
        {"cursor sprite", kBeyond, -15},
        {"sound count", kBeyond, -15},
        {"sound path", kBeyond, -15},
        {"music count", kBeyond, -15},
        {"music path", kBeyond, -15},
        {"gauge variable", kBeyond, -15},
        {"gauge end warp", kBeyond, -15},
        {"torch item", 64, -14},
        {"torch item", kBeyond, -14},
        {"counter count", kBeyond, -14},
        // The inventory's share: its code r as r - 23. One hidden record too many reads the notes' share
        // as an item, whose column is outside the grid.
        {"grid count", kBeyond, -24},
        {"item kind", 4, -24},
        {"item column", 5, -27},
        {"item name", 64, -31},
        {"hidden count", 1, -27},
        // The notes' share: its code r as r - 24; a count the rest cannot hold runs out on a time.
        {"note count", kBeyond, -26},
        // The puzzles' share: -1.
        {"puzzle count", kBeyond, -1},
        {"puzzle name", kBeyond, -1},
        {"element count", kBeyond, -1},
        {"solution count", 3, -1},
    };
    ExpectEachRefused(patches);
}

TEST_F(DamagedBodyTest, NumbersTheGameCannotUseAreRefusedWithTheirFieldsCodes) {
    const float kNaN = std::numeric_limits<float>::quiet_NaN();
    const float kInfinity = std::numeric_limits<float>::infinity();
    const uint32_t kNegativeNaN = 0xFFC00000u;
    const Patch patches[] = {
        {"music volume", Bits(kNaN), -10},
        {"music volume", kNegativeNaN, -10},
        {"music volume", Bits(-0.25f), -10},
        {"music volume", Bits(1.5f), -10},
        {"music volume", Bits(kInfinity), -10},
        {"sound volume", Bits(kNaN), -11},
        {"sound volume", Bits(-kInfinity), -11},
        {"sound volume", Bits(-1.0f), -11},
        {"sound volume", Bits(1.0001f), -11},
        {"filter mode", static_cast<uint32_t>(-1), -12},
        {"filter mode", 3, -12},
        {"filter mode", static_cast<uint32_t>(INT32_MIN), -12},
        {"filter mode", static_cast<uint32_t>(INT32_MAX), -12},
        // The inventory's share: its code r as r - 23.
        {"item desc row", static_cast<uint32_t>(INT32_MIN), -26},
        {"item uses left", static_cast<uint32_t>(INT32_MIN), -29},
    };
    ExpectEachRefused(patches);
}

TEST_F(DamagedBodyTest, TheEndsOfEachRangeLoad) {
    const Patch patches[] = {
        {"music volume", Bits(0.0f), 0},
        {"music volume", Bits(1.0f), 0},
        {"sound volume", Bits(0.0f), 0},
        {"sound volume", Bits(1.0f), 0},
        {"filter mode", 0, 0},
        {"item desc row", static_cast<uint32_t>(INT32_MIN + 1), 0},
        {"item uses left", static_cast<uint32_t>(INT32_MIN + 1), 0},
    };
    const std::string body = SaveAndStartAnotherGame();
    for (const Patch& patch : patches) {
        SCOPED_TRACE(std::string(patch.field) + " " + std::to_string(patch.value));
        EXPECT_EQ(patch.code, ReadBody(Patched(body, patch)));
    }
}
