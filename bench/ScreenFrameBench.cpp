// What drawing costs on each screen at 1200 × 800: the main menu, the championship menu, the
// bracket, the before-match screen with the shop open, the match in play and the match under its
// pause menu, each opened as --scene opens it. Every measured step runs two frames of the screen,
// one undrawn and one drawn, so the drawing's cost is the drawn frame less the undrawn one, taken
// side by side. Each screen is run on one thread ("/threads:1") and with the backend's helper
// threads ("/threads:all") in the same process. Counters per frame: draw_cpu_ms (CPU time of the
// whole process, helpers included), draw_wall_ms, and update_ms (the undrawn frame's wall time).
#include "app/desktop/runner/CreateApplication.h"
#include "app/desktop/runner/ScratchStore.h"
#include "bench/BenchAssets.h"
#include "bench/BenchClock.h"
#include "bench/CatalogueScene.h"
#include "core/Preferences.h"
#include "core/SceneId.h"
#include "flow/BeforeMatch.h"
#include "stage/core/Director.h"
#include "stage/io/FileUtils.h"
#include "stage/io/UserDefault.h"
#include "stage/render/SoftwareRasterizer.h"
#include "stage/scene/Scene.h"

#include <benchmark/benchmark.h>

#include <string>

using namespace stage;

namespace {

constexpr int kWidth = 1200;
constexpr int kHeight = 800;
constexpr float kFrame = 1.0f / 60;
constexpr int kSettleFrames = 150;

struct Screen {
    const char* label;
    const char* scene;
    bool openShop;
    bool holdsClock;
};

const Screen kScreens[] = {
    {"main_menu", "main", false, false},
    {"championship_menu", "championship", false, false},
    {"bracket", "grid-qf", false, false},
    {"before_match_shop", "before", true, false},
    {"match", "match", false, true},
    {"match_pause", "match-pause", false, true},
};

// Keeps the match's clock in the first half of its period, so passes and shots go on and the
// sides never change.
void holdClock()
{
    Preferences& prefs = *Preferences::sharedPreferences();
    if (prefs.periodTimer < 700) {
        prefs.periodTimer = 1100;
    }
}

void openShop()
{
    Scene* scene = Director::getInstance()->getRunningScene();
    if (auto* before = scene ? static_cast<BeforeMatch*>(scene->getChildByTag(kSceneIdBeforeMatch)) : nullptr) {
        before->openShop(0);
    }
}

void BM_Screen(benchmark::State& state, const Screen& screen, int threads)
{
    std::vector<desktop::StateEntry> saved;
    const desktop::SceneEntry* entry = bench::catalogueScene(screen.scene, saved);
    if (!entry) {
        state.SkipWithError("no such scene");
        return;
    }
    FileUtils::getInstance()->setResourceDirectory(bench::assetFolder());
    desktop::ScratchStore scratch;
    desktop::applySavedState(saved, *UserDefault::getInstance());
    SoftwareRasterizer backend(kWidth, kHeight, threads);
    Director* director = Director::getInstance();
    director->reset();
    director->setBackend(&backend);
    director->setDrawingEnabled(false);
    auto application = desktop::startApplication(entry, backend.getWindowSizeInPixels());
    if (!application) {
        state.SkipWithError("the screen did not start");
        return;
    }
    for (int i = 0; i < kSettleFrames; ++i) {
        if (i == kSettleFrames / 3 && screen.openShop) {
            openShop();
        }
        director->mainLoop(kFrame);
    }
    double undrawnCpu = 0, undrawnWall = 0, drawnCpu = 0, drawnWall = 0;
    auto frame = [&](bool drawing, double& cpu, double& wall) {
        if (screen.holdsClock) {
            holdClock();
        }
        director->setDrawingEnabled(drawing);
        const double cpu0 = bench::processCpuSeconds(), wall0 = bench::wallSeconds();
        director->mainLoop(kFrame);
        cpu += bench::processCpuSeconds() - cpu0;
        wall += bench::wallSeconds() - wall0;
    };
    for (auto _ : state) {
        frame(false, undrawnCpu, undrawnWall);
        frame(true, drawnCpu, drawnWall);
    }
    const double n = double(state.iterations());
    state.counters["draw_cpu_ms"] = (drawnCpu - undrawnCpu) / n * 1000;
    state.counters["draw_wall_ms"] = (drawnWall - undrawnWall) / n * 1000;
    state.counters["update_ms"] = undrawnWall / n * 1000;
    state.counters["threads"] = backend.getThreadCount();
    director->reset();
    application.reset();
    bench::finish();
}

} // namespace

int main(int argc, char** argv)
{
    for (const Screen& screen : kScreens) {
        for (int threads : {1, 0}) {
            std::string name = std::string("BM_Screen/") + screen.label + (threads == 1 ? "/threads:1" : "/threads:all");
            benchmark::RegisterBenchmark(name.c_str(), BM_Screen, screen, threads)
                ->Unit(benchmark::kMillisecond)
                ->UseRealTime()
                ->Iterations(300);
        }
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
