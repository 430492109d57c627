#pragma once

#include <map>
#include <string>

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace stage {

/// The open SDL2_mixer device with the sounds loaded on it. Only AudioEngine uses it.
class AudioDevice {
public:
    /// Null when SDL's audio or the mixer cannot be opened.
    static AudioDevice* open();
    ~AudioDevice();

    /// Loaded on first use and kept until unloaded; null (logged once per file) when missing.
    Mix_Music* music(const std::string& file);
    void releaseMusic();
    Mix_Chunk* effect(const std::string& file);
    void unloadEffect(const std::string& file);

private:
    AudioDevice() = default;

    std::string mMusicFile;
    Mix_Music* mMusic = nullptr;
    std::map<std::string, Mix_Chunk*> mEffects;
};

} // namespace stage
