// A screen's scene: one layer, both tagged with the screen's scene id; a championship screen also
// leaves its id where "continue" looks for it.

#include "ui/ScreenScene.h"

#include "core/SceneId.h"
#include "stage/scene/Layer.h"
#include "stage/scene/Scene.h"
#include "tests/support/GameTest.h"

namespace {

using ScreenSceneTest = GameTest;

} // namespace

TEST_F(ScreenSceneTest, TheSceneAndItsOneLayerCarryTheSceneId)
{
    // Both functions share one signature, so one loop over their pointers holds them to the same
    // rules.
    for (auto make : {&screenScene, &resumableScreenScene}) {
        stage::Layer* layer = stage::Layer::create();
        stage::Scene* scene = make(layer, kSceneIdAfterMatch);
        ASSERT_NE(scene, nullptr);
        EXPECT_EQ(scene->getTag(), kSceneIdAfterMatch);
        // An assertion, because the next check reads the first child.
        ASSERT_EQ(scene->getChildren().size(), 1u);
        EXPECT_EQ(scene->getChildren()[0], layer);
        EXPECT_EQ(scene->getChildByTag(kSceneIdAfterMatch), layer);
    }
}

TEST_F(ScreenSceneTest, OnlyAResumableSceneRecordsItsId)
{
    // A value that neither call below passes, so any write to it shows.
    prefs().sceneID = kSceneIdQualification;
    ASSERT_NE(screenScene(stage::Layer::create(), kSceneIdAfterPeriod), nullptr);
    EXPECT_EQ(prefs().sceneID, kSceneIdQualification);
    ASSERT_NE(resumableScreenScene(stage::Layer::create(), kSceneIdBeforeMatch), nullptr);
    EXPECT_EQ(prefs().sceneID, kSceneIdBeforeMatch);
}

TEST_F(ScreenSceneTest, AScreenThatCouldNotBeBuiltGivesNoSceneAndRecordsNothing)
{
    prefs().sceneID = kSceneIdQualification;
    EXPECT_EQ(screenScene(nullptr, kSceneIdMainMenu), nullptr);
    // The null layer has to be noticed before the id is stored; otherwise "continue" would be sent
    // to a screen that was never built.
    EXPECT_EQ(resumableScreenScene(nullptr, kSceneIdMatch), nullptr);
    EXPECT_EQ(prefs().sceneID, kSceneIdQualification);
}
