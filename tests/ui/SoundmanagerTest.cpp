/*
 * Drives the one shared Soundmanager through its events and music calls and compares what reached
 * the audio engine and the host with exact text. Reading either journal also empties it, so an
 * expectation covers just the calls made since the previous read, and a bare read throws away
 * lines a test does not care about. The sound, music and vibration settings are switched through
 * prefs() between calls, and runFrames moves time on where the music's dip is measured.
 */
#include "platform/sound/Soundmanager.h"

#include "stage/audio/AudioEngine.h"

#include "tests/host-doubles/HostJournal.h"
#include "tests/support/GameTest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class SoundmanagerTest : public GameTest {
protected:
    // The host journal is emptied last, after the base set-up, so that whatever starting the game
    // recorded cannot show up in a test's own expectations. A missing Java environment is a fatal
    // failure here, and GoogleTest then skips the test body.
    void SetUp() override
    {
        GameTest::SetUp();
        ASSERT_NE(stage::test::jvmEnv(), nullptr);
        hostjournal::take();
    }

    static Soundmanager* sound() { return Soundmanager::sharedSoundmanager(); }
};

// An event method and the effect file it must play. The goal is not in the table because it also
// vibrates, which the test over this table rules out; click and next share one file.
struct EventSound {
    void (Soundmanager::*play)();
    const char* file;
};

const EventSound kEventSounds[] = {
    {&Soundmanager::onWhistleSound, "whistle.mp3"},
    {&Soundmanager::onFrameSound, "puck to metal Nice.mp3"},
    {&Soundmanager::onKickSound, "udar po shaibe 1.mp3"},
    {&Soundmanager::onPeriodEndsSound, "period end horn.mp3"},
    {&Soundmanager::onGoalieSound, "puck hits keeper.mp3"},
    {&Soundmanager::onServeSound, "stick hits the puck.mp3"},
    {&Soundmanager::onBoartSound, "puck v steklo bort.mp3"},
    {&Soundmanager::onClickSound, "tp.mp3"},
    {&Soundmanager::onNextSound, "tp.mp3"},
    {&Soundmanager::onWinnerSound, "winner.mp3"},
    {&Soundmanager::onHornSound, "horn.mp3"},
    {&Soundmanager::onHintSound, "hint.mp3"},
    {&Soundmanager::onAlertSound, "denied.mp3"},
    {&Soundmanager::onCoinsSound, "coins.mp3"},
    {&Soundmanager::onStickSound, "stick.mp3"},
    {&Soundmanager::onEquipmentSound, "equipment.mp3"},
    {&Soundmanager::onConnectorSound, "robot.mp3"},
    {&Soundmanager::onMedalSound, "medal.mp3"},
    {&Soundmanager::onFireforksSound, "fireworks.mp3"},
};

} // namespace

TEST_F(SoundmanagerTest, InitSetsTheVolumeAndPreloadsTheMusicAndEveryEffectInOrder)
{
    sound()->init();
    // The journal is compared as one string, so order counts as well: moving, adding or dropping a
    // preload in init() fails here.
    EXPECT_EQ(audioJournal(), "setEffectsVolume 1.00\n"
                              "preloadBackgroundMusic ost.mp3\n"
                              "preloadEffect goalCut.mp3\n"
                              "preloadEffect period end horn.mp3\n"
                              "preloadEffect puck hits keeper.mp3\n"
                              "preloadEffect puck to metal Nice.mp3\n"
                              "preloadEffect puck v steklo bort.mp3\n"
                              "preloadEffect stick hits the puck.mp3\n"
                              "preloadEffect tp.mp3\n"
                              "preloadEffect udar po shaibe 1.mp3\n"
                              "preloadEffect whistle.mp3\n"
                              "preloadEffect winner.mp3\n"
                              "preloadEffect horn.mp3\n"
                              "preloadEffect hint.mp3\n"
                              "preloadEffect denied.mp3\n"
                              "preloadEffect stick.mp3\n"
                              "preloadEffect coins.mp3\n"
                              "preloadEffect equipment.mp3\n"
                              "preloadEffect robot.mp3\n"
                              "preloadEffect medal.mp3\n"
                              "preloadEffect fireworks.mp3\n");
}

