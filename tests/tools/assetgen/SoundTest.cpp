// The sounds are real 44.1 kHz MP3 files that decode to audible sound of a sensible length,
// and the menu music is a seamless loop of at least a minute.

#include "tests/tools/assetgen/AssetFolder.h"
#include "tools/assetgen/sound/Effects.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>

using namespace assets::test;

namespace {

const char* const kEffects[] = {"goalCut.mp3", "period end horn.mp3", "puck hits keeper.mp3",
    "puck to metal Nice.mp3", "puck v steklo bort.mp3", "stick hits the puck.mp3", "tp.mp3",
    "udar po shaibe 1.mp3", "whistle.mp3", "winner.mp3", "horn.mp3", "hint.mp3", "denied.mp3", "stick.mp3",
    "coins.mp3", "equipment.mp3", "robot.mp3", "medal.mp3", "fireworks.mp3"};

struct FrameHeader {
    bool found = false;
    int sampleRate = 0;
    bool mono = false;
};

// The first MPEG-1 layer III frame header of the file (after an ID3 tag, if any).
FrameHeader firstFrame(const std::string& data)
{
    std::size_t at = 0;
    if (data.compare(0, 3, "ID3") == 0 && data.size() > 10) {
        at = 10 + ((data[6] & 0x7f) << 21 | (data[7] & 0x7f) << 14 | (data[8] & 0x7f) << 7 | (data[9] & 0x7f));
    }
    for (; at + 4 <= data.size(); ++at) {
        auto b = [&](std::size_t i) { return static_cast<unsigned char>(data[at + i]); };
        if (b(0) == 0xff && (b(1) & 0xfe) == 0xfa) {
            static const int rates[] = {44100, 48000, 32000, 0};
            return {true, rates[(b(2) >> 2) & 3], (b(3) >> 6) == 3};
        }
    }
    return {};
}

class Decoder : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 0);
        sOpen = SDL_Init(SDL_INIT_AUDIO) == 0 && Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) == 0;
    }
    static void TearDownTestSuite()
    {
        if (sOpen) {
            Mix_CloseAudio();
        }
        SDL_Quit();
    }

    struct Decoded {
        std::vector<std::int16_t> left; // the first channel of the mixer's stereo output
        double seconds = 0;
    };

    static Decoded decode(const std::string& file)
    {
        Decoded result;
        Mix_Chunk* chunk = Mix_LoadWAV((assetDir() / file).c_str());
        if (!chunk) {
            return result;
        }
        const auto* samples = reinterpret_cast<const std::int16_t*>(chunk->abuf);
        std::size_t frames = chunk->alen / 4;
        for (std::size_t i = 0; i < frames; ++i) {
            result.left.push_back(samples[2 * i]);
        }
        result.seconds = static_cast<double>(frames) / 44100;
        Mix_FreeChunk(chunk);
        return result;
    }

    static inline bool sOpen = false;
};

} // namespace

TEST(Sound, FilesAreMp3At44kHzMonoForEffectsStereoForMusic)
{
    for (const char* file : kEffects) {
        FrameHeader header = firstFrame(readFile(assetDir() / file));
        ASSERT_TRUE(header.found) << file;
        EXPECT_EQ(header.sampleRate, 44100) << file;
        EXPECT_TRUE(header.mono) << file;
    }
    FrameHeader music = firstFrame(readFile(assetDir() / "ost.mp3"));
    ASSERT_TRUE(music.found);
    EXPECT_EQ(music.sampleRate, 44100);
    EXPECT_FALSE(music.mono);
}

TEST_F(Decoder, EffectsDecodeToAudibleShortSounds)
{
    ASSERT_TRUE(sOpen) << Mix_GetError();
    for (const char* file : kEffects) {
        SCOPED_TRACE(file);
        Decoded sound = decode(file);
        ASSERT_FALSE(sound.left.empty()) << Mix_GetError();
        EXPECT_GT(sound.seconds, 0.03);
        EXPECT_LT(sound.seconds, 5.0);
        int peak = 0;
        for (std::int16_t s : sound.left) {
            peak = std::max(peak, std::abs(static_cast<int>(s)));
        }
        // Loud enough to hear, with headroom left so nothing clips.
        EXPECT_GT(peak, 8000);
        EXPECT_LT(peak, 32700);
        // Ends in silence: a sound cut while it still rings clicks.
        EXPECT_LT(std::abs(sound.left.back()), 300);
    }
}

