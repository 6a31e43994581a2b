/*
 * Checks the confirmation popups from the channels and text pictures they hold once the game is
 * built to the way an open popup shuts out the menu under it. Each test settles first whether the
 * window picture exists and only then calls BuildGame, because the popups already have their text
 * sprites when that returns. From there the tests drive the game through ShowPopup or through
 * frames and clicks. They read the outcome from the recorded engine calls and from the globals for
 * the current screen, the current popup, the cursors and the channel counter.
 */
#include "MenuFixture.h"

#include "gfx/ImageRegistry.h"
#include "ui/GeneralMenu.h"

namespace {

// Buttons of the general menu and of the popups.
const int kLettersX = 255, kLettersY = 120;
const int kQuitX = 317, kQuitY = 396;
const int kCancelX = 354, kCancelY = 267;
const int kPopupChannels = 7;
// Popup i holds channels 43 + 7 * i to 49 + 7 * i: three for OK, three for Cancel and the last for
// its text. Popup 2 has 57 to 63, so the counter stands at 64 afterwards.
const int kFirstPopupChannel = 43;
// The popup texts start on the font's third line (rows 28 to 41), 50 pixels in from either side.
const int kTextLeft = 50, kTextTop = 28;

class PopupTest : public MenuFixture {
protected:
    // The game bar with the general menu over it.
    void OpenGeneralMenu() {
        // The order matters: the screen opened last is the current one, and clicks on the menu's
        // buttons need the menu to be it.
        game->ShowScreen(kScreenGameBar, 1);
        game->ShowScreen(kScreenGeneralMenu, 1);
    }
    Button& LettersButton() const {
        return static_cast<GeneralMenu*>(game->screens[kScreenGeneralMenu])->lettersButton;
    }
    // The text picture rendered for popup index, read back from its file.
    static Image TextPicture(int index) {
        // Without a matching entry this comes back as constructed, so a caller has to check the
        // size before it reads pixels.
        Image picture;
        for (const ImageEntry& entry : g_imageRegistry)
            if (entry.name == "quittext" + std::to_string(index))
                picture.LoadTga(entry.path.c_str());
        return picture;
    }
};

TEST_F(PopupTest, EachPopupHoldsSevenChannelsFromItsConstructionOn) {
    WritePopupPicture();
    BuildGame();
    EXPECT_EQ(g_spriteIdCounter, kFirstPopupChannel + kPopupCount * kPopupChannels);
    for (int i = 0; i < kPopupCount; ++i) {
        const int first = kFirstPopupChannel + i * kPopupChannels;
        const ConfirmPopup& popup = Popup(i);
        EXPECT_EQ(popup.okButton.labelChannel, first) << "popup " << i;
        EXPECT_EQ(popup.okButton.tooltipChannel, first + 1) << "popup " << i;
        EXPECT_EQ(popup.okButton.bodyChannel, first + 2) << "popup " << i;
        EXPECT_EQ(popup.cancelButton.labelChannel, first + 3) << "popup " << i;
        EXPECT_EQ(popup.cancelButton.tooltipChannel, first + 4) << "popup " << i;
        EXPECT_EQ(popup.cancelButton.bodyChannel, first + 5) << "popup " << i;
        EXPECT_EQ(popup.firstLayer, first + 6) << "popup " << i;
        EXPECT_STREQ(popup.textSprite, ("QuitWindowText" + std::to_string(i)).c_str());
        const SpriteImageEntry* picture = SpriteImage(popup.textSprite);
        // Fatal, unlike the checks around it, because the next line dereferences the pointer.
        ASSERT_NE(picture, nullptr) << "popup " << i;
        EXPECT_EQ(picture->temporary, 1);
    }

    // Showing and hiding take no channels: the same ones every time, the counter untouched.
    const int last = kFirstPopupChannel + kPopupCount * kPopupChannels - 1;
    // The second round would show up channels taken on showing: the sprites would then move to
    // higher numbers.
    for (int round = 0; round < 2; ++round) {
        engine.calls.clear();
        game->ShowPopup(kPopupSave, 1);
        EXPECT_EQ(game->modalPopup, 1);
        // With last at 63, the text is on 63, the OK body on 59 (last - 4) and the Cancel body on
        // 62 (last - 1).
        EXPECT_TRUE(Called(Shown(last, "QuitWindowText2", 320, 240))) << "round " << round;
        EXPECT_TRUE(Called(Shown(last - 4, "b_active", 286, 267))) << "round " << round;
        EXPECT_TRUE(Called(Shown(last - 1, "b_cancel", 354, 267))) << "round " << round;
        EXPECT_EQ(g_cursorOnIdle, 0);
        EXPECT_EQ(g_cursorOnTest, 1);
        EXPECT_EQ(g_spriteIdCounter, last + 1);

        engine.calls.clear();
        game->ShowPopup(kPopupSave, 0);
        EXPECT_EQ(game->modalPopup, 0);
        EXPECT_TRUE(Called(Cleared(last))) << "round " << round;
        EXPECT_TRUE(Called(Cleared(last - 4))) << "round " << round;
        EXPECT_TRUE(Called(Cleared(last - 1))) << "round " << round;
    }
}

TEST_F(PopupTest, ThePopupTextIsDrawnInWhiteOntoThePictureWithinItsMargins) {
    WritePopupPicture();
    BuildGame();
    const Image picture = TextPicture(kPopupQuit);
    ASSERT_EQ(picture.width, kPictureWidth);
    ASSERT_EQ(picture.height, kPictureHeight);
    int inked = 0, secondLine = 0;
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x) {
            // Rows are stepped by stride, not by width times pixel size, so padding at a row's end
            // does no harm.
            const uint8_t* p = picture.pixels.get() + y * picture.stride + x * picture.bytesPerPixel;
            // An opaque pixel that still has the window picture's plain blue carries no text;
            // whatever differs counts as ink.
            if (p[0] == kPictureBlue && p[1] == 0 && p[2] == 0 && p[3] == 255)
                continue;
            ++inked;
            EXPECT_TRUE(p[0] == 255 && p[1] == 255 && p[2] == 255) << "not white at " << x << "," << y;
            EXPECT_TRUE(x >= kTextLeft && x < kPictureWidth - kTextLeft && y >= kTextTop)
                << "outside the margins at " << x << "," << y;
            // The first line ends at row 41, so ink from row 42 on can only come from a wrapped
            // line.
            if (y >= kTextTop + 14)
                ++secondLine;
        }
    EXPECT_GT(inked, 0);
    // "Quit the game now?" is wider than the 100 pixels between the margins: it wraps.
    EXPECT_GT(secondLine, 0);
}

