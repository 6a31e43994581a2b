// Controls on a recording engine, with a game object whose test-only operations
// write the callbacks they receive into the same record as the engine calls.
#pragma once

#include "GameFixture.h"

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "ui/Button.h"
#include "ui/CheckBox.h"
#include "ui/Slider.h"

// The real game object; the operations below exist only on this test type. Its
// callbacks are called on g_game, which points at one of these.
class RecordingGame : public Game {
public:
    explicit RecordingGame(FakeEngine* engine) : Game(engine, "Msgs.txt"), record(engine) {}

    void Clicked() { record->calls.push_back("click"); }
    void CheckChanged(uint8_t state) { record->calls.push_back("checked=" + std::to_string(state)); }
    void ValueChanged(float value) {
        values.push_back(value);
        std::ostringstream out;
        out << "value=" << value;
        record->calls.push_back(out.str());
    }

    FakeEngine* record;
    std::vector<float> values; ///< every value ValueChanged received
};

// The callbacks the controls take, as the screens set them.
inline GameCallback ClickCallback() {
    return GameCallback::Of(static_cast<void (Game::*)()>(&RecordingGame::Clicked));
}
inline GameCallback CheckCallback() {
    return GameCallback::Of(static_cast<void (Game::*)(uint8_t)>(&RecordingGame::CheckChanged));
}
inline GameCallback ValueCallback() {
    return GameCallback::Of(static_cast<void (Game::*)(float)>(&RecordingGame::ValueChanged));
}
inline GameCallback HoverCallback() {
    return GameCallback::Of(&Game::DefaultHoverCallback);
}

// One frame of mouse input and what it should give: the result bits and the
// frame's record in the words of ControlsTest::Frame.
struct MouseFrame {
    int32_t x, y;
    uint32_t buttons;
    int32_t result;
    const char* record;
};

struct MouseSequence {
    const char* name;
    std::vector<MouseFrame> frames;
};

class ControlsTest : public GameFixture {
protected:
    // The first channel the controls of a test take.
    static constexpr int32_t kFirstChannel = 40;

    std::unique_ptr<RecordingGame> recorder;

    void SetUp() override {
        GameFixture::SetUp();
        recorder.reset(new RecordingGame(&engine));
        g_game = recorder.get();
        // The tooltip pictures go into the test's own folder.
        FormatPath(g_tempFolder, "%s", CurrentFolder().c_str());
        g_spriteIdCounter = kFirstChannel;
        engine.calls.clear();
    }

    void TearDown() override {
        recorder.reset();
        GameFixture::TearDown();
    }

    // As a screen being shown prepares its control: channels, then visible.
    static void Show(Control& control) {
        control.AllocateSpriteIds(true);
        control.SetFlag(ControlVisible, true);
    }

    // As the screens give a control its tooltip: the picture "tip", then the flag.
    static void GiveTooltip(Control& control) {
        control.SetTooltip("OK", "tip");
        control.SetFlag(ControlTooltip, true);
    }

    // The calls recorded since the last look, as words, and the record cleared.
    // A picture shown names itself; a cleared channel is "~" and its role (body,
    // tip, knob, track); the label channel is left out; "hover" is the cursor
    // change of Game::DefaultHoverCallback; the recording operations' words stand.
    std::string Frame(const Control& control) {
        std::string words;
        for (const std::string& call : engine.calls) {
            std::string word = Word(control, call);
            if (word.empty())
                continue;
            words += (words.empty() ? "" : " ") + word;
        }
        engine.calls.clear();
        return words;
    }

    // Feeds every frame of sequence to control, checking results and records.
    void Run(Control& control, const MouseSequence& sequence) {
        engine.calls.clear();
        for (size_t f = 0; f < sequence.frames.size(); ++f) {
            const MouseFrame& frame = sequence.frames[f];
            EXPECT_EQ(control.HandleMouse(frame.x, frame.y, frame.buttons), frame.result)
                << sequence.name << ", frame " << f;
            EXPECT_EQ(Frame(control), frame.record) << sequence.name << ", frame " << f;
        }
    }

    // The sprite images added since index from on, as "name path frame temporary hotX hotY".
    static std::vector<std::string> SpriteImagesFrom(size_t from) {
        std::vector<std::string> found;
        for (size_t i = from; i < g_spriteImages.size(); ++i) {
            const SpriteImageEntry& e = g_spriteImages[i];
            std::ostringstream out;
            out << e.name << ' ' << e.path << ' ' << e.frame << ' ' << int(e.temporary) << ' ' << e.hotX
                << ' ' << e.hotY;
            found.push_back(out.str());
        }
        return found;
    }

    // The sprite image registered under name, as SpriteImagesFrom gives it; "missing" when there is none.
    // Images are stored once per name, so a control built after the game's own screens may find its
    // images registered already.
    static std::string SpriteImageNamed(const std::string& name) {
        for (size_t i = 0; i < g_spriteImages.size(); ++i)
            if (name == g_spriteImages[i].name)
                return SpriteImagesFrom(i).front();
        return "missing";
    }

    // "<common root>\data\<name>.tga", the path of a control's picture.
    static std::string DataPicture(const std::string& name) {
        return g_commonPath + "\\data\\" + name + ".tga";
    }

private:
    static std::vector<std::string> Split(const std::string& line) {
        std::vector<std::string> parts;
        size_t start = 0;
        for (size_t at = line.find(' '); at != std::string::npos; at = line.find(' ', start)) {
            parts.push_back(line.substr(start, at - start));
            start = at + 1;
        }
        parts.push_back(line.substr(start));
        return parts;
    }

    static std::string Role(const Control& control, int channel) {
        if (channel == control.tooltipChannel)
            return "tip";
        if (control.bodyCount == 2)
            return channel == control.bodyChannel       ? "knob"
                   : channel == control.bodyChannel + 1 ? "track"
                                                        : "?";
        return channel == control.bodyChannel ? "body" : "?";
    }

    static std::string Word(const Control& control, const std::string& call) {
        if (call == "SelectCursor 0 1")
            return "hover";
        std::vector<std::string> parts = Split(call);
        if (parts[0] != "SetScreenSprite" || parts.size() != 9)
            return call;
        const int channel = std::stoi(parts[1]);
        if (channel == control.labelChannel)
            return "";
        return parts[2] == "null" ? "~" + Role(control, channel) : parts[2];
    }
};
