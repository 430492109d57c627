// What text costs while a panel pops in: the pause menu's statistics panel holds 22 labels and
// grows from 0 to its size in 0.25 s with a back-out ease whenever it opens. One frame of the
// headless backend at 1200 × 800 with the panel standing still, and one with the panel popping
// in over and over (a new pop every 15 frames). The "pop_over_still" counter is the ratio.
#include "stage/action/Actions.h"
#include "stage/render/SoftwareRasterizer.h"
#include "stage/core/Director.h"
#include "stage/scene/Label.h"
#include "stage/scene/Scene.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

using namespace stage;

namespace {

constexpr int kWidth = 1200;
constexpr int kHeight = 800;
constexpr int kLabels = 22;
constexpr float kPanelScale = 1.6f;
constexpr int kFramesPerPop = 15;

constexpr int kRows = kLabels / 2;
const char* const kNames[kRows] = {"STATISTICS", "FIN", "SWE", "Shots", "Shots on goal", "Goals",
                                   "Saves", "Save percentage", "Sounds", "Controls", "Overtime"};

// A panel node of 440 × 300 points with rows of a name and a value, as the pause menu lays them.
Node* buildPanel()
{
    Node* panel = Node::create();
    panel->setContentSize(Size(440, 300));
    panel->setAnchorPoint(Vec2(0.5f, 0.5f));
    panel->setPosition(kWidth / 2.0f, kHeight / 2.0f);
    for (int row = 0; row < kRows; ++row) {
        float y = 285.0f - float(row) * 27;
        Label* name = Label::create(kNames[row], row % 3 == 0 ? "Helvetica-Bold" : "Helvetica", 40);
        name->setScale(0.6f);
        name->setPosition(130, y);
        panel->addChild(name);
        Label* value = Label::create(std::to_string(row * 7 % 31), "Helvetica", 40);
        value->setScale(0.8f);
        value->setPosition(350, y);
        panel->addChild(value);
    }
    return panel;
}

double gStillSeconds = 0;
double gPopSeconds = 0;

void report(benchmark::State& state, double seconds, double rasters)
{
    state.counters["frame_ms"] = seconds * 1000;
    state.counters["rasters_per_frame"] = rasters;
    if (gStillSeconds > 0 && gPopSeconds > 0) {
        state.counters["pop_over_still"] = gPopSeconds / gStillSeconds;
    }
}

/// Runs one frame per iteration; `everyFrame` is called before each with the frame's number.
/// Gives the seconds per frame and counts in `rasters` the label pictures drawn per frame.
template <class Function>
double framesOfPanel(benchmark::State& state, Function everyFrame, double& rasters)
{
    SoftwareRasterizer backend(kWidth, kHeight);
    Director* director = Director::getInstance();
    director->reset();
    director->setBackend(&backend);
    Scene* scene = Scene::create();
    Node* panel = buildPanel();
    panel->setScale(kPanelScale);
    scene->addChild(panel);
    director->runWithScene(scene);
    director->mainLoop(1.0f / 60);
    int frame = 0;
    long pictures = 0;
    std::vector<float> rasterScales(kLabels);
    double timed = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        everyFrame(panel, frame++);
        director->mainLoop(1.0f / 60);
        timed += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        // Counted outside the timed part: a picture at another scale means the label was rasterised.
        for (int i = 0; i < kLabels; ++i) {
            float scale = static_cast<Label*>(panel->getChildren()[i])->getRasterScale();
            pictures += scale != rasterScales[i];
            rasterScales[i] = scale;
        }
    }
    double seconds = timed / double(state.iterations());
    rasters = double(pictures) / double(state.iterations());
    director->reset();
    return seconds;
}

void BM_PanelStandingStill(benchmark::State& state)
{
    double rasters = 0;
    gStillSeconds = framesOfPanel(state, [](Node*, int) {}, rasters);
    report(state, gStillSeconds, rasters);
}

void BM_PanelPoppingIn(benchmark::State& state)
{
    double rasters = 0;
    gPopSeconds = framesOfPanel(
        state,
        [](Node* panel, int frame) {
            if (frame % kFramesPerPop == 0) {
                panel->stopAllActions();
                panel->setScale(0);
                panel->runAction(EaseBackOut::create(ScaleTo::create(0.25f, kPanelScale)));
            }
        },
        rasters);
    report(state, gPopSeconds, rasters);
}

} // namespace

BENCHMARK(BM_PanelStandingStill)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PanelPoppingIn)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
