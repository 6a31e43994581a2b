// A game object on a FakeEngine with the tooltip font, a popup picture and
// popup texts in its common root, driven frame by frame with the mouse.
#pragma once

#include "GameFixture.h"

#include <windows.h>

#include <string>

#include "gfx/Image.h"
#include "ui/ConfirmPopup.h"
#include "ui/OptionsMenu.h"

class MenuFixture : public GameFixture {
protected:
    // The popup picture in the fixture: 200 x 100, opaque dark blue.
    static constexpr int kPictureWidth = 200;
    static constexpr int kPictureHeight = 100;
    static constexpr uint8_t kPictureBlue = 0x60;

    void SetUp() override {
        GameFixture::SetUp();
        CopyDemoFile("data\\Courier8_14.tga");
        CopyDemoFile("data\\AnimFrame\\Frame0010TranspSmall.tga");
        // Each test that wants the popup picture writes it.
        DeleteFileA((root + "data\\window1.tga").c_str());
        WriteFixtureFile("fixture\\data\\EN\\winmsgs.txt", "Quit the game now?\nLoad this game?\nSave over it?\n");
    }

    // Writes the popup picture "window1" into the common data folder.
    void WritePopupPicture() {
        Image picture;
        picture.Create(kPictureWidth, kPictureHeight, true);
        for (int i = 0; i < kPictureWidth * kPictureHeight; ++i) {
            uint8_t* p = picture.pixels.get() + i * 4;
            p[0] = kPictureBlue;
            p[1] = 0;
            p[2] = 0;
            p[3] = 255;
        }
        picture.SaveTga((root + "data\\window1.tga").c_str());
    }

    // Builds the game and keeps the calls its construction made.
    void BuildGame() {
        game = new Game(&engine, "Msgs.txt");
        g_game = game;
        engine.SetCommandTable(g_gameCommands);
        // The rendered pictures go to the test program's own temporary folder.
        ASSERT_STREQ(g_tempFolder, (startFolder + "tmp\\").c_str());
    }


    OptionsMenu& Options() const { return *static_cast<OptionsMenu*>(game->screens[kScreenOptionsMenu]); }
    ConfirmPopup& Popup(int index) const { return *static_cast<ConfirmPopup*>(game->popups[index]); }

    // The line FakeEngine records for showing name in channel at (x, y).
    static std::string Shown(int channel, const std::string& name, int x, int y) {
        return "SetScreenSprite " + std::to_string(channel) + " " + name + " " + std::to_string(x) + " " +
               std::to_string(y) + " 0 0 0 25";
    }
    static std::string Cleared(int channel) {
        return "SetScreenSprite " + std::to_string(channel) + " null 0 0 0 0 -1 25";
    }

    // The sprite image registered under name, or null.
    static const SpriteImageEntry* SpriteImage(const std::string& name) {
        for (const SpriteImageEntry& entry : g_spriteImages)
            if (_stricmp(entry.name, name.c_str()) == 0)
                return &entry;
        return nullptr;
    }
};
