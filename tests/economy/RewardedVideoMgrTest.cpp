/*
 * Tests the manager that shows a rewarded video and pays for it. Calling show remembers the
 * placement, asks the host whether a video is ready, and if so pauses the music and starts it;
 * onVideoCompleted ends the showing and pays by the remembered placement if the video was watched.
 * These tests call onVideoCompleted directly, so no frame has to run in between. While a video is
 * showing the manager also holds back the music and takes the back key. The singleton, the
 * preferences and the host's ready flag are shared state, which the fixture and the tests set
 * before use.
 */
#include "economy/RewardedVideoMgr.h"

#include "stage/audio/AudioEngine.h"
#include "stage/core/Director.h"
#include "tests/host-doubles/HostJournal.h"
#include "tests/support/GameTest.h"
#include "platform/sound/Soundmanager.h"

#include <gtest/gtest.h>

#include <string>
#include "tests/support/HostCallbacks.h"

namespace {


class CountingDelegate : public RewardedVideoDelegate {
public:
    void onRewardedVideoCompleted() override { ++mCalls; }
    int mCalls = 0;
};

class RewardedVideoTest : public GameTest {
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        ASSERT_NE(stage::test::jvmEnv(), nullptr);
        // Tests start with no video ready and have to switch it on themselves. Music is already
        // playing and the journals are emptied, so a pause or resume found later was caused by the
        // test.
        hostjournal::call(kEveryplay, "setReady", "(Z)V", {false});
        Soundmanager::sharedSoundmanager()->playBackgroundMusic();
        audioJournal();
        hostjournal::take();
    }

    static RewardedVideoMgr* videos() { return RewardedVideoMgr::instance(); }

    // A championship whose quarter-final the user lost 1–3.
    static void loseQuarterfinal()
    {
        // The goals tell the two sides apart: a replay that is granted changes the round and the
        // score, so both can be checked against 2 and 1–3.
        prefs().champRound = 2;
        prefs().team1Goals = 1;
        prefs().team2Goals = 3;
    }
};

} // namespace

TEST_F(RewardedVideoTest, InitPreparesTheServiceAndObservesIt)
{
    videos()->init();
    EXPECT_EQ(hostjournal::take(), "Everyplay.init()\n");
    EXPECT_EQ(Everyplay::getObserver(), videos());
    RewardedVideoMgr::release();
    // The observer is a plain pointer to the manager, so releasing the manager has to withdraw it
    // or a later report would reach a deleted object.
    EXPECT_EQ(Everyplay::getObserver(), nullptr);
}

TEST_F(RewardedVideoTest, NoVideoReadyShowsNothingAndKeepsTheMusic)
{
    videos()->show(RewardedVideoMgr::kPlacementReplay);
    EXPECT_FALSE(videos()->isShowing());
    EXPECT_FALSE(videos()->canShowAds());
    // The placement is remembered even though nothing was shown. The two journal lines below come
    // from show and from canShowAds, each of which asks the host anew.
    EXPECT_EQ(videos()->getPlacement(), RewardedVideoMgr::kPlacementReplay);
    EXPECT_EQ(hostjournal::take(), "Everyplay.canShowRewardedAds()\nEveryplay.canShowRewardedAds()\n");
    EXPECT_EQ(audioJournal(), "");
}

TEST_F(RewardedVideoTest, AReadyVideoPausesTheMusicThenPlays)
{
    hostjournal::call(kEveryplay, "setReady", "(Z)V", {true});
    videos()->show(RewardedVideoMgr::kPlacementFreeCoins);
    EXPECT_TRUE(videos()->isShowing());
    // The host is asked before it is told to play, and the music is paused only for a video that
    // really starts.
    EXPECT_EQ(hostjournal::take(), "Everyplay.canShowRewardedAds()\nEveryplay.showRewarded()\n");
    EXPECT_EQ(audioJournal(), "pauseBackgroundMusic\n");
}

TEST_F(RewardedVideoTest, TheEndOfAVideoPaysItsPlacementOnlyWhenWatched)
{
    struct Case {
        RewardedVideoMgr::RewardedVideoPlacement placement;
        bool skipped;
        bool withDelegate;
        int coins;
        int champRound;
        int delegateCalls;
    };
    // A watched free coins video pays 40, from 30 to 70, and a watched replay takes the
    // championship from round 2 back to 1. A skipped one pays nothing and does not call the
    // delegate. Placement 7 is not a known one and pays as free coins do.
    const Case cases[] = {
        {RewardedVideoMgr::kPlacementFreeCoins, false, true, 70, 2, 1},
        {RewardedVideoMgr::kPlacementFreeCoins, false, false, 70, 2, 0},
        {RewardedVideoMgr::kPlacementFreeCoins, true, true, 30, 2, 0},
        {RewardedVideoMgr::kPlacementReplay, false, true, 30, 1, 1},
        {RewardedVideoMgr::kPlacementReplay, true, true, 30, 2, 0},
        {static_cast<RewardedVideoMgr::RewardedVideoPlacement>(7), false, false, 70, 2, 0},
    };
    hostjournal::call(kEveryplay, "setReady", "(Z)V", {true});
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "placement " << c.placement << (c.skipped ? ", skipped" : ", watched")
                                        << (c.withDelegate ? ", delegate" : ""));
        prefs().resetToInitialValues();
        loseQuarterfinal();
        CountingDelegate delegate;
        videos()->setDelegate(c.withDelegate ? &delegate : nullptr);
        videos()->show(c.placement);
        ASSERT_TRUE(videos()->isShowing());
        videos()->onVideoCompleted("note", c.skipped);
        EXPECT_FALSE(videos()->isShowing());
        EXPECT_EQ(prefs().coins, c.coins);
        EXPECT_EQ(prefs().champRound, c.champRound);
        EXPECT_EQ(delegate.mCalls, c.delegateCalls);
        // A skipped video leaves the delegate in place for the next try.
        EXPECT_EQ(videos()->getDelegate(), c.withDelegate ? &delegate : nullptr);
        // The delegate lives for one pass of the loop, so the manager must let go of its address
        // before the pass ends.
        videos()->setDelegate(nullptr);
    }
}