TEST_F(Decoder, EachEffectPlaysAtItsLoudnessAndTheGoalIsTheLoudest)
{
    ASSERT_TRUE(sOpen) << Mix_GetError();
    std::map<std::string, double> measured;
    for (const assetgen::EffectRecipe& recipe : assetgen::effectRecipes()) {
        Decoded sound = decode(recipe.file);
        ASSERT_FALSE(sound.left.empty()) << recipe.file;
        std::vector<float> samples;
        for (std::int16_t s : sound.left) {
            samples.push_back(s / 32768.0f);
        }
        double level = assetgen::synth::loudness(samples.data(), samples.size());
        measured[recipe.file] = level;
        // The encoder and the limiter move the level a little; more than that is a wrong mix.
        EXPECT_NEAR(level, recipe.loudness, 1.5) << recipe.file;
    }
    // Nothing in the game is louder than a goal and the period's horn.
    for (const auto& [file, level] : measured) {
        if (file != "goalCut.mp3" && file != "period end horn.mp3") {
            EXPECT_LT(level, measured["goalCut.mp3"] - 1) << file;
            EXPECT_LT(level, measured["period end horn.mp3"] - 1) << file;
        }
    }
}

TEST_F(Decoder, TheMusicPlaysUnderEveryEffect)
{
    ASSERT_TRUE(sOpen) << Mix_GetError();
    // The mean level of the whole file, as a level meter reads it.
    auto meanLevel = [](const std::vector<std::int16_t>& samples) {
        double energy = 0;
        for (std::int16_t s : samples) {
            energy += (s / 32768.0) * (s / 32768.0);
        }
        return samples.empty() ? -120.0 : 10 * std::log10(energy / samples.size());
    };
    Decoded music = decode("ost.mp3");
    ASSERT_FALSE(music.left.empty()) << Mix_GetError();
    const double musicLevel = meanLevel(music.left);
    EXPECT_NEAR(musicLevel, -26, 1.5);
    for (const char* effect : kEffects) {
        Decoded sound = decode(effect);
        ASSERT_FALSE(sound.left.empty()) << effect;
        // Even the quietest effect, counted with its fading tail, stands over the music.
        EXPECT_GT(meanLevel(sound.left), musicLevel + 0.5) << effect;
    }
}

TEST_F(Decoder, TheShotCracksAtOnceAndThePostRingsOut)
{
    ASSERT_TRUE(sOpen) << Mix_GetError();
    auto peakOf = [](const std::vector<std::int16_t>& samples, std::size_t from, std::size_t to) {
        int peak = 0;
        for (std::size_t i = from; i < std::min(to, samples.size()); ++i) {
            peak = std::max(peak, std::abs(static_cast<int>(samples[i])));
        }
        return peak;
    };
    // The loudest moment of a shot lies in its first 20 ms: a tap is heard as it is made.
    Decoded shot = decode("udar po shaibe 1.mp3");
    ASSERT_FALSE(shot.left.empty());
    const int shotPeak = peakOf(shot.left, 0, shot.left.size());
    EXPECT_GE(peakOf(shot.left, 0, 882), shotPeak * 9 / 10);
    // The ring of the post has died away to a whisper before the fade-out at the end.
    Decoded post = decode("puck to metal Nice.mp3");
    ASSERT_FALSE(post.left.empty());
    const std::size_t n = post.left.size();
    const std::size_t beforeFade = n - std::min<std::size_t>(n, 44100 * 6 / 100);
    EXPECT_LT(peakOf(post.left, beforeFade - 2205, beforeFade), peakOf(post.left, 0, n) / 30);
}

TEST_F(Decoder, MusicIsASeamlessLoopOfAtLeastAMinute)
{
    ASSERT_TRUE(sOpen) << Mix_GetError();
    Decoded music = decode("ost.mp3");
    ASSERT_FALSE(music.left.empty()) << Mix_GetError();
    EXPECT_GE(music.seconds, 60.0);
    EXPECT_LT(music.seconds, 180.0);

    // No gap of silence at either end (encoder delay and padding are trimmed) ...
    auto loud = [](const std::int16_t* from, const std::int16_t* to) {
        return std::any_of(from, to, [](std::int16_t s) { return std::abs(static_cast<int>(s)) > 500; });
    };
    const std::size_t edge = 441; // 10 ms
    EXPECT_TRUE(loud(music.left.data(), music.left.data() + edge));
    EXPECT_TRUE(loud(music.left.data() + music.left.size() - edge, music.left.data() + music.left.size()));

    // ... and the step from the last sample to the first is an ordinary one, not a click.
    std::vector<int> steps;
    for (std::size_t i = 1; i < music.left.size(); ++i) {
        steps.push_back(std::abs(music.left[i] - music.left[i - 1]));
    }
    std::nth_element(steps.begin(), steps.begin() + steps.size() * 99 / 100, steps.end());
    int usual = steps[steps.size() * 99 / 100];
    int seam = std::abs(music.left.front() - music.left.back());
    EXPECT_LE(seam, usual) << "the loop jumps by " << seam << " where 99 % of steps are at most " << usual;
}
