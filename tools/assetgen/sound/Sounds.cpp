/*
 * Queues closures that render a sound, encode it and hand the bytes to the output folder.
 * Synthesis happens when a task runs, and an encoding failure is logged and noted on the folder
 * instead of stopping the other tasks.
 */
#include "tools/assetgen/sound/Sounds.h"

#include "tools/assetgen/sound/Effects.h"
#include "tools/assetgen/sound/Mp3Encoder.h"
#include "tools/assetgen/sound/Music.h"

#include "stage/base/Log.h"

namespace assetgen {

namespace {

void writeMp3(OutputFolder& out, const char* file, const synth::Samples& left, const synth::Samples* right,
    int kbps)
{
    std::vector<unsigned char> mp3 = encodeMp3(left, right, kbps);
    if (mp3.empty()) {
        stage::logInfo("assetgen", "cannot encode %s", file);
        out.noteFailure();
        return;
    }
    out.writeBytes(file, mp3.data(), mp3.size());
}

} // namespace

void addSoundTasks(OutputFolder& out, std::vector<std::function<void()>>& tasks)
{
    tasks.push_back([&out] {
        StereoSamples music = renderMusicLoop();
        writeMp3(out, "ost.mp3", music.left, &music.right, 160);
    });
    for (const EffectRecipe& recipe : effectRecipes()) {
        // The recipe is captured by reference, so the vector behind effectRecipes() must stay
        // alive and unchanged until the task has run.
        tasks.push_back([&out, &recipe] {
            synth::Samples samples = recipe.make();
            synth::levelTo(samples, recipe.loudness);
            writeMp3(out, recipe.file, samples, nullptr, 96);
        });
    }
}

} // namespace assetgen
