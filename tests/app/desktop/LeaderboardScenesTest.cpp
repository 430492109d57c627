// The runner's leaderboard scenes: the main menu with its overlay open on a fresh cache of
// several countries' players, and the same with the name dialog open.

#include "app/desktop/catalogue/LeaderboardScenes.h"

#include "online/DataFiles.h"
#include "online/screens/Leaderboard.h"
#include "online/screens/ScoresItem.h"
#include "stage/scene/ScrollView.h"
#include "stage/scene/Sprite.h"
#include "tests/ui/UiTestFixture.h"
#include "ui/ButtonItem.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <string>

using namespace stage;

namespace {

class LeaderboardScenesTest : public uitest::UiTest {
protected:
    // The scenes' built-in state (the catalogue's): an identity and a name.
    void SetUp() override
    {
        UiTest::SetUp();
        prefs().userid = "u-51f3";
        prefs().username = "Puck";
    }

    /// The overlay of the running scene, or null.
    static Leaderboard* overlay()
    {
        for (Node* layer : Director::getInstance()->getRunningScene()->getChildren()) {
            for (Node* child : layer->getChildren()) {
                if (auto* board = dynamic_cast<Leaderboard*>(child)) {
                    return board;
                }
            }
        }
        return nullptr;
    }

    void run(Scene* scene)
    {
        Director::getInstance()->replaceScene(scene);
        frames(2);
    }
};

} // namespace

TEST_F(LeaderboardScenesTest, TheOverlayOpensOnAFreshCacheOfSeveralCountries)
{
    run(desktop::leaderboardScene());
    Leaderboard* board = overlay();
    ASSERT_NE(board, nullptr);
    ASSERT_NE(board->getScoresView(), nullptr) << "the cached tables show at once";
    EXPECT_EQ(board->getActivityIndicator()->getOpacity(), 0);
    EXPECT_EQ(hostjournal::take(), "Network.requestChallenge()\n");
    EXPECT_NE(readData("leaderboard_cache.txt"), "");
    // Flags of the atlas differ by the part of its picture they show.
    std::set<std::pair<float, float>> flags;
    for (Node* row : board->getScoresView()->getContainer()->getChildren()) {
        const Rect& shown = static_cast<ScoresItem*>(row)->getFlag()->getTextureRect();
        flags.insert({shown.origin.x, shown.origin.y});
    }
    EXPECT_GE(flags.size(), 5u);
    ASSERT_NE(board->getPeriodText(), nullptr);

    tap(board->getCloseButton());
    EXPECT_EQ(overlay(), nullptr) << "the close button takes the overlay away";
}

TEST_F(LeaderboardScenesTest, TheNameDialogOpensOverIt)
{
    run(desktop::usernameScene());
    Leaderboard* board = overlay();
    ASSERT_NE(board, nullptr);
    ASSERT_NE(board->getNameDialog(), nullptr);
    frames(20);
    EXPECT_GT(board->getNameDialog()->getBubble()->getScale(), 0);
}
