#pragma once

#include <future>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace stage {

class AudioDevice;

/// Background music and sound effects over SDL2_mixer. When no audio device can be opened
/// every call still works and plays nothing (tag "AudioEngine" says so once).
/// File names are looked up in the resource folder.
class AudioEngine {
public:
    /// When the engine made next opens its device: at once (the default), on a helper thread so
    /// that a missing or slow sound card keeps nobody waiting (a window; sounds asked for meanwhile
    /// are silent, the music starts once the device is there), or never (headless runs: every
    /// call is still journaled and plays nothing).
    enum class DeviceOpening { kAtOnce, kInBackground, kNever };
    static void setDeviceOpening(DeviceOpening opening);

    static AudioEngine* getInstance();
    /// Stops everything, frees all sounds and closes the device.
    static void end();

    void preloadBackgroundMusic(const std::string& file);
    void playBackgroundMusic(const std::string& file, bool loop);
    /// Stops the music; with `releaseData` its data are freed as well.
    void stopBackgroundMusic(bool releaseData = false);
    void pauseBackgroundMusic();
    void resumeBackgroundMusic();
    bool isBackgroundMusicPlaying() const;
    void setBackgroundMusicVolume(float volume);
    float getBackgroundMusicVolume() const { return mMusicVolume; }
    /// A factor (0 to 1) over the music's volume, for lowering it under a loud effect and
    /// bringing it back; 1 leaves the volume as set. Journalled with two decimals.
    void setBackgroundMusicDuck(float factor);
    float getBackgroundMusicDuck() const { return mMusicDuck; }

    void preloadEffect(const std::string& file);
    /// Plays an effect once (or looped); returns an id for stopEffect, 0 when nothing plays.
    unsigned playEffect(const std::string& file, bool loop = false);
    void stopEffect(unsigned id);
    void unloadEffect(const std::string& file);
    /// From 0 to 1.
    void setEffectsVolume(float volume);
    float getEffectsVolume() const { return mEffectsVolume; }

    /// True when a real device is open (false with the silent fallback).
    bool hasDevice() const;

    /// What was asked of the engine, one line per call ("playEffect tp.mp3", "pauseBackgroundMusic",
    /// ...), recorded while the journal is on; for tests.
    void setJournalEnabled(bool enabled);
    const std::vector<std::string>& getJournal() const { return mJournal; }
    void clearJournal() { mJournal.clear(); }

private:
    AudioEngine();
    ~AudioEngine();
    void note(const std::string& line);
    /// The open device, taking it over from the helper thread once that has opened it (and
    /// starting the music the game asked for meanwhile); null while there is none.
    AudioDevice* device();
    /// The mixer's music volume: the volume set times the duck.
    void applyMusicVolume();

    // What the game asked for; the answer of isBackgroundMusicPlaying() without a device.
    enum class MusicState { kStopped, kPlaying, kPaused };

    std::unique_ptr<AudioDevice> mDevice;
    std::future<AudioDevice*> mOpening;
    MusicState mMusicState = MusicState::kStopped;
    std::string mMusicFile;
    bool mMusicLoop = false;
    float mMusicVolume = 1;
    float mMusicDuck = 1;
    float mEffectsVolume = 1;
    // The id of the effect last started on each mixer channel (0: none).
    std::vector<unsigned> mChannelEffects;
    unsigned mLastEffectId = 0;
    bool mJournalEnabled = false;
    std::vector<std::string> mJournal;
};

} // namespace stage