TEST_F(PopupTest, APopupOverTheGeneralMenuKeepsTheMenuStillUntilCancel) {
    WritePopupPicture();
    BuildGame();
    OpenGeneralMenu();
    Click(kQuitX, kQuitY);
    ASSERT_EQ(g_currentPopup, kPopupQuit);
    EXPECT_EQ(game->modalPopup, 1);

    engine.calls.clear();
    // The frame without a button tries the hover and the click tries the press; the open popup has
    // to swallow both.
    Frame(kLettersX, kLettersY, 0);
    Click(kLettersX, kLettersY);
    EXPECT_EQ(g_currentScreen, kScreenGeneralMenu);
    EXPECT_FALSE(Called(Shown(LettersButton().bodyChannel, "b_letters_over", kLettersX, kLettersY)));
    EXPECT_EQ(LettersButton().hovered, 0);

    Click(kCancelX, kCancelY);
    EXPECT_EQ(g_currentPopup, -1);
    EXPECT_EQ(game->modalPopup, 0);
    EXPECT_TRUE(Called(Cleared(Popup(kPopupQuit).firstLayer)));

    engine.calls.clear();
    // The same cursor position as before now lights the button, so it was the popup that held it
    // back and not the coordinates.
    Frame(kLettersX, kLettersY, 0);
    EXPECT_TRUE(Called(Shown(LettersButton().bodyChannel, "b_letters_over", kLettersX, kLettersY)));
    Click(kLettersX, kLettersY);
    EXPECT_EQ(g_currentScreen, kScreenLetters);
}

TEST_F(PopupTest, APopupWhosePictureCannotBeMadeShowsOnlyItsButtons) {
    // No "window1" in the common data: there is nothing to draw the text onto.
    BuildGame();
    for (int i = 0; i < kPopupCount; ++i)
        EXPECT_STREQ(Popup(i).textSprite, "") << "popup " << i;
    EXPECT_EQ(SpriteImage("QuitWindowText0"), nullptr);

    OpenGeneralMenu();
    engine.calls.clear();
    Click(kQuitX, kQuitY);
    const ConfirmPopup& popup = Popup(kPopupQuit);
    // With an empty sprite name the popup's layer is cleared instead of drawn, while both buttons
    // still appear on the channels they got at construction.
    EXPECT_TRUE(Called(Cleared(popup.firstLayer)));
    EXPECT_TRUE(Called(Shown(popup.okButton.bodyChannel, "b_active", 286, 267)));
    EXPECT_TRUE(Called(Shown(popup.cancelButton.bodyChannel, "b_cancel", kCancelX, kCancelY)));
    Click(kCancelX, kCancelY);
    EXPECT_EQ(g_currentPopup, -1);
    EXPECT_EQ(g_currentScreen, kScreenGeneralMenu);
}

} // namespace
