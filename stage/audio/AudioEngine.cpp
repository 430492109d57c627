#include "stage/audio/AudioEngine.h"

#include "stage/audio/AudioDevice.h"
#include "stage/io/FileUtils.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

namespace stage {

namespace {
AudioEngine* sInstance = nullptr;

// From 0 to 1; NaN (clamp lets it through) is silence.
float clampedVolume(float volume)
{
    return std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
}

int mixerVolume(float volume)
{
    return static_cast<int>(std::lround(clampedVolume(volume) * MIX_MAX_VOLUME));
}
} // namespace

AudioEngine* AudioEngine::getInstance()
{
    if (!sInstance) {
        sInstance = new AudioEngine();
    }
    return sInstance;
}

void AudioEngine::end()
{
    delete sInstance;
    sInstance = nullptr;
}

AudioEngine::AudioEngine() : mDevice(AudioDevice::open()) {}

AudioEngine::~AudioEngine() = default;

bool AudioEngine::hasDevice() const
{
    return mDevice != nullptr;
}

void AudioEngine::note(const std::string& line)
{
    if (mJournalEnabled) {
        mJournal.push_back(line);
    }
}

void AudioEngine::setJournalEnabled(bool enabled)
{
    mJournalEnabled = enabled;
}

void AudioEngine::preloadBackgroundMusic(const std::string& file)
{
    note("preloadBackgroundMusic " + file);
    if (mDevice) {
        mDevice->music(file);
    }
}

void AudioEngine::playBackgroundMusic(const std::string& file, bool loop)
{
    note("playBackgroundMusic " + file + (loop ? " loop" : ""));
    mMusicState = MusicState::kPlaying;
    if (!mDevice) {
        // Silent, but a track that does not exist must not count as playing either.
        if (FileUtils::getInstance()->fullPathForFilename(file).empty()) {
            mMusicState = MusicState::kStopped;
        }
        return;
    }
    if (Mix_Music* music = mDevice->music(file)) {
        applyMusicVolume();
        Mix_PlayMusic(music, loop ? -1 : 1);
    } else {
        mMusicState = MusicState::kStopped;
    }
}

void AudioEngine::stopBackgroundMusic(bool releaseData)
{
    note(std::string("stopBackgroundMusic") + (releaseData ? " release" : ""));
    mMusicState = MusicState::kStopped;
    if (!mDevice) {
        return;
    }
    Mix_HaltMusic();
    if (releaseData) {
        mDevice->releaseMusic();
    }
}

void AudioEngine::pauseBackgroundMusic()
{
    note("pauseBackgroundMusic");
    if (mMusicState == MusicState::kPlaying) {
        mMusicState = MusicState::kPaused;
    }
    if (mDevice) {
        Mix_PauseMusic();
    }
}

void AudioEngine::resumeBackgroundMusic()
{
    note("resumeBackgroundMusic");
    if (mMusicState == MusicState::kPaused) {
        mMusicState = MusicState::kPlaying;
    }
    if (mDevice) {
        Mix_ResumeMusic();
    }
}

bool AudioEngine::isBackgroundMusicPlaying() const
{
    if (mDevice) {
        return Mix_PlayingMusic() && !Mix_PausedMusic();
    }
    return mMusicState == MusicState::kPlaying;
}

void AudioEngine::setBackgroundMusicVolume(float volume)
{
    mMusicVolume = clampedVolume(volume);
    applyMusicVolume();
}

void AudioEngine::setBackgroundMusicDuck(float factor)
{
    mMusicDuck = clampedVolume(factor);
    note("setBackgroundMusicDuck " + std::to_string(mMusicDuck).substr(0, 4));
    applyMusicVolume();
}

void AudioEngine::applyMusicVolume()
{
    if (mDevice) {
        Mix_VolumeMusic(mixerVolume(mMusicVolume * mMusicDuck));
    }
}

void AudioEngine::preloadEffect(const std::string& file)
{
    note("preloadEffect " + file);
    if (mDevice) {
        mDevice->effect(file);
    }
}

unsigned AudioEngine::playEffect(const std::string& file, bool loop)
{
    note("playEffect " + file + (loop ? " loop" : ""));
    if (!mDevice) {
        return 0;
    }
    Mix_Chunk* chunk = mDevice->effect(file);
    if (!chunk) {
        return 0;
    }
    Mix_VolumeChunk(chunk, mixerVolume(mEffectsVolume));
    int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0) {
        return 0;
    }
    // Ids are not channel numbers: a channel is reused once its sound ends, and an old id must
    // not stop the sound that plays there now.
    if (++mLastEffectId == 0) {
        ++mLastEffectId;
    }
    if (static_cast<std::size_t>(channel) >= mChannelEffects.size()) {
        mChannelEffects.resize(static_cast<std::size_t>(channel) + 1, 0);
    }
    mChannelEffects[static_cast<std::size_t>(channel)] = mLastEffectId;
    return mLastEffectId;
}

void AudioEngine::stopEffect(unsigned id)
{
    if (!mDevice || id == 0) {
        return;
    }
    auto found = std::find(mChannelEffects.begin(), mChannelEffects.end(), id);
    if (found != mChannelEffects.end()) {
        *found = 0;
        Mix_HaltChannel(static_cast<int>(found - mChannelEffects.begin()));
    }
}

void AudioEngine::unloadEffect(const std::string& file)
{
    note("unloadEffect " + file);
    if (mDevice) {
        mDevice->unloadEffect(file);
    }
}

void AudioEngine::setEffectsVolume(float volume)
{
    mEffectsVolume = clampedVolume(volume);
    note("setEffectsVolume " + std::to_string(mEffectsVolume).substr(0, 4));
}

} // namespace stage
