// Every screen of the game, as the runner opens it, is one scene holding one layer, both tagged
// with the screen's scene id, and only the championship's screens leave their id for "continue".

#include "app/desktop/catalogue/SceneCatalogue.h"
#include "app/desktop/runner/SavedState.h"
#include "core/SceneId.h"
#include "stage/core/Director.h"
#include "stage/io/UserDefault.h"
#include "stage/scene/Scene.h"
#include "tests/support/GameTest.h"

#include <cstring>
#include <set>

using namespace desktop;

namespace {

using SceneCatalogueTest = GameTest;

// Not a scene id: shows whether building a screen wrote one.
constexpr int kNoSceneId = 1;

} // namespace

TEST_F(SceneCatalogueTest, EveryScreenIsOneLayerTaggedWithItsSceneId)
{
    const std::set<int> resumable = {kSceneIdMatch, kSceneIdQualification, kSceneIdPreMatchGrid, kSceneIdBeforeMatch,
                                     kSceneIdAfterMatch};
    const std::set<int> sceneIds = {kSceneIdAbout,      kSceneIdChampionship,  kSceneIdMainMenu,
                                    kSceneIdHowToPlay,  kSceneIdOptions,       kSceneIdMatch,
                                    kSceneIdSplash,     kSceneIdQualification, kSceneIdPreMatchGrid,
                                    kSceneIdBeforeMatch, kSceneIdAfterMatch,   kSceneIdAfterPeriod,
                                    kSceneIdChallengeResult};
    std::set<int> seen;
    for (const SceneEntry& entry : sceneCatalogue()) {
        // The gallery shows widgets side by side for review; it is no screen of the game.
        if (std::strcmp(entry.name, "gallery") == 0) {
            continue;
        }
        SCOPED_TRACE(entry.name);
        std::vector<StateEntry> entries;
        std::string error;
        ASSERT_TRUE(parseSavedState(entry.state, entries, error)) << error;
        applySavedState(entries, *stage::UserDefault::getInstance());
        Preferences::read();
        prefs().sceneID = kNoSceneId;
        stage::Scene* scene = entry.build();
        ASSERT_NE(scene, nullptr);
        const int sceneId = scene->getTag();
        EXPECT_EQ(sceneIds.count(sceneId), 1u) << sceneId;
        ASSERT_EQ(scene->getChildrenCount(), 1u);
        EXPECT_EQ(scene->getChildren()[0]->getTag(), sceneId);
        EXPECT_EQ(prefs().sceneID, resumable.count(sceneId) ? sceneId : kNoSceneId);
        seen.insert(sceneId);
        stage::Director::getInstance()->runWithScene(scene);
        runFrames(1);
        stage::Director::getInstance()->reset();
        // A screen of the day's challenge leaves the championship's record to the next one.
        GameEngine::getInstance()->endChallengeMatch();
    }
    EXPECT_EQ(seen, sceneIds);
}
