/*
 * Plays music and effects through one shared engine that keeps its own record of the music asked
 * for, so that it answers with or without a device. Music requests update that record first and
 * then call device(), which may at that moment take over a device opened on the helper thread and
 * start the recorded music. Effects are not recorded for later: one requested while there is no
 * device is not played afterwards.
 */
#include "stage/audio/AudioEngine.h"

#include "stage/audio/AudioDevice.h"
#include "stage/io/FileUtils.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <chrono>
#include <cmath>

namespace stage {

namespace {
AudioEngine* sInstance = nullptr;
AudioEngine::DeviceOpening sDeviceOpening = AudioEngine::DeviceOpening::kAtOnce;

// From 0 to 1; NaN (clamp lets it through) is silence.
float clampedVolume(float volume)
{
    return std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
}

int mixerVolume(float volume)
{
    // The result runs from 0 to MIX_MAX_VOLUME (128); 0.4 gives 51.2, which rounds to 51.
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

void AudioEngine::setDeviceOpening(DeviceOpening opening)
{
    // Read by the constructor only, so an engine that already exists keeps the way it was opened.
    sDeviceOpening = opening;
}

AudioEngine::AudioEngine()
{
    switch (sDeviceOpening) {
    case DeviceOpening::kAtOnce:
        mDevice.reset(AudioDevice::open());
        break;
    case DeviceOpening::kInBackground:
        mOpening = std::async(std::launch::async, AudioDevice::open);
        break;
    case DeviceOpening::kNever:
        break;
    }
}

AudioEngine::~AudioEngine()
{
    // get() waits for the helper thread to finish, and a device that was opened but not yet taken
    // over is deleted here. One already taken over is closed by mDevice.
    if (mOpening.valid()) {
        delete mOpening.get();
    }
}

AudioDevice* AudioEngine::device()
{
    // Waiting zero seconds only asks whether the helper thread is done, so the caller is not held
    // up.
    if (!mOpening.valid() || mOpening.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
        return mDevice.get();
    }
    // get() leaves mOpening invalid. The takeover thus happens once, and applyMusicVolume() below
    // can call device() again without ending up here.
    mDevice.reset(mOpening.get());
    if (mDevice && mMusicState != MusicState::kStopped) {
        if (Mix_Music* music = mDevice->music(mMusicFile)) {
            applyMusicVolume();
            Mix_PlayMusic(music, mMusicLoop ? -1 : 1);
            if (mMusicState == MusicState::kPaused) {
                Mix_PauseMusic();
            }
        }
    }
    return mDevice.get();
}

bool AudioEngine::hasDevice() const
{
    // Does not look at mOpening, so a device opened in the background counts only after another
    // call has taken it over through device().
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
    if (device()) {
        device()->music(file);
    }
}

void AudioEngine::playBackgroundMusic(const std::string& file, bool loop)
{
    note("playBackgroundMusic " + file + (loop ? " loop" : ""));
    // Stored before device() is called, because a takeover there starts music from these three
    // fields and would otherwise begin with the previous request.
    mMusicState = MusicState::kPlaying;
    mMusicFile = file;
    mMusicLoop = loop;
    if (!device()) {
        // Silent, but a track that does not exist must not count as playing either.
        if (FileUtils::getInstance()->fullPathForFilename(file).empty()) {
            mMusicState = MusicState::kStopped;
        }
        return;
    }
    if (Mix_Music* music = device()->music(file)) {
        applyMusicVolume();
        // Mix_PlayMusic counts plays, so 1 is once; Mix_PlayChannel in playEffect() counts
        // repeats, so once is 0 there. In both, -1 loops without end.
        Mix_PlayMusic(music, loop ? -1 : 1);
    } else {
        mMusicState = MusicState::kStopped;
    }
}

void AudioEngine::stopBackgroundMusic(bool releaseData)
{
    note(std::string("stopBackgroundMusic") + (releaseData ? " release" : ""));
    // Set before device() is called, so that a takeover in this call does not start the music
    // being stopped.
    mMusicState = MusicState::kStopped;
    if (!device()) {
        return;
    }
    Mix_HaltMusic();
    if (releaseData) {
        device()->releaseMusic();
    }
}

void AudioEngine::pauseBackgroundMusic()
{
    note("pauseBackgroundMusic");
    // Only playing music can become paused; a pause while stopped must not let a later resume
    // count as playing.
    if (mMusicState == MusicState::kPlaying) {
        mMusicState = MusicState::kPaused;
    }
    if (device()) {
        Mix_PauseMusic();
    }
}

void AudioEngine::resumeBackgroundMusic()
{
    note("resumeBackgroundMusic");
    if (mMusicState == MusicState::kPaused) {
        mMusicState = MusicState::kPlaying;
    }
    if (device()) {
        Mix_ResumeMusic();
    }
}

bool AudioEngine::isBackgroundMusicPlaying() const
{
    if (mDevice) {
        // Mix_PlayingMusic() stays true while the music is paused, so both are asked.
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
    // std::to_string writes six decimals and the cut keeps two without rounding: 0.999 is noted as
    // 0.99.
    note("setBackgroundMusicDuck " + std::to_string(mMusicDuck).substr(0, 4));
    applyMusicVolume();
}

void AudioEngine::applyMusicVolume()
{
    if (device()) {
        Mix_VolumeMusic(mixerVolume(mMusicVolume * mMusicDuck));
    }
}

void AudioEngine::preloadEffect(const std::string& file)
{
    note("preloadEffect " + file);
    if (device()) {
        device()->effect(file);
    }
}

unsigned AudioEngine::playEffect(const std::string& file, bool loop)
{
    note("playEffect " + file + (loop ? " loop" : ""));
    if (!device()) {
        return 0;
    }
    Mix_Chunk* chunk = device()->effect(file);
    if (!chunk) {
        return 0;
    }
    // The volume belongs to the chunk, so it is set again at each start; a changed effects volume
    // reaches a sound the next time it is played.
    Mix_VolumeChunk(chunk, mixerVolume(mEffectsVolume));
    int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0) {
        return 0;
    }
    // Ids are not channel numbers: a channel is reused once its sound ends, and an old id must
    // not stop the sound that plays there now.
    if (++mLastEffectId == 0) {
        // Zero means that nothing plays, so the counter skips it when it wraps round.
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
    // Zero also marks an empty slot in mChannelEffects, so searching for it would halt an
    // unrelated channel.
    if (!device() || id == 0) {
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
    if (device()) {
        device()->unloadEffect(file);
    }
}

void AudioEngine::setEffectsVolume(float volume)
{
    mEffectsVolume = clampedVolume(volume);
    note("setEffectsVolume " + std::to_string(mEffectsVolume).substr(0, 4));
}

} // namespace stage
