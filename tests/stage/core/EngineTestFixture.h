#pragma once

#include "stage/core/Director.h"
#include "stage/scene/Node.h"
#include "stage/scene/Scene.h"

#include <gtest/gtest.h>

#include <string>

namespace stage::test {

/// A node whose destruction is counted, to check that nodes go away exactly once.
class CountedNode : public Node {
public:
    CountedNode() = default;
    ~CountedNode() override { ++sDestroyed; }
    static inline int sDestroyed = 0;
};

/// Makes a test node subclass the way create() functions do: initialised and autoreleased.
template <class T>
T* makeNode()
{
    T* node = new T();
    node->init();
    node->autorelease();
    return node;
}

/// A clean director around each test: nothing running, nothing scheduled, no backend.
class EngineTest : public ::testing::Test {
protected:
    void SetUp() override { Director::getInstance()->reset(); }
    void TearDown() override { Director::getInstance()->reset(); }

    static constexpr float kFrame = 1.0f / 60;

    void runFrames(int count, float dt = kFrame)
    {
        for (int i = 0; i < count; ++i) {
            Director::getInstance()->mainLoop(dt);
        }
    }

    /// A new running scene.
    Scene* runScene()
    {
        Scene* scene = Scene::create();
        Director::getInstance()->runWithScene(scene);
        return scene;
    }

    /// What call-backs append to, to compare orders as one string.
    std::string mLog;
};

} // namespace stage::test
