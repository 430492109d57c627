#include "stage/audio/AudioEngine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace stage;

// The tests run with SDL_AUDIODRIVER=dummy; the sound files do not exist, so nothing is heard and
// nothing may fail: the game goes on without its sounds.
TEST(AudioEngine, MissingFilesPlayNothingAndDoNotFail)
{
    AudioEngine* audio = AudioEngine::getInstance();
    audio->preloadEffect("missing.mp3");
    EXPECT_EQ(audio->playEffect("missing.mp3"), 0u);
    audio->unloadEffect("missing.mp3");
    audio->playBackgroundMusic("missing-music.mp3", true);
    EXPECT_FALSE(audio->isBackgroundMusicPlaying());
    AudioEngine::end();
}

TEST(AudioEngine, TheJournalRecordsWhatWasAsked)
{
    AudioEngine* audio = AudioEngine::getInstance();
    audio->setJournalEnabled(true);
    audio->setEffectsVolume(1.0f);
    audio->playEffect("tp.mp3");
    audio->playBackgroundMusic("ost.mp3", true);
    audio->pauseBackgroundMusic();
    audio->resumeBackgroundMusic();
    audio->stopBackgroundMusic(true);
    std::vector<std::string> expected = {"setEffectsVolume 1.00", "playEffect tp.mp3",
                                         "playBackgroundMusic ost.mp3 loop", "pauseBackgroundMusic",
                                         "resumeBackgroundMusic", "stopBackgroundMusic release"};
    EXPECT_EQ(audio->getJournal(), expected);
    AudioEngine::end();
}

TEST(AudioEngine, VolumesStayBetweenZeroAndOne)
{
    AudioEngine* audio = AudioEngine::getInstance();
    audio->setEffectsVolume(3.0f);
    EXPECT_FLOAT_EQ(audio->getEffectsVolume(), 1.0f);
    audio->setBackgroundMusicVolume(-1.0f);
    EXPECT_FLOAT_EQ(audio->getBackgroundMusicVolume(), 0.0f);
    AudioEngine::end();
}
