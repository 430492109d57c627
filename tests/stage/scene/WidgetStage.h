#pragma once

#include "stage/render/SoftwareRasterizer.h"
#include "stage/core/Director.h"
#include "stage/render/TextureCache.h"
#include "stage/scene/Scene.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace stage::test {

inline const std::string kWidgetFixtures = std::string(BRIMFROST_TEST_FIXTURE_DIR) + "/stage/widgets/";

/// A running scene drawn by the headless backend, for the widget tests: frames of exactly
/// 1/60 s, touches by id and window position, pixels of the last frame.
class WidgetStage {
public:
    explicit WidgetStage(int width = 320, int height = 240) : mBackend(width, height)
    {
        Director* director = Director::getInstance();
        director->reset();
        director->setBackend(&mBackend);
        director->setClearColor(Color4B{0, 0, 0, 255});
        mScene = Scene::create();
        director->runWithScene(mScene);
    }
    /// Ends the scene and empties the texture cache, so each test starts from nothing and no
    /// texture outlives the test that read it.
    ~WidgetStage()
    {
        Director::getInstance()->reset();
        TextureCache::getInstance()->removeAllTextures();
    }
    WidgetStage(const WidgetStage&) = delete;
    WidgetStage& operator=(const WidgetStage&) = delete;

    Scene* scene() const { return mScene; }
    SoftwareRasterizer& backend() { return mBackend; }

    void frames(int count)
    {
        for (int i = 0; i < count; ++i) {
            Director::getInstance()->mainLoop(1.0f / 60.0f);
        }
    }
    Color4B pixel(int x, int y) const { return mBackend.getPixel(x, y); }

    void touchBegan(Vec2 at, int id = 1) { Director::getInstance()->dispatchTouchesBegan({{id, at}}); }
    void touchMoved(Vec2 at, int id = 1) { Director::getInstance()->dispatchTouchesMoved({{id, at}}); }
    void touchEnded(Vec2 at, int id = 1) { Director::getInstance()->dispatchTouchesEnded({{id, at}}); }
    /// Down and up at the same place, with a frame in between.
    void tap(Vec2 at, int id = 1)
    {
        touchBegan(at, id);
        frames(1);
        touchEnded(at, id);
        frames(1);
    }
    void save(const std::string& name) { mBackend.savePng(name); }

private:
    SoftwareRasterizer mBackend;
    Scene* mScene = nullptr;
};

} // namespace stage::test
