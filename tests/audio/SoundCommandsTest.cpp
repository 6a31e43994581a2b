/*
 * Tests the script commands for sounds, music and movies, and the maps that remember what is
 * playing so that it can be restored or stopped later. A command goes through the fixture's
 * engine, which records the resulting calls as text; the tests compare those calls and the keys of
 * the remembered maps. Endless sounds and the current music are remembered, while sounds with a
 * finite count are played and forgotten. File names resolve against the current level's folder, or
 * against the root when the level is -1.
 */
#include "SoundFixture.h"

namespace {

class SoundCommands : public SoundFixture {
protected:
    // A file of level 1 as the commands form its path.
    std::string InLevel1(const std::string& file) const { return root + "\\Level1\\" + file; }
};

TEST_F(SoundCommands, AnEndlessLoopStartsOnceWhateverTheLetterCase) {
    MakeGameInLevel(0);
    // The fourth word is the loop count, and 0 means endless. An endless sound that is already
    // remembered is not started again.
    engine.Command({"QV_PLAY_SOUND", "wind.wav", "x", "0"});
    engine.Command({"QV_PLAY_SOUND", "wind.wav", "x", "0"});
    engine.Command({"QV_PLAY_SOUND", "WIND.WAV", "x", "0"});
    EXPECT_EQ(SoundCalls(), std::vector<std::string>{"PlaySoundFile " + InLevel1("wind.wav") + " 1 0 0 0 0"});
    // The key keeps the spelling of the command that started the sound, although lookups ignore
    // case.
    EXPECT_EQ(Keys(g_rememberedSounds), std::vector<std::string>{InLevel1("wind.wav")});
}

TEST_F(SoundCommands, ASoundWithoutLoopCountPlaysEachTimeAndIsNotRemembered) {
    MakeGameInLevel(0);
    g_optSoundVolume = 0.5f;
    engine.Command({"QV_PLAY_SOUND", "door.wav"});
    engine.Command({"QV_PLAY_SOUND", "door.wav", "ignored"});
    engine.Command({"QV_PLAY_SOUND", "door.wav", "ignored", "3"});
    const std::string play = "PlaySoundFile " + InLevel1("door.wav") + " 0.5 ";
    // The number after the volume is the loop count: 1 when the command gives none, otherwise the
    // given 3. Finite sounds are not looked up, so the same file plays three times.
    EXPECT_EQ(SoundCalls(), (std::vector<std::string>{play + "1 0 0 0", play + "1 0 0 0", play + "3 0 0 0"}));
    EXPECT_TRUE(g_rememberedSounds.empty());
}

TEST_F(SoundCommands, StopStopsAnUnrememberedSoundAndForgetsARememberedOneInAnyCase) {
    MakeGameInLevel(0);
    // Nothing is remembered yet, but the stop still reaches the engine, since a finite sound could
    // be playing.
    engine.Command({"QV_STOP_SOUND", "door.wav"});
    engine.Command({"QV_PLAY_SOUND", "wind.wav", "x", "0"});
    engine.Command({"QV_STOP_SOUND", "Wind.wav"});
    EXPECT_TRUE(g_rememberedSounds.empty());
    // Starts again only because the stop removed the entry; a leftover one would make this command
    // do nothing.
    engine.Command({"QV_PLAY_SOUND", "wind.wav", "x", "0"});
    EXPECT_EQ(SoundCalls(), (std::vector<std::string>{"StopSound " + InLevel1("door.wav"),
                                                      "PlaySoundFile " + InLevel1("wind.wav") + " 1 0 0 0 0",
                                                      "StopSound " + InLevel1("Wind.wav"),
                                                      "PlaySoundFile " + InLevel1("wind.wav") + " 1 0 0 0 0"}));
}

TEST_F(SoundCommands, MusicChangeStopsTheFirstAndTheSameMusicDoesNothing) {
    MakeGameInLevel(0);
    g_optMusicVolume = 0.25f;
    engine.Command({"QV_PLAY_MUSIC", "theme.wav"});
    // The same file in another case makes no call, even though its loop count differs from that of
    // the running music.
    engine.Command({"QV_PLAY_MUSIC", "THEME.wav", "x", "2"});
    engine.Command({"QV_PLAY_MUSIC", "crypt.wav", "x", "2"});
    // Music without a count gets 0, unlike a sound, which gets 1. StopMusic comes before each new
    // piece, the first included.
    EXPECT_EQ(SoundCalls(), (std::vector<std::string>{"StopMusic", "PlayMusic " + InLevel1("theme.wav") + " 0.25 0 0 0 0",
                                                      "StopMusic", "PlayMusic " + InLevel1("crypt.wav") + " 0.25 2 0 0 0"}));
    // Asserted, not expected, because the next line dereferences the first entry.
    ASSERT_EQ(Keys(g_rememberedMusic), std::vector<std::string>{InLevel1("crypt.wav")});
    EXPECT_EQ(g_rememberedMusic.begin()->second.loops, 2);

    engine.Command({"QV_STOP_MUSIC"});
    EXPECT_TRUE(g_rememberedMusic.empty());
    EXPECT_EQ(SoundCalls().back(), "StopMusic");
}

TEST_F(SoundCommands, TheMenuScriptTakesItsFilesFromTheDataRoot) {
    MakeGame();
    ASSERT_EQ(game->currentLevel, -1);
    engine.Command({"QV_PLAY_SOUND", "click.wav"});
    engine.Command({"QV_PLAY_MUSIC", "menu.wav"});
    engine.Command({"QV_PLAY_MOVIE", "intro.4xm"});
    EXPECT_EQ(Calls("PlaySoundFile"), std::vector<std::string>{"PlaySoundFile " + root + "\\click.wav 1 1 0 0 0"});
    EXPECT_EQ(Calls("PlayMusic"), std::vector<std::string>{"PlayMusic " + root + "\\menu.wav 1 0 0 0 0"});
    EXPECT_EQ(Calls("PlayMovie"), std::vector<std::string>{"PlayMovie " + root + "\\intro.4xm 0 0"});
}

TEST_F(SoundCommands, MovieOfALevelWithItsAudioTrack) {
    // Level indexes start at 0 and folder names at 1, so index 2 plays from Level3.
    MakeGameInLevel(2);
    engine.Command({"QV_PLAY_MOVIE", "clip.4xm", "1"});
    EXPECT_EQ(Calls("PlayMovie"), std::vector<std::string>{"PlayMovie " + root + "\\Level3\\clip.4xm 1 0"});
}

TEST_F(SoundCommands, TooFewWordsDoNothing) {
    MakeGameInLevel(0);
    // QV_STOP_MUSIC is left out because it is complete without a further word.
    for (const char* word : {"QV_PLAY_SOUND", "QV_STOP_SOUND", "QV_PLAY_MUSIC", "QV_PLAY_MOVIE", "DISPLAY_MESSAGE"})
        EXPECT_EQ(engine.Command({word}), 0) << word;
    EXPECT_TRUE(engine.calls.empty());
}

// The restore actions of a loaded game put a saved map in place and start it again.
TEST_F(SoundCommands, RestoreActionsReplaceTheMapsAndReplayThem) {
    MakeGameInLevel(0);
    engine.Command({"QV_PLAY_SOUND", "old.wav", "x", "0"});
    // Listed out of order on purpose: the replay follows the map's order, a.wav before b.wav. The
    // finite once.wav is kept in the map but not played.
    SoundMap saved = {{"b.wav", {0.5f, 0}}, {"a.wav", {1.0f, 0}}, {"once.wav", {1.0f, 2}}};
    g_rememberedMusic = {{"theme.wav", {0.75f, 3}}};
    engine.calls.clear();
    // The action carries only the address, so the map must live until ProcessActions has run.
    game->PushAction(kActionRestoreSounds, reinterpret_cast<intptr_t>(&saved));
    // Here the saved map is the remembered one itself, so the restore must not empty its target
    // before reading the source.
    game->PushAction(kActionRestoreMusic, reinterpret_cast<intptr_t>(&g_rememberedMusic));
    game->ProcessActions();
    EXPECT_EQ(SoundCalls(), (std::vector<std::string>{"StopAllSounds", "PlaySoundFile a.wav 1 0 0 0 0",
                                                      "PlaySoundFile b.wav 0.5 0 0 0 0", "StopMusic",
                                                      "PlayMusic theme.wav 0.75 3 0 0 0"}));
    EXPECT_EQ(Keys(g_rememberedSounds), (std::vector<std::string>{"a.wav", "b.wav", "once.wav"}));
    EXPECT_EQ(Keys(g_rememberedMusic), std::vector<std::string>{"theme.wav"});
}

TEST_F(SoundCommands, TheLevelEndStopsAndForgetsTheLoopsAndTheMusic) {
    MakeGame();
    engine.onRunScript = [this](const char*, const char*) {
        if (game->currentLevel == 0) {
            engine.Command({"QV_PLAY_SOUND", "wind.wav", "x", "0"});
            engine.Command({"QV_PLAY_SOUND", "drip.wav", "x", "0"});
            engine.Command({"QV_PLAY_MUSIC", "theme.wav"});
            // Drops the calls that started the sounds, so only those made by the level's end
            // remain.
            engine.calls.clear();
            engine.Command({"MAIN_MENU"});
        }
        return 0;
    };
    game->PlayLevels(0);
    // The loops stop in map order, drip.wav before wind.wav, not in the order they were started.
    EXPECT_EQ(SoundCalls(), (std::vector<std::string>{"StopSound " + InLevel1("drip.wav"),
                                                      "StopSound " + InLevel1("wind.wav"), "StopMusic"}));
    EXPECT_TRUE(g_rememberedSounds.empty());
    EXPECT_TRUE(g_rememberedMusic.empty());
}

} // namespace
