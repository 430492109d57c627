// What a frame of 500 sprites at 1200 × 800 costs, and where the time goes. Every figure is per
// frame, as wall time and as CPU time of the whole process (helper threads included):
// - DemoFrame: the same frame drawn through the director (node visit, transforms, batching) and
//   as the recorded draw calls sent straight to the headless backend, the two interleaved frame
//   by frame so that both see the same machine state;
// - SceneGraphOnly: the director drawing into a backend that draws nothing, the scene graph's
//   own cost;
// - Pixman: the recorded calls drawn by pixman's affine bilinear compositing beside our
//   rasteriser, with how far the pixels of the two lie apart;
// - WindowFrame: the director drawing into an SDL window (run it under a virtual X server to
//   measure the software fallback: scripts/bench does).
#include "bench/BenchClock.h"
#include "stage/render/SoftwareRasterizer.h"
#include "stage/backend/sdl/SdlBackend.h"
#include "stage/core/Director.h"
#include "stage/render/Texture2D.h"
#include "stage/scene/Scene.h"
#include "stage/scene/Sprite.h"

#include <benchmark/benchmark.h>
#include <pixman.h>

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <map>
#include <memory>
#include <vector>

using namespace stage;

namespace {

constexpr int kWidth = 1200;
constexpr int kHeight = 800;
constexpr int kSprites = 500;
constexpr int kTextures = 4;
constexpr Color4B kClear{0, 0, 0, 255};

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

/// A backend that draws nothing. Asked to, it keeps the textures it is given and the calls of
/// the last frame, so that they can be sent to another backend as they were made.
class RecordingBackend : public RenderBackend {
public:
    struct Texture : BackendTexture {
        Texture(int width, int height, const uint8_t* rgba)
            : BackendTexture(width, height), mPixels(rgba, rgba + std::size_t(width) * height * 4)
        {
        }
        std::vector<uint8_t> mPixels;
    };
    struct Call {
        const Texture* texture;
        std::vector<Vertex> vertices;
        std::vector<uint16_t> indices;
    };

    explicit RecordingBackend(bool recording) : mRecording(recording) {}
    ~RecordingBackend() override
    {
        for (Texture* texture : mTextures) {
            delete texture;
        }
    }

    Size getWindowSizeInPixels() const override { return Size(kWidth, kHeight); }
    BackendTexture* createTexture(int width, int height, const uint8_t* rgba) override
    {
        mTextures.push_back(new Texture(width, height, rgba));
        return mTextures.back();
    }
    void destroyTexture(BackendTexture* texture) override {}
    void beginFrame(const Color4B&) override
    {
        if (mRecording) {
            mCalls.clear();
        }
    }
    void drawTriangles(BackendTexture* texture, const Vertex* vertices, int vertexCount, const uint16_t* indices,
                       int indexCount) override
    {
        if (mRecording) {
            mCalls.push_back({static_cast<const Texture*>(texture), std::vector<Vertex>(vertices, vertices + vertexCount),
                              std::vector<uint16_t>(indices, indices + indexCount)});
        }
    }
    void setClipRect(const Rect*) override {}
    void endFrame() override { flushPendingDraws(); }
    bool readPixels(std::vector<uint8_t>&, int&, int&) override { return false; }

    const std::vector<Call>& getCalls() const { return mCalls; }

private:
    bool mRecording;
    std::vector<Texture*> mTextures;
    std::vector<Call> mCalls;
};

/// The director with the demo scene on a backend, for as long as it lives.
class DemoDirector {
public:
    explicit DemoDirector(RenderBackend& backend) : mTextures(makeTextures())
    {
        Director* director = Director::getInstance();
        director->reset();
        director->setBackend(&backend);
        director->runWithScene(buildScene(mTextures));
        frame();
    }
    ~DemoDirector() { Director::getInstance()->reset(); }
    void frame() { Director::getInstance()->mainLoop(1.0f / 60); }

private:
    std::vector<RefPtr<Texture2D>> mTextures;
};

/// The draw calls of one demo frame, as the director makes them, and the textures they use.
class RecordedFrame {
public:
    RecordedFrame() { DemoDirector demo(mRecorder); }
    const std::vector<RecordingBackend::Call>& calls() const { return mRecorder.getCalls(); }

private:
    RecordingBackend mRecorder{true};
};

/// Wall and process CPU time summed over the frames it timed.
class FrameTimer {
public:
    template <typename Frame>
    void time(Frame frame)
    {
        auto wallStart = std::chrono::steady_clock::now();
        double cpuStart = bench::processCpuSeconds();
        frame();
        mCpu += bench::processCpuSeconds() - cpuStart;
        mWall += std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
        ++mFrames;
    }
    // Per frame, in milliseconds, as counters named prefix_wall_ms and prefix_cpu_ms.
    void report(benchmark::State& state, const std::string& prefix) const
    {
        state.counters[prefix + "_wall_ms"] = mFrames ? mWall * 1000 / mFrames : 0;
        state.counters[prefix + "_cpu_ms"] = mFrames ? mCpu * 1000 / mFrames : 0;
    }

private:
    double mWall = 0, mCpu = 0;
    int mFrames = 0;
};

/// Sends recorded calls to a headless backend, its own copies of the textures made once.
class Replay {
public:
    explicit Replay(SoftwareRasterizer& backend) : mBackend(backend) {}
    ~Replay()
    {
        for (auto& [recorded, texture] : mTextures) {
            mBackend.destroyTexture(texture);
        }
    }
    void frame(const std::vector<RecordingBackend::Call>& calls)
    {
        mBackend.beginFrame(kClear);
        for (const RecordingBackend::Call& call : calls) {
            mBackend.drawTriangles(textureFor(call.texture), call.vertices.data(), int(call.vertices.size()),
                                   call.indices.data(), int(call.indices.size()));
        }
        mBackend.endFrame();
    }

private:
    BackendTexture* textureFor(const RecordingBackend::Texture* recorded)
    {
        if (!recorded) {
            return nullptr;
        }
        BackendTexture*& texture = mTextures[recorded];
        if (!texture) {
            texture = mBackend.createTexture(recorded->getPixelWidth(), recorded->getPixelHeight(),
                                             recorded->mPixels.data());
        }
        return texture;
    }

