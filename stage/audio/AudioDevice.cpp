/*
 * Opens SDL's audio and the mixer, and holds what is loaded on them: one music track at a time and
 * a map of effects by file name. Objects come from open(), and the destructor undoes its steps in
 * reverse. A file name is resolved when its sound is first loaded; later requests for the same
 * name are answered from memory.
 */
#include "stage/audio/AudioDevice.h"

#if STAGE_HAVE_ALSA
#include <alsa/asoundlib.h>
#endif

#include "stage/base/Log.h"
#include "stage/io/FileUtils.h"

#include <SDL.h>
#include <SDL_mixer.h>

namespace stage {

namespace {
const char* kTag = "AudioEngine";

std::string resolve(const std::string& file)
{
    std::string path = FileUtils::getInstance()->fullPathForFilename(file);
    if (path.empty()) {
        logInfo(kTag, "sound \"%s\" not found", file.c_str());
    }
    return path;
}
#if STAGE_HAVE_ALSA
void quietAlsa(const char*, int, const char*, int, const char*, ...) {}
#endif

} // namespace

AudioDevice* AudioDevice::open()
{
#if STAGE_HAVE_ALSA
    // Without a sound card ALSA writes a dozen lines of its own while SDL looks for a device;
    // the one line below says what matters.
    snd_lib_error_set_handler(quietAlsa);
#endif
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        logInfo(kTag, "no audio (%s); sounds are silent", SDL_GetError());
        return nullptr;
    }
    Mix_Init(MIX_INIT_MP3);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        logInfo(kTag, "no audio device (%s); sounds are silent", Mix_GetError());
        // Undoes SDL_InitSubSystem here, because no object exists yet whose destructor would do
        // it.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_AllocateChannels(16);
    return new AudioDevice();
}

AudioDevice::~AudioDevice()
{
    // Channels and music stop before their data are freed, so the mixer does not read a freed
    // chunk; the device closes after that.
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    releaseMusic();
    for (auto& [file, chunk] : mEffects) {
        Mix_FreeChunk(chunk);
    }
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// Asking for another name halts and frees the current track first, even if the new one then fails
// to load. mMusicFile is set only on success, so a failed name is looked up again next time.
Mix_Music* AudioDevice::music(const std::string& file)
{
    if (mMusic && mMusicFile == file) {
        return mMusic;
    }
    releaseMusic();
    std::string path = resolve(file);
    if (path.empty()) {
        return nullptr;
    }
    mMusic = Mix_LoadMUS(path.c_str());
    if (!mMusic) {
        logInfo(kTag, "cannot load music \"%s\": %s", file.c_str(), Mix_GetError());
        return nullptr;
    }
    mMusicFile = file;
    return mMusic;
}

void AudioDevice::releaseMusic()
{
    if (mMusic) {
        Mix_HaltMusic();
        Mix_FreeMusic(mMusic);
    }
    mMusic = nullptr;
    mMusicFile.clear();
}

Mix_Chunk* AudioDevice::effect(const std::string& file)
{
    auto it = mEffects.find(file);
    if (it != mEffects.end()) {
        return it->second;
    }
    std::string path = resolve(file);
    Mix_Chunk* chunk = path.empty() ? nullptr : Mix_LoadWAV(path.c_str());
    if (!path.empty() && !chunk) {
        logInfo(kTag, "cannot load effect \"%s\": %s", file.c_str(), Mix_GetError());
    }
    // A failed load is remembered as null so the log says it once.
    mEffects[file] = chunk;
    return chunk;
}

void AudioDevice::unloadEffect(const std::string& file)
{
    auto it = mEffects.find(file);
    if (it == mEffects.end()) {
        return;
    }
    if (it->second) {
        // Mix_AllocateChannels(-1) changes nothing and returns the channel count. A channel still
        // set to this chunk is halted before the chunk is freed.
        for (int channel = 0; channel < Mix_AllocateChannels(-1); ++channel) {
            if (Mix_GetChunk(channel) == it->second) {
                Mix_HaltChannel(channel);
            }
        }
        Mix_FreeChunk(it->second);
    }
    mEffects.erase(it);
}

} // namespace stage
