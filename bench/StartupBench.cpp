// The start of the main menu up to its first drawn frame at 1200 × 800, as `--scene main` opens
// it, in one process: each iteration empties the engine's caches, starts the application on the
// menu and draws one frame, so every picture is read again (from the page cache, as at a second
// start of the game). Counters: cpu_ms (the whole process, the picture loader's helpers
// included) and wall_ms. Run it on one CPU and on several (`taskset -c 8` and `-c 8-11`): the
// loader has a helper thread for every CPU but one, up to three.
#include "app/desktop/runner/CreateApplication.h"
#include "app/desktop/runner/ScratchStore.h"
#include "bench/BenchAssets.h"
#include "bench/BenchClock.h"
#include "bench/CatalogueScene.h"
#include "stage/core/Director.h"
#include "stage/io/FileUtils.h"
#include "stage/io/UserDefault.h"
#include "stage/render/PictureLoader.h"
#include "stage/render/SoftwareRasterizer.h"

#include <benchmark/benchmark.h>

#include <chrono>

using namespace stage;

namespace {

void BM_MainMenuToFirstFrame(benchmark::State& state)
{
    std::vector<desktop::StateEntry> saved;
    const desktop::SceneEntry* entry = bench::catalogueScene("main", saved);
    if (!entry) {
        state.SkipWithError("no main menu in the catalogue");
        return;
    }
    FileUtils::getInstance()->setResourceDirectory(bench::assetFolder());
    desktop::ScratchStore scratch;
    double cpu = 0, wall = 0;
    for (auto _ : state) {
        desktop::applySavedState(saved, *UserDefault::getInstance());
        SoftwareRasterizer backend(1200, 800);
        Director* director = Director::getInstance();
        director->reset();
        director->setBackend(&backend);
        const double cpu0 = bench::processCpuSeconds();
        const auto wall0 = std::chrono::steady_clock::now();
        auto application = desktop::startApplication(entry, backend.getWindowSizeInPixels());
        if (!application) {
            state.SkipWithError("the main menu did not start");
            return;
        }
        director->mainLoop(1.0f / 60);
        cpu += bench::processCpuSeconds() - cpu0;
        wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - wall0).count();
        director->reset();
        application.reset();
        bench::finish();
    }
    state.counters["cpu_ms"] = cpu / double(state.iterations()) * 1000;
    state.counters["wall_ms"] = wall / double(state.iterations()) * 1000;
    state.counters["loader_helpers"] = PictureLoader::instance().getHelperCount();
}

} // namespace

BENCHMARK(BM_MainMenuToFirstFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);

BENCHMARK_MAIN();
