// Achievements and scores in the host's file: through the game's own reports, across restarts
// and past a damaged file.

#include "online/Gamecenter.h"
#include "tests/host/com/vantor/desktop/HostFixture.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

class GameCenterFileTest : public hosttest::LivesTest {
protected:
    std::string file() const { return mLives + "achievements.json"; }

    // A file that cannot be opened gives an empty string, so the searches in the tests fail
    // instead of crashing.
    std::string stored() const
    {
        std::ifstream in(file());
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    // The folder is switched before the log-in, so that nothing the log-in does to saved state
    // touches the fixture's first folder.
    void startLife()
    {
        useLivesFolder();
        Gamecenter::authenticatePlayer();
    }
};

} // namespace

TEST_F(GameCenterFileTest, AchievementsAndTheBestScoreSurviveRestarts)
{
    // std::_Exit skips destructors and exit handlers, so a report counts as kept only if it
    // reached the file without their help.
    EXPECT_EXIT(
        {
            startLife();
            Gamecenter::reportAchievement(Gamecenter::kAchievementGoals100, 100);
            Gamecenter::reportScore(40, Gamecenter::kLeaderboardBeginner);
            std::_Exit(0);
        },
        ::testing::ExitedWithCode(0), "");
    // A second process reports one new achievement, one already held and a lower score: 30 after
    // 40 must leave 40 stored.
    EXPECT_EXIT(
        {
            startLife();
            Gamecenter::reportAchievement(Gamecenter::kAchievementShutouts1, 100);
            Gamecenter::reportAchievement(Gamecenter::kAchievementGoals100, 100);
            Gamecenter::reportScore(30, Gamecenter::kLeaderboardBeginner);
            std::_Exit(0);
        },
        ::testing::ExitedWithCode(0), "");
    const std::string text = stored();
    EXPECT_NE(text.find(COM_VANTOR_BRIMFROST_GOALS_100), std::string::npos) << text;
    EXPECT_NE(text.find(COM_VANTOR_BRIMFROST_SHUTOUTS_1), std::string::npos) << text;
    EXPECT_NE(text.find(std::string("\"") + COM_VANTOR_BRIMFROST_BEGINNER + "\":40"), std::string::npos) << text;
    EXPECT_FALSE(std::filesystem::exists(file() + ".tmp"));
}

TEST_F(GameCenterFileTest, ADamagedFileIsSetAsideAndANewOneStarts)
{
    // In turn: JSON cut off in the middle, valid JSON with an array at the top instead of an
    // object, and bytes that are not UTF-8.
    for (const char* damaged : {"{\"achievements\":{\"x\":", "[1,2]", "\xff\xfe garbage"}) {
        {
            // The inner block closes the stream, so the damage is on disk before startLife().
            std::ofstream out(file(), std::ios::trunc);
            out << damaged;
        }
        startLife();
        Gamecenter::reportAchievement(Gamecenter::kAchievementBronze, 100);
        EXPECT_NE(stored().find(COM_VANTOR_BRIMFROST_BRONZE), std::string::npos) << damaged;
        EXPECT_TRUE(std::filesystem::exists(file() + ".corrupt")) << damaged;
        // Removed so that the next round's check can only be met by its own set-aside file.
        std::filesystem::remove(file() + ".corrupt");
    }
}
