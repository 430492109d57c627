// How much the scene graph costs on top of drawing: 500 sprites at 1200 × 800 in the headless
// backend, once through the director (node visit, transforms, batching) and once as the same
// quads sent straight to the backend. The "overhead" counter is the ratio of the two.
#include "stage/backend/headless/HeadlessBackend.h"
#include "stage/core/Director.h"
#include "stage/render/Renderer.h"
#include "stage/render/Texture2D.h"
#include "stage/scene/Scene.h"
#include "stage/scene/Sprite.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

using namespace stage;

namespace {

constexpr int kWidth = 1200;
constexpr int kHeight = 800;
constexpr int kSprites = 500;
constexpr int kTextures = 4;

// A few small textures: 48 × 48 pixels with a soft disc, as sprites of the game look.
std::vector<RefPtr<Texture2D>> makeTextures()
{
    std::vector<RefPtr<Texture2D>> textures;
    for (int t = 0; t < kTextures; ++t) {
        std::vector<uint8_t> pixels(48 * 48 * 4);
        for (int y = 0; y < 48; ++y) {
            for (int x = 0; x < 48; ++x) {
                int dx = x - 24, dy = y - 24;
                uint8_t a = dx * dx + dy * dy < 22 * 22 ? 255 : 96;
                uint8_t* p = &pixels[(y * 48 + x) * 4];
                p[0] = uint8_t((60 * t + 40) * a / 255);
                p[1] = uint8_t(120 * a / 255);
                p[2] = uint8_t((200 - 40 * t) * a / 255);
                p[3] = a;
            }
        }
        textures.push_back(Texture2D::createWithData(pixels.data(), 48, 48, 2));
    }
    return textures;
}

// The same scene every time: sprites in runs of one texture, turned and scaled in a pattern.
Scene* buildScene(const std::vector<RefPtr<Texture2D>>& textures)
{
    Scene* scene = Scene::create();
    for (int i = 0; i < kSprites; ++i) {
        Sprite* sprite = Sprite::createWithTexture(textures[(i / 25) % kTextures].get());
        sprite->setPosition(float((i * 37) % kWidth), float((i * 53) % kHeight));
        sprite->setRotation(float((i * 29) % 360));
        sprite->setScale(1.0f + float(i % 5) * 0.25f);
        sprite->setOpacity(uint8_t(155 + i % 100));
        scene->addChild(sprite);
    }
    return scene;
}

double gSceneSeconds = 0;
double gDirectSeconds = 0;

void BM_SceneThroughDirector(benchmark::State& state)
{
    HeadlessBackend backend(kWidth, kHeight);
    std::vector<RefPtr<Texture2D>> textures = makeTextures();
    Director* director = Director::getInstance();
    director->reset();
    director->setBackend(&backend);
    director->runWithScene(buildScene(textures));
    director->mainLoop(1.0f / 60);
    auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        director->mainLoop(1.0f / 60);
    }
    gSceneSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() /
                    double(state.iterations());
    state.counters["frame_ms"] = gSceneSeconds * 1000;
    director->reset();
}

void BM_SameQuadsStraightToBackend(benchmark::State& state)
{
    HeadlessBackend backend(kWidth, kHeight);
    std::vector<RefPtr<Texture2D>> textures = makeTextures();
    // Record the vertices the scene makes, once, then send only those.
    struct Batch {
        BackendTexture* texture;
        std::vector<Vertex> vertices;
        std::vector<uint16_t> indices;
    };
    std::vector<Batch> batches;
    {
        Director* director = Director::getInstance();
        director->reset();
        Scene* scene = buildScene(textures);
        scene->retain();
        for (int t = 0; t < kTextures; ++t) {
            textures[t]->getBackendTexture(backend);
        }
        Renderer renderer(backend);
        for (Node* child : scene->getChildren()) {
            auto* sprite = static_cast<Sprite*>(child);
            if (batches.empty() || batches.back().texture != sprite->getTexture()->getBackendTexture(backend)) {
                batches.push_back({sprite->getTexture()->getBackendTexture(backend), {}, {}});
            }
            AffineTransform toWindow = child->getNodeToParentTransform();
            Size size = child->getContentSize();
            Color4B color{255, 255, 255, child->getOpacity()};
            const Vec2 corners[4] = {toWindow.apply(Vec2(0, 0)), toWindow.apply(Vec2(size.width, 0)),
                                     toWindow.apply(Vec2(size.width, size.height)), toWindow.apply(Vec2(0, size.height))};
            const float us[4] = {0, 1, 1, 0}, vs[4] = {1, 1, 0, 0};
            Batch& batch = batches.back();
            auto base = uint16_t(batch.vertices.size());
            for (int k = 0; k < 4; ++k) {
                batch.vertices.push_back(Vertex{corners[k].x, corners[k].y, us[k], vs[k], color});
            }
            for (int k : {0, 1, 2, 0, 2, 3}) {
                batch.indices.push_back(uint16_t(base + k));
            }
        }
        scene->release();
        director->reset();
    }
    auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        backend.beginFrame(Color4B{0, 0, 0, 255});
        for (const Batch& batch : batches) {
            backend.drawTriangles(batch.texture, batch.vertices.data(), int(batch.vertices.size()),
                                  batch.indices.data(), int(batch.indices.size()));
        }
        backend.endFrame();
    }
    gDirectSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() /
                     double(state.iterations());
    state.counters["frame_ms"] = gDirectSeconds * 1000;
    if (gSceneSeconds > 0 && gDirectSeconds > 0) {
        state.counters["overhead"] = gSceneSeconds / gDirectSeconds;
    }
}

} // namespace

// The backend shares big draws out to helper threads, so the clock that counts is the wall's.
BENCHMARK(BM_SceneThroughDirector)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SameQuadsStraightToBackend)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_MAIN();
