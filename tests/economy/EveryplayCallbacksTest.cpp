/*
 * Follows the end of a rewarded video from the Java host's native callback to the game. A report
 * made on the host side is held until the next frame, then handed to the observer on the main
 * thread, and after that the background music resumes. The first tests use a recording observer or
 * none, the later ones the real video manager, so that coins and championship state can be checked
 * as well. Each test therefore reports first, then runs a frame, then looks at the result.
 */
#include "economy/Everyplay.h"

#include "economy/RewardedVideoMgr.h"
#include "stage/audio/AudioEngine.h"
#include "stage/core/Director.h"
#include "tests/host-doubles/HostJournal.h"
#include "tests/support/GameTest.h"
#include "tests/support/HostCallbacks.h"
#include "platform/sound/Soundmanager.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>

namespace {


// Notes each call with the thread it came on. The main thread is taken to be the one that
// constructs the observer, so it has to be created in the test body and not on a host thread.
class RecordingObserver : public EveryplayObserver {
public:
    void onVideoCompleted(const char* text, bool skipped) override
    {
        bool onMain = std::this_thread::get_id() == mMainThread;
        mLog += std::string("onVideoCompleted(") + text + ", " + (skipped ? "skipped" : "watched") + ")" +
                (onMain ? " on main\n" : " on another thread\n");
    }

    std::string mLog;

private:
    std::thread::id mMainThread = std::this_thread::get_id();
};

class EveryplayCallbacks : public GameTest {
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        ASSERT_NE(stage::test::jvmEnv(), nullptr);
        // Binds the Java method to its C++ entry point by name and signature: a string and a
        // boolean in, nothing out. The count passed to registerNatives has to match this table.
        static const JNINativeMethod natives[] = {
            {const_cast<char*>("nativeOnVideoCompleted"), const_cast<char*>("(Ljava/lang/String;Z)V"),
             reinterpret_cast<void*>(&Java_com_vantor_ads_Everyplay_nativeOnVideoCompleted)},
        };
        ASSERT_TRUE(stage::test::registerNatives(kEveryplay, natives, 1));
        hostjournal::call(kEveryplay, "setReady", "(Z)V", {true});
        // Music is started first and both journals are emptied last, so that a test reads only the
        // calls it caused itself.
        Soundmanager::sharedSoundmanager()->playBackgroundMusic();
        audioJournal();
        hostjournal::take();
    }

    void TearDown() override
    {
        // The host's ready flag would otherwise carry over into tests that expect no video.
        hostjournal::call(kEveryplay, "setReady", "(Z)V", {false});
        GameTest::TearDown();
    }

    static void report(const char* text, bool skipped)
    {
        hostjournal::call(kEveryplay, "reportVideoCompleted", "(Ljava/lang/String;Z)V", {text, skipped});
    }
};

} // namespace

TEST_F(EveryplayCallbacks, TheReportReachesTheObserverOnTheMainThreadThenResumesTheMusic)
{
    RecordingObserver observer;
    Everyplay::setObserver(&observer);
    report("video \xC3\xA4", false);
    // A null text from Java has to arrive as an empty string, since the observer appends it to a
    // std::string.
    report(nullptr, true);
    EXPECT_EQ(observer.mLog, "");
    EXPECT_EQ(audioJournal(), "");
    runFrames(1);
    EXPECT_EQ(observer.mLog, "onVideoCompleted(video \xC3\xA4, watched) on main\n"
                             "onVideoCompleted(, skipped) on main\n");
    EXPECT_EQ(audioJournal(), "resumeBackgroundMusic\nresumeBackgroundMusic\n");
}

TEST_F(EveryplayCallbacks, WithoutAnObserverTheMusicStillResumes)
{
    report("", false);
    runFrames(1);
    EXPECT_EQ(audioJournal(), "resumeBackgroundMusic\n");
    // 30 is the untouched starting balance: a watched video pays nothing when nobody observes it.
    EXPECT_EQ(prefs().coins, 30);
}

TEST_F(EveryplayCallbacks, AWatchedFreeCoinsVideoEndToEnd)
{
    RewardedVideoMgr* videos = RewardedVideoMgr::instance();
    videos->init();
    videos->show(RewardedVideoMgr::kPlacementFreeCoins);
    EXPECT_EQ(audioJournal(), "pauseBackgroundMusic\n");
    // While the video shows, coming back to the foreground leaves the music paused.
    Soundmanager::sharedSoundmanager()->resumeBackgroundMusic();
    EXPECT_EQ(audioJournal(), "");

    report("done", false);
    // The report alone changes nothing; the manager counts as showing until the frame delivers it.
    // Then the 40 free coins turn 30 into 70.
    EXPECT_TRUE(videos->isShowing());
    EXPECT_EQ(prefs().coins, 30);
    runFrames(1);
    EXPECT_FALSE(videos->isShowing());
    EXPECT_EQ(prefs().coins, 70);
    EXPECT_EQ(audioJournal(), "resumeBackgroundMusic\n");
    EXPECT_EQ(hostjournal::take(), "Everyplay.init()\n"
                                   "Everyplay.canShowRewardedAds()\n"
                                   "Everyplay.showRewarded()\n"
                                   "Analytics.logEvent(IAP_FREE_COINS, Coins total;70;Scene;Unknown scene;)\n");
}

TEST_F(EveryplayCallbacks, ASkippedReplayVideoLeavesTheChampionshipAsItWas)
{
    prefs().champRound = 3;
    prefs().team1Goals = 0;
    prefs().team2Goals = 2;
    RewardedVideoMgr* videos = RewardedVideoMgr::instance();
    videos->init();
    videos->show(RewardedVideoMgr::kPlacementReplay);
    report("skipped", true);
    runFrames(1);
    EXPECT_FALSE(videos->isShowing());
    EXPECT_EQ(prefs().champRound, 3);
    EXPECT_EQ(prefs().team2Goals, 2);
    EXPECT_EQ(audioJournal(), "pauseBackgroundMusic\nresumeBackgroundMusic\n");
}