    SoftwareRasterizer& mBackend;
    std::map<const RecordingBackend::Texture*, BackendTexture*> mTextures;
};

void BM_DemoFrame(benchmark::State& state)
{
    RecordedFrame recorded;
    const auto& calls = recorded.calls();
    SoftwareRasterizer sceneBackend(kWidth, kHeight);
    SoftwareRasterizer rawBackend(kWidth, kHeight);
    Replay replay(rawBackend);
    replay.frame(calls);
    DemoDirector demo(sceneBackend);
    FrameTimer scene, raw;
    for (auto _ : state) {
        scene.time([&] { demo.frame(); });
        raw.time([&] { replay.frame(calls); });
    }
    scene.report(state, "scene");
    raw.report(state, "raw");
    state.counters["threads"] = sceneBackend.getThreadCount();
}

void BM_SceneGraphOnly(benchmark::State& state)
{
    RecordingBackend nothing(false);
    DemoDirector demo(nothing);
    FrameTimer timer;
    for (auto _ : state) {
        timer.time([&] { demo.frame(); });
    }
    timer.report(state, "scene");
}

/// The recorded frame drawn by pixman: each sprite quad composited source over from its texture
/// through the quad's affine transform, filtered bilinearly, its opacity as a solid mask.
class PixmanFrame {
public:
    PixmanFrame() : mPixels(std::size_t(kWidth) * kHeight)
    {
        mTarget = pixman_image_create_bits(PIXMAN_a8b8g8r8, kWidth, kHeight, mPixels.data(), kWidth * 4);
    }
    ~PixmanFrame()
    {
        for (auto& [recorded, image] : mImages) {
            pixman_image_unref(image);
        }
        pixman_image_unref(mTarget);
    }
    const std::vector<uint32_t>& pixels() const { return mPixels; }

    void draw(const std::vector<RecordingBackend::Call>& calls)
    {
        std::fill(mPixels.begin(), mPixels.end(), 0xFF000000u);
        for (const RecordingBackend::Call& call : calls) {
            pixman_image_t* source = imageFor(call.texture);
            for (std::size_t q = 0; q + 6 <= call.indices.size(); q += 6) {
                drawQuad(source, *call.texture, &call.vertices[call.indices[q]]);
            }
        }
    }

private:
    pixman_image_t* imageFor(const RecordingBackend::Texture* recorded)
    {
        pixman_image_t*& image = mImages[recorded];
        if (!image) {
            auto* bits = reinterpret_cast<uint32_t*>(const_cast<uint8_t*>(recorded->mPixels.data()));
            image = pixman_image_create_bits(PIXMAN_a8b8g8r8, recorded->getPixelWidth(), recorded->getPixelHeight(),
                                             bits, recorded->getPixelWidth() * 4);
            pixman_image_set_filter(image, PIXMAN_FILTER_BILINEAR, nullptr, 0);
            pixman_image_set_repeat(image, PIXMAN_REPEAT_NONE);
        }
        return image;
    }

