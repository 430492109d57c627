/*
 * Exercises the shared audio engine: requests for missing files, the journal of requests, the ways
 * of opening the device, volume limits and effect ids. Each test gets the instance with
 * getInstance() and finishes with end(), so that settings and journal do not leak into the next
 * one. The way of opening the device is set on the class, outside any instance, and has to be
 * chosen before getInstance(). Only the last test needs sounds that really play, and it writes its
 * own files for that.
 */
#include "stage/audio/AudioEngine.h"

#include "stage/io/FileUtils.h"
#include "tests/support/TempDir.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <fstream>

#include <string>
#include <vector>

using namespace stage;

// The tests run with SDL_AUDIODRIVER=dummy; the sound files do not exist, so nothing is heard and
// nothing may fail: the game goes on without its sounds.
TEST(AudioEngine, MissingFilesPlayNothingAndDoNotFail)
{
    AudioEngine* audio = AudioEngine::getInstance();
    audio->preloadEffect("missing.mp3");
    // 0 is the id for an effect that did not start, so real ids have to be nonzero.
    EXPECT_EQ(audio->playEffect("missing.mp3"), 0u);
    audio->unloadEffect("missing.mp3");
    audio->playBackgroundMusic("missing-music.mp3", true);
    EXPECT_FALSE(audio->isBackgroundMusicPlaying());
    AudioEngine::end();
}

TEST(AudioEngine, TheJournalRecordsWhatWasAsked)
{
    AudioEngine* audio = AudioEngine::getInstance();
    // Switched on before the first request so that the volume change becomes the first entry.
    audio->setJournalEnabled(true);
    audio->setEffectsVolume(1.0f);
    audio->playEffect("tp.mp3");
    audio->playBackgroundMusic("ost.mp3", true);
    audio->pauseBackgroundMusic();
    audio->resumeBackgroundMusic();
    audio->stopBackgroundMusic(true);
    // The journal holds requests, not what was heard: pause and resume are listed although no
    // music could start. Volumes are written with two decimals, and the flags become the words
    // loop and release.
    std::vector<std::string> expected = {"setEffectsVolume 1.00", "playEffect tp.mp3",
                                         "playBackgroundMusic ost.mp3 loop", "pauseBackgroundMusic",
                                         "resumeBackgroundMusic", "stopBackgroundMusic release"};
    EXPECT_EQ(audio->getJournal(), expected);
    AudioEngine::end();
}

// Headless runs open no device, yet every sound asked for reaches the journal; an engine opening
// its device aside gets it (the dummy driver here) without being waited for.
TEST(AudioEngine, WithoutADeviceTheJournalStillHearsEverySoundAndABackgroundOpeningArrives)
{
    AudioEngine::setDeviceOpening(AudioEngine::DeviceOpening::kNever);
    AudioEngine* audio = AudioEngine::getInstance();
    EXPECT_FALSE(audio->hasDevice());
    audio->setJournalEnabled(true);
    audio->playEffect("tp.mp3");
    audio->playBackgroundMusic("ost.mp3", true);
    EXPECT_EQ(audio->getJournal(), (std::vector<std::string>{"playEffect tp.mp3", "playBackgroundMusic ost.mp3 loop"}));
    AudioEngine::end();

    AudioEngine::setDeviceOpening(AudioEngine::DeviceOpening::kInBackground);
    audio = AudioEngine::getInstance();
    // Waits at most 1000 times 10 ms, about ten seconds. Preloading on each round checks that the
    // engine can be used while its device is still being opened.
    for (int i = 0; i < 1000 && !audio->hasDevice(); ++i) {
        audio->preloadEffect("missing.mp3");
        SDL_Delay(10);
    }
    EXPECT_TRUE(audio->hasDevice());
    AudioEngine::end();
    // The setting outlives end(), so it is put back; a later test that needs a device right after
    // getInstance() depends on it.
    AudioEngine::setDeviceOpening(AudioEngine::DeviceOpening::kAtOnce);
}

