#include "ui/OptionsMenu.h"

#include <initializer_list>

#include "config/Options.h"
#include "core/EngineGlobal.h"
#include "core/Game.h"
#include "ui/MenuControls.h"

namespace {

const char kOptionsMenuWarp[] = "Options_Menu.vr";
const char kSliderKnob[] = "SliderBall";
const int32_t kVolumePositions = 100;
const int32_t kFilterPositions = kMostFilterMode - kLeastFilterMode + 1;

// The filter slider's fraction of a mode: 0, 1, 2 lie at 0, 0.5, 1.
const float kFilterModeStep = 0.5f;

const MenuControlLayout kMusic = {"Slider", 357, 106, 77, 6, "B21", kUiTextMusicVolume};
const MenuControlLayout kSound = {"Slider", 357, 161, 77, 6, "B22", kUiTextSoundVolume};
const MenuControlLayout kFilter = {"Slider", 357, 161, 77, 6, "B23", kUiTextFiltering};
const MenuControlLayout kShowNotes = {"check", 359, 250, 18, 18, "B24", kUiTextShowNotes};
const MenuControlLayout kBack = {"b_back2", 319, 373, 32, 26, "B20", kUiTextBack};
// Zones on the labels left of the check box and of the filter slider: tooltips only.
const MenuControlLayout kShowNotesZone = {"fake", 236, 249, 27, 22, "B25", kUiTextShowNotes};
const MenuControlLayout kFilteringZone = {"fake", 236, 156, 27, 22, "B26", kUiTextFiltering};

Slider MakeMenuSlider(const MenuControlLayout& layout, int32_t positions) {
    return Slider(g_engine, layout.name, kSliderKnob, layout.centreX, layout.centreY, layout.halfWidth, layout.halfHeight,
                  positions, 0);
}

// Puts each control at its option's value. Each call runs the control's callback (the check box
// only when its state changes), so the engine gets the filter mode again and the volumes snap
// on the sliders' grid.
void ApplyOptions(OptionsMenu& menu) {
    menu.musicSlider.SetFraction(g_optMusicVolume);
    menu.soundSlider.SetFraction(g_optSoundVolume);
    menu.filterSlider.SetFraction(g_optFilterMode * kFilterModeStep);
    menu.showNotesBox.SetChecked(g_optShowMessages);
}

} // namespace

OptionsMenu::OptionsMenu()
    : Screen(0, kOptionsMenuWarp), musicSlider(MakeMenuSlider(kMusic, kVolumePositions)),
      soundSlider(MakeMenuSlider(kSound, kVolumePositions)), filterSlider(MakeMenuSlider(kFilter, kFilterPositions)),
      showNotesBox(g_engine, kShowNotes.name, kShowNotes.centreX, kShowNotes.centreY, kShowNotes.halfWidth,
                   kShowNotes.halfHeight),
      backButton(MakeMenuButton(kBack)), showNotesZone(MakeMenuButton(kShowNotesZone)),
      filteringZone(MakeMenuButton(kFilteringZone)) {
    musicSlider.onChange = GameCallback::Of(&Game::OnMusicVolumeChanged);
    soundSlider.onChange = GameCallback::Of(&Game::OnSoundVolumeChanged);
    filterSlider.onChange = GameCallback::Of(&Game::OnFilterModeChanged);
    showNotesBox.onChange = GameCallback::Of(&Game::OnShowMessagesChanged);
    ApplyOptions(*this);

    // The two zones keep the cursor as it is: they have no onHover.
    for (Control* control :
         std::initializer_list<Control*>{&musicSlider, &soundSlider, &filterSlider, &backButton, &showNotesBox})
        control->onHover = GameCallback::Of(&Game::DefaultHoverCallback);
    backButton.onClick = GameCallback::Of(&Game::OnBackButton);

    GiveMenuTooltip(backButton, kBack);
    GiveMenuTooltip(musicSlider, kMusic);
    GiveMenuTooltip(soundSlider, kSound);
    GiveMenuTooltip(filterSlider, kFilter);
    GiveMenuTooltip(showNotesBox, kShowNotes);
    GiveMenuTooltip(showNotesZone, kShowNotesZone);
    GiveMenuTooltip(filteringZone, kFilteringZone);

    controls = {&musicSlider, &soundSlider, &filterSlider, &showNotesBox, &backButton, &showNotesZone, &filteringZone};
}

OptionsMenu::~OptionsMenu() = default;

int32_t OptionsMenu::HandleMouse(int32_t x, int32_t y, uint32_t buttons) {
    return HandleMouseWithCursor(x, y, buttons);
}

void OptionsMenu::Draw() {
    if (active) {
        ApplyMenuCursorNumbers();
        // A loaded game may have changed the options since the last showing.
        ApplyOptions(*this);
    }
    // The volume sliders are never shown, so they never take input either.
    musicSlider.SetFlag(ControlVisible, false);
    soundSlider.SetFlag(ControlVisible, false);
    for (Control* control : std::initializer_list<Control*>{&filterSlider, &showNotesBox, &backButton,
                                                            &showNotesZone, &filteringZone})
        control->SetFlag(ControlVisible, active != 0);
    Screen::Draw();
}
