// What a frame of the match costs at 1200 × 800 in the headless backend: the update alone (clock,
// duels, actions, the physics world), the update with drawing, and beside them the frame of a
// scene that draws only the match's ice. Passes and shots run throughout: the clock is held in
// the first half of the period, so the sides never change. The "ratio" counter is the match
// frame over the ice frame.
#include "core/GameEngine.h"
#include "core/Preferences.h"
#include "match/BaseGame.h"
#include "core/text/Localizer.h"
#include "bench/BenchAssets.h"
#include "stage/render/SoftwareRasterizer.h"
#include "stage/render/TextureCache.h"
#include "stage/core/Director.h"
#include "stage/io/FileUtils.h"
#include "stage/scene/Scene.h"
#include "stage/scene/Sprite.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

using namespace stage;

namespace {

constexpr int kWidth = 1200;
constexpr int kHeight = 800;
constexpr float kFrame = 1.0f / 60;
constexpr int kSettleFrames = 240;

double gMatchFrameSeconds = 0;
double gIceFrameSeconds = 0;

void startDirector(SoftwareRasterizer& backend)
{
    FileUtils::getInstance()->setResourceDirectory(bench::assetFolder());
    // As the application sets it: pictures at the scale the screens draw them.
    TextureCache::setDrawScale(std::min(kWidth / 720.0f, kHeight / 480.0f));
    Director* director = Director::getInstance();
    director->reset();
    director->setBackend(&backend);
}

// A match of CAN against FIN in its first period, settled past its equipment check.
void startMatch(SoftwareRasterizer& backend)
{
    startDirector(backend);
    Preferences& prefs = *Preferences::sharedPreferences();
    prefs.resetToInitialValues();
    prefs.team1 = 0;
    prefs.team2 = 2;
    prefs.champRound = 1;
    prefs.periodNum = 1;
    prefs.periodTimer = 1200;
    GameEngine::getInstance();
    Localizer::instance()->setup();
    Director::getInstance()->runWithScene(BaseGame::scene());
    for (int i = 0; i < kSettleFrames; ++i) {
        Director::getInstance()->mainLoop(kFrame);
    }
}

// Keeps the clock away from 10:00.
void holdClock()
{
    Preferences& prefs = *Preferences::sharedPreferences();
    if (prefs.periodTimer < 700) {
        prefs.periodTimer = 1100;
    }
}

// `everyFrame` runs before each frame.
template <typename EveryFrame>
double timeFrames(benchmark::State& state, bool drawing, EveryFrame everyFrame)
{
    Director* director = Director::getInstance();
    director->setDrawingEnabled(drawing);
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        everyFrame();
        director->mainLoop(kFrame);
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() /
           double(state.iterations());
}

void BM_MatchUpdate(benchmark::State& state)
{
    SoftwareRasterizer backend(kWidth, kHeight);
    startMatch(backend);
    state.counters["update_ms"] = timeFrames(state, false, holdClock) * 1000;
    bench::finish();
}

void BM_MatchUpdateAndDraw(benchmark::State& state)
{
    SoftwareRasterizer backend(kWidth, kHeight);
    startMatch(backend);
    gMatchFrameSeconds = timeFrames(state, true, holdClock);
    state.counters["frame_ms"] = gMatchFrameSeconds * 1000;
    bench::finish();
}

void BM_IceOnly(benchmark::State& state)
{
    SoftwareRasterizer backend(kWidth, kHeight);
    startDirector(backend);
    Scene* scene = Scene::create();
    Sprite* ice = Sprite::create("ice-720x480.png");
    if (ice) {
        ice->setAnchorPoint(Vec2(0, 0));
        ice->setScaleX(kWidth / 720.0f);
        ice->setScaleY(kHeight / 480.0f);
        scene->addChild(ice);
    }
    Director::getInstance()->runWithScene(scene);
    Director::getInstance()->mainLoop(kFrame);
    // The ice steps by 1/256 pixel every frame, a change too small to alter any pixel but one
    // the backend sees, so that every frame is drawn as the match draws its moving frames.
    int frame = 0;
    gIceFrameSeconds = timeFrames(state, true, [&] {
        if (ice) {
            ice->setPositionX(++frame % 2 ? 1.0f / 256 : 0.0f);
        }
    });
    state.counters["frame_ms"] = gIceFrameSeconds * 1000;
    if (gMatchFrameSeconds > 0 && gIceFrameSeconds > 0) {
        state.counters["ratio"] = gMatchFrameSeconds / gIceFrameSeconds;
    }
    bench::finish();
}

} // namespace

// The backend shares big draws out to helper threads, so the clock that counts is the wall's.
BENCHMARK(BM_MatchUpdate)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_MatchUpdateAndDraw)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_IceOnly)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_MAIN();