TEST(AudioEngine, VolumesStayBetweenZeroAndOne)
{
    AudioEngine* audio = AudioEngine::getInstance();
    audio->setEffectsVolume(3.0f);
    EXPECT_FLOAT_EQ(audio->getEffectsVolume(), 1.0f);
    audio->setBackgroundMusicVolume(-1.0f);
    EXPECT_FLOAT_EQ(audio->getBackgroundMusicVolume(), 0.0f);
    // A volume computed from a broken setting is silence, not NaN handed to the mixer.
    audio->setEffectsVolume(std::nanf(""));
    EXPECT_FLOAT_EQ(audio->getEffectsVolume(), 0.0f);
    audio->setBackgroundMusicVolume(std::nanf(""));
    EXPECT_FLOAT_EQ(audio->getBackgroundMusicVolume(), 0.0f);
    AudioEngine::end();
}

namespace {

// One second of a quiet 440 Hz tone as a 16-bit mono WAV file.
void writeTone(const std::string& path)
{
    const uint32_t rate = 8000;
    std::vector<int16_t> samples(rate);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        // The product is a double before it is divided by rate, so no integer division occurs. The
        // peak of 2000 is far below the 16-bit limit of 32767.
        samples[i] = static_cast<int16_t>(2000 * std::sin(2 * 3.14159265 * 440 * i / rate));
    }
    // Both helpers write the bytes in the machine's own order, which suits WAV's little-endian
    // fields on a little-endian machine.
    auto u32 = [](std::ofstream& out, uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [](std::ofstream& out, uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    // The stream closes when the function returns, so the file is complete before the engine loads
    // it.
    std::ofstream out(path, std::ios::binary);
    uint32_t bytes = static_cast<uint32_t>(samples.size() * 2);
    out.write("RIFF", 4);
    // The size counts what follows this field: 4 bytes for WAVE, 24 for the format chunk, 8 for
    // the data header and the samples. With 8000 samples that is 36 + 16000 = 16036.
    u32(out, 36 + bytes);
    out.write("WAVEfmt ", 8);
    u32(out, 16);
    u16(out, 1);
    u16(out, 1);
    u32(out, rate);
    // Bytes per second: 8000 samples of two bytes each, for one channel.
    u32(out, rate * 2);
    u16(out, 2);
    u16(out, 16);
    out.write("data", 4);
    u32(out, bytes);
    out.write(reinterpret_cast<const char*>(samples.data()), bytes);
}

} // namespace

TEST(AudioEngine, AnOldEffectIdDoesNotStopTheSoundPlayingOnItsChannelNow)
{
    test::TempDir dir;
    FileUtils* files = FileUtils::getInstance();
    // The file lookup is shared with other tests, so the old directory is remembered and restored
    // at the end.
    std::string previous = files->getResourceDirectory();
    files->setResourceDirectory(dir.path());
    writeTone(dir.path() + "puck.wav");
    writeTone(dir.path() + "whistle.wav");

    AudioEngine* audio = AudioEngine::getInstance();
    ASSERT_TRUE(audio->hasDevice());
    unsigned puck = audio->playEffect("puck.wav");
    ASSERT_NE(puck, 0u);
    audio->stopEffect(puck);
    // The whistle can take the channel the puck sound has just freed, and it loops so that it
    // cannot run out during the checks.
    unsigned whistle = audio->playEffect("whistle.wav", true);
    ASSERT_NE(whistle, 0u);
    EXPECT_NE(whistle, puck);
    // With -1 SDL_mixer counts the playing channels over all channels, so 1 means the whistle
    // alone.
    EXPECT_EQ(Mix_Playing(-1), 1);
    // The puck's id is out of date now. If an id were only a channel number, this call could
    // silence the whistle.
    audio->stopEffect(puck);
    EXPECT_EQ(Mix_Playing(-1), 1) << "stopping the finished puck sound stopped the whistle";
    audio->stopEffect(whistle);
    EXPECT_EQ(Mix_Playing(-1), 0);
    AudioEngine::end();
    files->setResourceDirectory(previous);
}
