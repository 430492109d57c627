// The daily challenge through the game's own engine and the real desktop host, against the real
// service: the day's draw, players' posts and their standings, and the challenge played from the
// leaderboard overlay to the standing its result screen draws, the championship left as it was.

#include "tests/host/com/vantor/desktop/HostFixture.h"
#include "tests/host/com/vantor/desktop/TestServices.h"

#include "core/GameEngine.h"
#include "core/SceneId.h"
#include "core/text/UiLanguage.h"
#include "flow/AfterPeriod.h"
#include "flow/ChallengeResult.h"
#include "match/BaseGame.h"
#include "menus/MenuHead.h"
#include "online/screens/Leaderboard.h"
#include "stage/core/Director.h"
#include "stage/scene/Label.h"
#include "stage/scene/Scene.h"
#include "ui/ButtonItem.h"
#include "ui/ContinueButton.h"

#include <string>
#include <utility>

namespace {

class ChallengeServiceTest : public hosttest::LeaderboardHostTest {
protected:
    // A new player registered by the game's code, with a name of its own.
    void newPlayer(const std::string& name)
    {
        prefs().userid = "";
        engine().leaderboardLogin();
        ASSERT_TRUE(frameUntil([] { return !engine().isLoginPending(); }));
        ASSERT_FALSE(prefs().userid.empty());
        prefs().username = name;
    }

    const ChallengeStandingData* played(int goals, int against)
    {
        engine().postChallenge(goals, against);
        EXPECT_TRUE(frameUntil([] { return !engine().isChallengeStandingPending(); }));
        return engine().getChallengeStanding();
    }
};

} // namespace

namespace {

stage::Scene* runningScene()
{
    return stage::Director::getInstance()->getRunningScene();
}

int runningSceneId()
{
    stage::Scene* scene = runningScene();
    return scene ? scene->getTag() : 0;
}

// A championship left in the second period of its semi-final.
void leaveAChampionshipInProgress(Preferences& p)
{
    p.champRound = 3;
    p.matchRound = 0;
    p.champOver = false;
    p.sceneID = kSceneIdMatch;
    p.team1 = 5;
    p.team2 = 9;
    p.periodNum = 2;
    p.periodTimer = 700;
    p.team1Goals = 2;
    p.team2Goals = 1;
    p.team1GoalsInPeriod[0] = 2;
    p.team2GoalsInPeriod[0] = 1;
    for (int i = 0; i < 4; ++i) {
        p.semiTeam[i] = 5 + 2 * i;
    }
    p.userTotalGoals = 21;
    p.userTotalScoreBeginner = 140;
    p.silver = 1;
    Preferences::write();
}

} // namespace

