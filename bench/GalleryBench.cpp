// What the UI kit costs per frame: the gallery of every widget at 1200 × 800 in the headless
// backend, standing still and while its shop pops open again and again (the open animation
// runs 0.2 s, so a new one starts every 12 frames). Each frame is the scheduler's update and the
// drawing. Fireworks are over before the measurement starts, so both see the same screen.
#include "app/desktop/catalogue/GalleryScene.h"
#include "bench/BenchAssets.h"
#include "stage/render/SoftwareRasterizer.h"
#include "stage/core/Director.h"
#include "stage/io/FileUtils.h"
#include "stage/scene/Scene.h"

#include <benchmark/benchmark.h>


using namespace stage;

namespace {

constexpr int kWidth = 1200;
constexpr int kHeight = 800;
constexpr float kFrame = 1.0f / 60;
constexpr int kSettleFrames = 360;
constexpr int kPopFrames = 12;

// A settled gallery on the running scene; the caller resets the director.
desktop::GalleryScene* startGallery(SoftwareRasterizer& backend)
{
    FileUtils::getInstance()->setResourceDirectory(bench::assetFolder());
    Director* director = Director::getInstance();
    director->reset();
    director->setBackend(&backend);
    Scene* scene = Scene::create();
    desktop::GalleryScene* gallery = desktop::GalleryScene::create();
    scene->addChild(gallery);
    director->runWithScene(scene);
    for (int i = 0; i < kSettleFrames; ++i) {
        director->mainLoop(kFrame);
    }
    return gallery;
}

void BM_GalleryStandingStill(benchmark::State& state)
{
    SoftwareRasterizer backend(kWidth, kHeight);
    startGallery(backend);
    for (auto _ : state) {
        Director::getInstance()->mainLoop(kFrame);
    }
    bench::finish();
}

void BM_GalleryWhileTheShopPopsOpen(benchmark::State& state)
{
    SoftwareRasterizer backend(kWidth, kHeight);
    desktop::GalleryScene* gallery = startGallery(backend);
    int frame = 0;
    for (auto _ : state) {
        if (frame % kPopFrames == 0) {
            gallery->openShop(frame / kPopFrames % 4);
        }
        ++frame;
        Director::getInstance()->mainLoop(kFrame);
    }
    bench::finish();
}

} // namespace

BENCHMARK(BM_GalleryStandingStill)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GalleryWhileTheShopPopsOpen)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