TEST_F(SoundmanagerTest, EachEventPlaysItsFileOnceOnlyWhileSoundIsOn)
{
    for (const EventSound& event : kEventSounds) {
        SCOPED_TRACE(event.file);
        // Set again on each pass, since the previous event left the sound off.
        prefs().sound = true;
        (sound()->*event.play)();
        EXPECT_EQ(audioJournal(), std::string("playEffect ") + event.file + "\n");
        prefs().sound = false;
        (sound()->*event.play)();
        EXPECT_EQ(audioJournal(), "");
    }
    prefs().sound = true;
    sound()->playSfx("any.mp3");
    // A null file name is accepted and asks nothing of the engine: the journal below holds just
    // the line for any.mp3.
    sound()->playSfx(nullptr);
    EXPECT_EQ(audioJournal(), "playEffect any.mp3\n");
    // The host journal was last read in the set-up, so this covers every event above: none of them
    // vibrates.
    EXPECT_EQ(hostjournal::take(), "");
}

TEST_F(SoundmanagerTest, AGoalPlaysAndVibratesEachByItsOwnSetting)
{
    struct Case {
        bool sound, vibra;
        const char* audio;
        const char* host;
    };
    // All four combinations, so that neither setting can stand in for the other: with sound off
    // and vibration on, the engine gets nothing while the host still gets its one vibrate call.
    const Case cases[] = {
        {true, true, "playEffect goalCut.mp3\n", "Vibration.vibrate(0.2)\n"},
        {true, false, "playEffect goalCut.mp3\n", ""},
        {false, true, "", "Vibration.vibrate(0.2)\n"},
        {false, false, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "sound " << c.sound << ", vibra " << c.vibra);
        prefs().sound = c.sound;
        prefs().vibra = c.vibra;
        sound()->onGoalSound();
        EXPECT_EQ(audioJournal(), c.audio);
        EXPECT_EQ(hostjournal::take(), c.host);
    }
}

TEST_F(SoundmanagerTest, TheMusicDipsUnderTheGoalAndTheHornsAndFadesBack)
{
    const struct {
        void (Soundmanager::*play)();
        const char* file;
        int holdFrames; // the dip holds at least this long, and ends within 60 frames after
    } cases[] = {{&Soundmanager::onGoalSound, "goalCut.mp3", 160},
                 {&Soundmanager::onPeriodEndsSound, "period end horn.mp3", 90},
                 {&Soundmanager::onHornSound, "horn.mp3", 55}};
    stage::AudioEngine* audio = stage::AudioEngine::getInstance();
    sound()->playBackgroundMusic();
    // Drops the line for the music's start, so that the first case reads just its own.
    audioJournal();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        (sound()->*c.play)();
        EXPECT_EQ(audioJournal(), std::string("playEffect ") + c.file + "\nsetBackgroundMusicDuck 0.32\n");
        runFrames(c.holdFrames);
        EXPECT_FLOAT_EQ(audio->getBackgroundMusicDuck(), 0.32f);
        // The way back from 0.32 to 1 is cut into steps of (1 - 0.32) / 4 = 0.17, which gives
        // 0.49, 0.66, 0.83 and 1.00. The journal was last read before the hold, so a duck call
        // repeated during the hold would show up below too.
        runFrames(60);
        // Back in four steps, each a little louder.
        EXPECT_EQ(audioJournal(), "setBackgroundMusicDuck 0.49\nsetBackgroundMusicDuck 0.66\n"
                                  "setBackgroundMusicDuck 0.83\nsetBackgroundMusicDuck 1.00\n");
        EXPECT_FLOAT_EQ(audio->getBackgroundMusicDuck(), 1);
    }
    // A horn in the middle of a goal's dip keeps the music down to the goal's end.
    sound()->onGoalSound();
    // The goal's dip lasts at least 160 frames. The horn comes at frame 100 and its own hold of 55
    // reaches just 155, yet at frame 160 the duck must still be 0.32. The horn adds no duck line
    // of its own, as the music is already down.
    runFrames(100);
    sound()->onHornSound();
    runFrames(60);
    EXPECT_FLOAT_EQ(audio->getBackgroundMusicDuck(), 0.32f);
    EXPECT_EQ(audioJournal(), "playEffect goalCut.mp3\nsetBackgroundMusicDuck 0.32\nplayEffect horn.mp3\n");
    // Stopping the music ends a dip at once.
    sound()->stopBackgroundMusic();
    EXPECT_FLOAT_EQ(audio->getBackgroundMusicDuck(), 1);
    audioJournal();
    // No dip without music of ours, nor under an effect that the sound setting keeps silent.
    sound()->onGoalSound();
    // The goal above came while the music was stopped, so it gives its effect without a duck line.
    // The goal below comes with music playing but sound off, and adds nothing.
    sound()->playBackgroundMusic();
    prefs().sound = false;
    sound()->onGoalSound();
    EXPECT_EQ(audioJournal(), "playEffect goalCut.mp3\nplayBackgroundMusic ost.mp3 loop\n");
}