TEST_F(RewardedVideoTest, AReportWithoutAShowPaysTheLastPlacementOrFreeCoins)
{
    // With nothing shown before, a report pays free coins: 30 becomes 70.
    videos()->onVideoCompleted("", false);
    EXPECT_EQ(prefs().coins, 70);
    loseQuarterfinal();
    // No video is ready, so nothing plays, yet the placement is kept and decides the next payment.
    // The replay takes the round from 2 to 1 and the user's goals from 1 to 3, and the coins stay
    // at 70.
    videos()->show(RewardedVideoMgr::kPlacementReplay);
    videos()->onVideoCompleted("", false);
    EXPECT_EQ(prefs().champRound, 1);
    EXPECT_EQ(prefs().team1Goals, 3);
    EXPECT_EQ(prefs().coins, 70);
}

TEST_F(RewardedVideoTest, TheBackKeyGoesToTheVideoWhileItIsOnScreen)
{
    struct Screen : stage::KeypadDelegate {
        void keyBackClicked() override { ++backs; }
        int backs = 0;
    } screen;
    stage::KeypadDispatcher* keys = stage::Director::getInstance()->getKeypadDispatcher();
    keys->addDelegate(&screen, nullptr);
    hostjournal::call(kEveryplay, "setReady", "(Z)V", {true});
    videos()->show(RewardedVideoMgr::kPlacementFreeCoins);
    hostjournal::take();

    // The key is passed to the host's video first and must not reach the screen as well, or one
    // press would act twice.
    stage::Director::getInstance()->dispatchBackKey();
    EXPECT_EQ(hostjournal::take(), "Everyplay.onBackPressed()\n");
    EXPECT_EQ(screen.backs, 0);

    // Once the video has ended the screen has its key back.
    videos()->onVideoCompleted("", true);
    stage::Director::getInstance()->dispatchBackKey();
    EXPECT_EQ(screen.backs, 1);
    EXPECT_EQ(hostjournal::take(), "");
    // The screen is a local object, so it has to leave the dispatcher before it goes out of scope.
    keys->removeDelegate(&screen);
}

TEST_F(RewardedVideoTest, TheMusicWaitsUntilTheVideoHasEnded)
{
    hostjournal::call(kEveryplay, "setReady", "(Z)V", {true});
    videos()->show(RewardedVideoMgr::kPlacementFreeCoins);
    Soundmanager::sharedSoundmanager()->resumeBackgroundMusic();
    // The resume asked for during the video leaves no entry; only the pause from show is there.
    EXPECT_EQ(audioJournal(), "pauseBackgroundMusic\n");
    videos()->onVideoCompleted("", true);
    Soundmanager::sharedSoundmanager()->resumeBackgroundMusic();
    // One entry for one request: onVideoCompleted lifts the hold but does not resume the music by
    // itself.
    EXPECT_EQ(audioJournal(), "resumeBackgroundMusic\n");

    // A manager released in the middle of a video holds the music no longer.
    videos()->show(RewardedVideoMgr::kPlacementFreeCoins);
    RewardedVideoMgr::release();
    Soundmanager::sharedSoundmanager()->resumeBackgroundMusic();
    EXPECT_EQ(audioJournal(), "pauseBackgroundMusic\nresumeBackgroundMusic\n");
}

TEST_F(RewardedVideoTest, WithoutTheEngineAWatchedVideoPaysNothing)
{
    GameEngine::release();
    videos()->onVideoCompleted("", false);
    // The payment goes through the game engine, so a report arriving after its release must be
    // harmless and leave the starting 30 coins alone.
    EXPECT_EQ(prefs().coins, 30);
}

TEST(RewardedVideoWithoutHost, NoVideoIsShownAndTheMusicIsNotPaused)
{
    hostjournal::expectSkippedWithoutHost([] {
        Soundmanager::sharedSoundmanager()->playBackgroundMusic();
        // There is no fixture here to prepare the audio journal. It is switched on after the music
        // has started, so an empty journal at the end means that no pause was made.
        stage::AudioEngine::getInstance()->setJournalEnabled(true);
        Everyplay::init();
        bool shown = Everyplay::showRewarded();
        RewardedVideoMgr::instance()->show(RewardedVideoMgr::kPlacementFreeCoins);
        return !shown && !Everyplay::canShowRewardedAds() && !RewardedVideoMgr::instance()->isShowing() &&
               stage::AudioEngine::getInstance()->getJournal().empty();
    });
}
