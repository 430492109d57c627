#include "menus/ScreenRebuild.h"

#include "menus/MenuHead.h"
#include "stage/core/Director.h"
#include "stage/scene/Scene.h"
#include "tests/menus/MenuScreenTest.h"

using menutest::MenuScreenTest;

using ScreenRebuildTest = MenuScreenTest;

// The menus come back as themselves, laid out for the window they are built in, on the same
// drawing backend made bigger (its textures kept, as the browser's window grows); the screens
// whose state lives in the scene are never rebuilt.
TEST_F(ScreenRebuildTest, TheMenusRebuildForANewWindowAndNothingElseDoes)
{
    stage::Director* director = stage::Director::getInstance();
    for (int id : {kSceneIdMainMenu, kSceneIdOptions, kSceneIdHowToPlay, kSceneIdAbout, kSceneIdChampionship}) {
        SCOPED_TRACE(id);
        backend().resize(720, 480);
        show(rebuildScreen(id), 30);
        const stage::Rect small = director->getRunningScene()->getChildByTag(id)->getBoundingBox();
        backend().resize(1200, 800);
        show(rebuildScreen(id), 30);
        EXPECT_EQ(runningSceneTag(), id);
        EXPECT_TRUE(isRebuildableScreen(id));
        const stage::Rect large = director->getRunningScene()->getChildByTag(id)->getBoundingBox();
        EXPECT_EQ(large.size.width, 1200);
        EXPECT_EQ(small.size.width, 720);
        EXPECT_NE(pixel(1100, 700), pixel(0, 0)) << "drawn over the whole new frame";
    }
    for (int id : {kSceneIdMatch, kSceneIdQualification, kSceneIdBeforeMatch, kSceneIdAfterPeriod,
                   kSceneIdAfterMatch, kSceneIdPreMatchGrid, kSceneIdSplash}) {
        EXPECT_EQ(rebuildScreen(id), nullptr) << id;
        EXPECT_FALSE(isRebuildableScreen(id)) << id;
    }
}