TEST_F(SoundmanagerTest, MusicOffNeverStartsAndPauseAndResumeThenDoNothing)
{
    prefs().music = false;
    sound()->playBackgroundMusic();
    EXPECT_FALSE(sound()->isMusicStarted());
    // Turning the setting on does not start the music by itself, and with nothing started, pause
    // and resume have nothing to act on.
    prefs().music = true;
    sound()->pauseBackgroundMusic();
    sound()->resumeBackgroundMusic();
    EXPECT_EQ(audioJournal(), "");
}

TEST_F(SoundmanagerTest, StartedMusicPausesAndResumesWhileTheSettingIsOn)
{
    sound()->playBackgroundMusic();
    EXPECT_TRUE(sound()->isMusicStarted());
    sound()->pauseBackgroundMusic();
    // Turned off while in the background: coming back does not resume it.
    prefs().music = false;
    sound()->resumeBackgroundMusic();
    prefs().music = true;
    // The resume refused above has not used up the pause, so this one goes through.
    sound()->resumeBackgroundMusic();
    // Stopping ignores the setting and ends pause and resume.
    prefs().music = false;
    sound()->stopBackgroundMusic();
    prefs().music = true;
    sound()->pauseBackgroundMusic();
    EXPECT_FALSE(sound()->isMusicStarted());
    // One read covers the whole sequence: the resume refused by the setting and the pause after
    // the stop leave no line.
    EXPECT_EQ(audioJournal(), "playBackgroundMusic ost.mp3 loop\n"
                              "pauseBackgroundMusic\n"
                              "resumeBackgroundMusic\n"
                              "stopBackgroundMusic\n");
}

TEST_F(SoundmanagerTest, MusicWaitsWhileARewardedVideoIsOnScreen)
{
    sound()->playBackgroundMusic();
    sound()->pauseBackgroundMusic();
    // The music setting is on and the music is paused, so the flag alone holds back the resume
    // that follows.
    sound()->setVideoOnScreen(true);
    sound()->resumeBackgroundMusic();
    EXPECT_EQ(audioJournal(), "playBackgroundMusic ost.mp3 loop\npauseBackgroundMusic\n");
    sound()->setVideoOnScreen(false);
    sound()->resumeBackgroundMusic();
    EXPECT_EQ(audioJournal(), "resumeBackgroundMusic\n");
}

TEST_F(SoundmanagerTest, TheSettingsAreTheSavedOnesOnceTheEngineConnectedThem)
{
    prefs().sound = false;
    sound()->onWhistleSound();
    EXPECT_EQ(audioJournal(), "");
    // Without the engine nothing says the sound is off.
    GameEngine::release();
    // The false stored above no longer counts: with the engine released, the sound falls back to
    // on.
    sound()->onWhistleSound();
    EXPECT_EQ(audioJournal(), "playEffect whistle.mp3\n");
}
