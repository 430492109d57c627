#include "menus/ScreenRebuild.h"

#include "menus/MenuHead.h"
#include "stage/core/Director.h"
#include "stage/render/Texture2D.h"
#include "stage/scene/Scene.h"
#include "stage/scene/Sprite.h"
#include "tests/menus/MenuScreenTest.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>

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

namespace {

// Each sprite drawn from a picture file under `node`, with its texture.
void forEachPictureSprite(stage::Node* node, const std::function<void(stage::Texture2D&)>& visit)
{
    auto* sprite = dynamic_cast<stage::Sprite*>(node);
    if (sprite && sprite->getTexture() && !sprite->getTexture()->getPath().empty()) {
        visit(*sprite->getTexture());
    }
    for (stage::Node* child : node->getChildren()) {
        forEachPictureSprite(child, visit);
    }
}

} // namespace

// A screen rebuilt for another window draws its pictures from textures shrunk afresh, from
// their files, to that window's layout scale (a texel a pixel at rest), bigger or smaller than
// the one before, not from the textures made for the window before.
TEST_F(ScreenRebuildTest, APictureIsShrunkAfreshToTheWindowItsScreenIsRebuiltFor)
{
    for (auto [width, height] : {std::pair{720, 480}, {1200, 800}, {960, 480}}) {
        SCOPED_TRACE(width);
        backend().resize(width, height);
        show(rebuildScreen(kSceneIdMainMenu), 30);
        const float scale = std::min(width / 720.0f, height / 480.0f);
        int drawn = 0;
        forEachPictureSprite(stage::Director::getInstance()->getRunningScene(), [&](stage::Texture2D& texture) {
            if (!texture.hasBackendTexture()) {
                return;
            }
            ++drawn;
            const stage::Size points = texture.getContentSize();
            auto side = [&](float length) {
                return std::min(std::lround(length * texture.getScale()), std::lround(length * scale));
            };
            EXPECT_EQ(texture.getPixelWidth(), side(points.width)) << texture.getPath();
            EXPECT_EQ(texture.getPixelHeight(), side(points.height)) << texture.getPath();
        });
        EXPECT_GT(drawn, 5);
    }
}