    // Corners 0, 1, 3 of a quad fix the affine map between window and texture pixels.
    void drawQuad(pixman_image_t* source, const RecordingBackend::Texture& texture, const Vertex* corner)
    {
        auto windowY = [](const Vertex& v) { return double(kHeight) - v.y; };
        const Vertex &o = corner[0], &a = corner[1], &b = corner[3];
        double ax = a.x - o.x, ay = windowY(a) - windowY(o), bx = b.x - o.x, by = windowY(b) - windowY(o);
        double det = ax * by - ay * bx;
        if (det == 0) {
            return;
        }
        double w = texture.getPixelWidth(), h = texture.getPixelHeight();
        double au = (a.u - o.u) * w, av = (a.v - o.v) * h, bu = (b.u - o.u) * w, bv = (b.v - o.v) * h;
        // Texture = T · (window − o) + texture(o), T = [au bu; av bv] · inverse([ax bx; ay by]).
        double t00 = (au * by - bu * ay) / det, t01 = (bu * ax - au * bx) / det;
        double t10 = (av * by - bv * ay) / det, t11 = (bv * ax - av * bx) / det;
        double ou = o.u * w - t00 * o.x - t01 * windowY(o), ov = o.v * h - t10 * o.x - t11 * windowY(o);
        pixman_transform_t transform = {{{pixman_double_to_fixed(t00), pixman_double_to_fixed(t01), pixman_double_to_fixed(ou)},
                                         {pixman_double_to_fixed(t10), pixman_double_to_fixed(t11), pixman_double_to_fixed(ov)},
                                         {0, 0, pixman_fixed_1}}};
        pixman_image_set_transform(source, &transform);
        double minX = kWidth, maxX = 0, minY = kHeight, maxY = 0;
        for (const Vertex* v : {&corner[0], &corner[1], &corner[2], &corner[3]}) {
            minX = std::min<double>(minX, v->x), maxX = std::max<double>(maxX, v->x);
            minY = std::min(minY, windowY(*v)), maxY = std::max(maxY, windowY(*v));
        }
        int x0 = std::max(0, int(std::floor(minX))), x1 = std::min(kWidth, int(std::ceil(maxX)));
        int y0 = std::max(0, int(std::floor(minY))), y1 = std::min(kHeight, int(std::ceil(maxY)));
        if (x0 >= x1 || y0 >= y1) {
            return;
        }
        pixman_color_t opacity{0, 0, 0, uint16_t(o.color.a * 257)};
        pixman_image_t* mask = pixman_image_create_solid_fill(&opacity);
        pixman_image_composite32(PIXMAN_OP_OVER, source, mask, mTarget, x0, y0, 0, 0, x0, y0, x1 - x0, y1 - y0);
        pixman_image_unref(mask);
    }

    std::vector<uint32_t> mPixels;
    pixman_image_t* mTarget;
    std::map<const RecordingBackend::Texture*, pixman_image_t*> mImages;
};

void BM_Pixman(benchmark::State& state)
{
    RecordedFrame recorded;
    const auto& calls = recorded.calls();
    SoftwareRasterizer backend(kWidth, kHeight);
    Replay replay(backend);
    PixmanFrame pixman;
    FrameTimer ours, theirs;
    for (auto _ : state) {
        ours.time([&] { replay.frame(calls); });
        theirs.time([&] { pixman.draw(calls); });
    }
    ours.report(state, "ours");
    theirs.report(state, "pixman");
    // How far the two frames lie apart, premultiplied, channel by channel.
    std::vector<uint8_t> straight;
    int width = 0, height = 0;
    backend.readPixels(straight, width, height);
    int worst = 0, beyondOne = 0;
    for (std::size_t k = 0; k < pixman.pixels().size(); ++k) {
        uint32_t theirPixel = pixman.pixels()[k];
        const uint8_t* mine = &straight[k * 4];
        int diff = 0;
        for (int c = 0; c < 4; ++c) {
            int premultipliedMine = c == 3 ? mine[3] : (mine[c] * mine[3] + 127) / 255;
            diff = std::max(diff, std::abs(premultipliedMine - int((theirPixel >> (8 * c)) & 0xFF)));
        }
        worst = std::max(worst, diff);
        beyondOne += diff > 1;
    }
    state.counters["max_diff"] = worst;
    state.counters["pct_beyond_1"] = 100.0 * beyondOne / double(pixman.pixels().size());
}

void BM_WindowFrame(benchmark::State& state)
{
    std::unique_ptr<SdlBackend> window = SdlBackend::create("bench", kWidth, kHeight, false);
    if (!window) {
        state.SkipWithError("no window here: run under a display or a virtual X server");
        return;
    }
    {
        DemoDirector demo(*window);
        FrameTimer timer;
        for (auto _ : state) {
            timer.time([&] { demo.frame(); });
        }
        timer.report(state, "window");
        state.SetLabel(window->isSoftwareFallback() ? "software fallback: our rasteriser" : "SDL geometry");
    }
    window.reset();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

} // namespace

// Each benchmark keeps its own per-frame figures; its time columns cover all it runs.
BENCHMARK(BM_DemoFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();
BENCHMARK(BM_SceneGraphOnly)->Unit(benchmark::kMicrosecond)->UseRealTime()->MeasureProcessCPUTime();
BENCHMARK(BM_Pixman)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();
BENCHMARK(BM_WindowFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();
BENCHMARK_MAIN();
