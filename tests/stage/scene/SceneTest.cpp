/*
 * Checks that a new scene takes the window's size and maps its origin to the window's, and that
 * running a scene through the Director also starts its children.
 */
#include "tests/stage/core/EngineTestFixture.h"

namespace stage {
namespace {

using SceneTest = test::EngineTest;

TEST_F(SceneTest, ASceneCoversTheWindowFromItsBottomLeftCorner)
{
    Director::getInstance()->setWinSize(Size(1024, 768));
    Scene* scene = Scene::create();
    EXPECT_EQ(scene->getContentSize(), Size(1024, 768));
    EXPECT_EQ(scene->getAnchorPoint(), Vec2(0, 0));
    EXPECT_EQ(scene->convertToWorldSpace(Vec2(0, 0)), Vec2(0, 0));
    EXPECT_EQ(scene->getBoundingBox(), Rect(0, 0, 1024, 768));
}

TEST_F(SceneTest, TheRunningSceneAndItsChildrenAreRunning)
{
    Scene* scene = Scene::create();
    Node* child = Node::create();
    scene->addChild(child);
    scene->setTag(128);
    // Having a parent is not enough to run: the child starts when runWithScene starts its scene,
    // with no frame needed in between.
    EXPECT_FALSE(child->isRunning());
    Director::getInstance()->runWithScene(scene);
    EXPECT_EQ(Director::getInstance()->getRunningScene(), scene);
    EXPECT_EQ(Director::getInstance()->getRunningScene()->getTag(), 128);
    EXPECT_TRUE(child->isRunning());
}

} // namespace
} // namespace stage
