// What the UI kit costs per frame: the gallery of every widget at 1200 × 800 in the headless
// backend, standing still and while its shop pops open again and again (the open animation
// runs 0.2 s, so a new one starts every 12 frames). Each frame is the scheduler's update and the
// drawing. Fireworks are over before the measurement starts, so both see the same screen.
#include "app/desktop/GalleryScene.h"
#include "stage/backend/headless/HeadlessBackend.h"
#include "stage/core/Director.h"
#include "stage/io/FileUtils.h"
#include "stage/render/SpriteFrameCache.h"
#include "stage/render/TextureCache.h"
#include "stage/scene/Scene.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

using namespace stage;

namespace {

constexpr int kWidth = 1200;
constexpr int kHeight = 800;
constexpr float kFrame = 1.0f / 60;
constexpr int kSettleFrames = 360;
constexpr int kPopFrames = 12;

// The generated assets: $BRIMFROST_ASSETS, else the build's folder beside this program's.
std::string assetFolder()
{
    if (const char* folder = std::getenv("BRIMFROST_ASSETS")) {
        return std::string(folder) + "/";
    }
    return (std::filesystem::canonical("/proc/self/exe").parent_path().parent_path() / "assets").string() + "/";
}

// A settled gallery on the running scene; the caller resets the director.
desktop::GalleryScene* startGallery(HeadlessBackend& backend)
{
    FileUtils::getInstance()->setResourceDirectory(assetFolder());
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

void finish()
{
    Director::getInstance()->reset();
    SpriteFrameCache::getInstance()->removeAllSpriteFrames();
    TextureCache::getInstance()->removeAllTextures();
}

void BM_GalleryStandingStill(benchmark::State& state)
{
    HeadlessBackend backend(kWidth, kHeight);
    startGallery(backend);
    for (auto _ : state) {
        Director::getInstance()->mainLoop(kFrame);
    }
    finish();
}

void BM_GalleryWhileTheShopPopsOpen(benchmark::State& state)
{
    HeadlessBackend backend(kWidth, kHeight);
    desktop::GalleryScene* gallery = startGallery(backend);
    int frame = 0;
    for (auto _ : state) {
        if (frame % kPopFrames == 0) {
            gallery->openShop(frame / kPopFrames % 4);
        }
        ++frame;
        Director::getInstance()->mainLoop(kFrame);
    }
    finish();
}

} // namespace

BENCHMARK(BM_GalleryStandingStill)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GalleryWhileTheShopPopsOpen)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