TEST_F(ChallengeServiceTest, TheDaysDrawTheStandingsAndTheMatchPlayedFromTheOverlayThroughTheHost)
{
    hosttest::ServiceProcess service;
    ASSERT_FALSE(service.url().empty());
    useService(service.url());

    engine().loadChallenge();
    ASSERT_TRUE(frameUntil([] { return !engine().isChallengePending(); }));
    const ChallengeData first = engine().getChallenge();
    ASSERT_GE(first.day, 0);
    EXPECT_NE(first.team, first.opponent);
    engine().loadChallenge();
    ASSERT_TRUE(frameUntil([] { return !engine().isChallengePending(); }));
    EXPECT_EQ(engine().getChallenge().seed, first.seed);

    newPlayer("Leader");
    const ChallengeStandingData* leader = played(6, 1);
    ASSERT_NE(leader, nullptr);
    EXPECT_TRUE(leader->counted);
    newPlayer("Follower");
    const ChallengeStandingData* follower = played(2, 2);
    ASSERT_NE(follower, nullptr);
    EXPECT_TRUE(follower->counted);
    EXPECT_EQ(follower->players, 2);
    EXPECT_EQ(follower->better, 0);
    EXPECT_EQ(follower->bestName, "Leader");
    EXPECT_EQ(follower->bestGoals, 6);
    // A second attempt is answered with the first, counted result.
    const ChallengeStandingData* again = played(9, 0);
    ASSERT_NE(again, nullptr);
    EXPECT_FALSE(again->counted);
    EXPECT_EQ(again->goals, 2);
    EXPECT_EQ(again->better, 0);

    // A third player loses 0-30; a fourth plays the challenge from the overlay.
    newPlayer("Trailer");
    ASSERT_NE(played(0, 30), nullptr);

    newPlayer("Skater");
    prefs().flagusername = 1;
    useLanguage(kUiLanguageEnglish);
    leaveAChampionshipInProgress(prefs());
    const Preferences before = prefs();

    stage::Director::getInstance()->runWithScene(MenuHead::scene());
    runFrames(30);
    auto* menu = dynamic_cast<MenuHead*>(runningScene()->getChildByTag(kSceneIdMainMenu));
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(tapNode(menu->getLeaderboardsButton()));
    Leaderboard* board = menu->getLeaderboard();
    ASSERT_NE(board, nullptr);
    ASSERT_TRUE(frameUntil([&] { return board->getChallengeButton() && board->getChallengeButton()->isVisible(); }));
    ASSERT_TRUE(tapNode(board->getChallengeButton()));
    ASSERT_EQ(runningSceneId(), kSceneIdMatch);
    EXPECT_EQ(prefs().team1, engine().getChallenge().team);
    EXPECT_EQ(prefs().team2, engine().getChallenge().opponent);

    // The player taps the ice now and then in attack (a tap shoots as the pass arrives) and
    // never dives in defence, so that the match, overtime too, comes to a goal soon (tapping in
    // defence as well, both goalies kept a tie through dozens of overtimes now and then); and it
    // goes on wherever a screen asks: at the change of sides and between the periods.
    constexpr int kMostFrames = 60 * 60 * 12;
    for (int frames = 0; runningSceneId() != kSceneIdChallengeResult && frames < kMostFrames; frames += 10) {
        runFrames(10);
        stage::Node* layer = runningScene()->getChildByTag(runningSceneId());
        stage::Node* next = nullptr;
        if (runningSceneId() == kSceneIdMatch) {
            next = layer->getChildByTag(kMatchTagContinue);
        } else if (runningSceneId() == kSceneIdAfterPeriod) {
            next = layer->getChildByTag(AfterPeriod::kTagContinue);
        }
        if (next && next->isVisible()) {
            // Once: the screen takes its time to go.
            tapNode(next);
            runFrames(60);
            frames += 60;
        } else if (auto* game = dynamic_cast<BaseGame*>(layer);
                   game && !game->isKeeperMode() && frames % 40 == 0) {
            tapNode(layer);
        }
    }
    ASSERT_EQ(runningSceneId(), kSceneIdChallengeResult)
        << "period " << prefs().periodNum << " clock " << prefs().periodTimer << " score " << prefs().team1Goals
        << "-" << prefs().team2Goals << " state "
        << static_cast<BaseGame*>(runningScene()->getChildByTag(kSceneIdMatch))->getMatchState() << " overlay "
        << static_cast<BaseGame*>(runningScene()->getChildByTag(kSceneIdMatch))->getOverlay();
    const int goals = prefs().team1Goals;
    const int against = prefs().team2Goals;
    EXPECT_NE(goals, against);

    // The result went to the service through the host, and its answer is what the screen shows.
    ASSERT_TRUE(frameUntil([] { return !engine().isChallengeStandingPending(); }));
    runFrames(30);
    const ChallengeStandingData* standing = engine().getChallengeStanding();
    ASSERT_NE(standing, nullptr);
    EXPECT_TRUE(standing->counted);
    EXPECT_EQ(standing->goals, goals);
    EXPECT_EQ(standing->players, 4);
    // Ranked by goal margin, then goals, an earlier result first on a tie: of the 6-1, the 2-2
    // and the 0-30, the share the player's result beat.
    const auto worse = [&](int otherGoals, int otherAgainst) {
        return std::pair(otherGoals - otherAgainst, otherGoals) < std::pair(goals - against, goals);
    };
    const int share = 100 * (int(worse(6, 1)) + int(worse(2, 2)) + int(worse(0, 30))) / 3;
    EXPECT_EQ(standing->better, share);
    stage::Node* panel = nodeAt(std::to_string(kSceneIdChallengeResult) + "/" + std::to_string(ChallengeResult::kTagStanding));
    ASSERT_NE(panel, nullptr);
    // The player's own result is the day's best once it beats the 6-1.
    const std::string best = worse(6, 1)
                                 ? "Today's best: Skater " + std::to_string(goals) + " - " + std::to_string(against)
                                 : "Today's best: Leader 6 - 1";
    const std::string shown[] = {"Better than " + std::to_string(share) + " % of today's players",
                                 "4 players have played it today", best, ""};
    for (int line = 0; line < ChallengeResult::kLineCount; ++line) {
        auto* label = dynamic_cast<stage::Label*>(panel->getChildByTag(ChallengeResult::kTagLines + line));
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->getString(), shown[line]);
        EXPECT_TRUE(label->isVisible());
    }
    // Drawn: the red of the first line's letters inside its box on the screen.
    auto* better = panel->getChildByTag(ChallengeResult::kTagLines);
    const stage::Size size = better->getContentSize();
    const stage::Vec2 low = better->convertToWorldSpace(stage::Vec2(0, 0));
    const stage::Vec2 high = better->convertToWorldSpace(stage::Vec2(size.width, size.height));
    int red = 0;
    for (int y = int(low.y); y < int(high.y); ++y) {
        for (int x = int(low.x); x < int(high.x); ++x) {
            const stage::Color4B c = pixel(x, y);
            red += c.r > 150 && c.g < 110 && c.b < 100;
        }
    }
    EXPECT_GT(red, 50);
    saveScreenshot(folder() + "challenge-result.png");

    // Continuing ends the challenge: the championship is as it was left.
    stage::Node* arrow = nodeAt(std::to_string(kSceneIdChallengeResult) + "/" + std::to_string(ChallengeResult::kTagContinue));
    ASSERT_TRUE(frameUntil([&] { return arrow->isVisible(); }));
    ASSERT_TRUE(tapNode(arrow));
    ASSERT_TRUE(frameUntil([] { return runningSceneId() == kSceneIdMainMenu; }));
    EXPECT_FALSE(engine().isPlayingChallenge());
    Preferences expected = before;
    // The leaderboard's own answers (the country, the cache's time) came in meanwhile.
    expected.country = prefs().country;
    expected.cachesync = prefs().cachesync;
    // The challenge's goals pay a coin each, as any match's do; the coins are the player's.
    expected.coins = prefs().coins;
    EXPECT_EQ(prefs(), expected);
    EXPECT_EQ(engine().chooseSceneToContinue(), GameEngine::kContinueMatch);
}
