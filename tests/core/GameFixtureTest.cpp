// The game fixture itself: what every screen test relies on.

#include "core/GameEngine.h"
#include "core/PlayOffGrid.h"
#include "core/Timestamp.h"
#include "economy/Everyplay.h"
#include "economy/Iap.h"
#include "economy/RewardedVideoMgr.h"
#include "online/Network.h"
#include "stage/action/TransformActions.h"
#include "stage/render/Image.h"
#include "stage/render/TextureCache.h"
#include "stage/scene/Layer.h"
#include "stage/scene/Menu.h"
#include "stage/scene/MenuItem.h"
#include "tests/support/GameTest.h"
#include "platform/sound/Soundmanager.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using GameFixtureTest = GameTest;

// This and the next three classes do nothing when called. They give EachTestStartsFromAFreshStart
// real objects to register, so that a null pointer afterwards proves the registration was removed.
class NullIapDelegate : public Iap::IapDelegate {
    void productsDownloaded() override {}
    void purchaseStateUpdated(const char*, int) override {}
};

class NullNetworkDelegate : public Network::Delegate {
    void onLeaderboardLogin(int, const char*) override {}
    void onGetLeaderboard(int, const char*) override {}
    void onGetChallenge(int, const char*) override {}
    void onPostChallenge(int, const char*) override {}
};

class NullObserver : public EveryplayObserver {
    void onVideoCompleted(const char*, bool) override {}
};

class NullVideoDelegate : public RewardedVideoDelegate {
    void onRewardedVideoCompleted() override {}
};

} // namespace

TEST_F(GameFixtureTest, ATapFollowsTheTagPathFromTheRunningScene)
{
    // Captured by reference in the item callbacks, so it has to exist before them and outlast the
    // taps.
    std::vector<std::string> taps;
    stage::Scene* scene = stage::Scene::create();
    stage::Layer* layer = stage::Layer::create();
    scene->addChild(layer, 0, 12);
    stage::MenuItem* first = stage::MenuItem::create([&](stage::Ref*) { taps.push_back("first"); });
    stage::MenuItem* second = stage::MenuItem::create([&](stage::Ref*) { taps.push_back("second"); });
    for (stage::MenuItem* item : {first, second}) {
        // The items are built from a callback alone, so they are given an area that a tap can hit.
        item->setContentSize(stage::Size(80, 40));
    }
    first->setPosition(-200, 0);
    // The items are 80 wide and their positions 350 apart in x, so one tap cannot hit both.
    second->setPosition(150, 100);
    stage::Menu* menu = stage::Menu::create(first, second, nullptr);
    first->setTag(1);
    second->setTag(2);
    layer->addChild(menu, 0, 3);
    stage::Director::getInstance()->runWithScene(scene);

    // The path starts below the scene: layer 12, menu 3, item 2. Tapping the second item first
    // shows that the tags choose the target and not the order of the children.
    EXPECT_TRUE(tap("12/3/2"));
    EXPECT_TRUE(tap("12/3/1"));
    EXPECT_EQ(taps, (std::vector<std::string>{"second", "first"}));
}

TEST_F(GameFixtureTest, AMissingNodeIsAFailureNotACrash)
{
    stage::Director::getInstance()->runWithScene(stage::Scene::create());
    // The macro passes when the statement reports one non-fatal failure with this text, so the
    // failure expected from nodeAt() does not fail the test.
    EXPECT_NONFATAL_FAILURE(nodeAt("4/5"), "no node at tag path \"4/5\"");
}

TEST_F(GameFixtureTest, FramesLastASixtiethOfASecondAndAreDrawnInTheWindow)
{
    setWindowSize(120, 80);
    stage::Scene* scene = stage::Scene::create();
    stage::LayerColor* block = stage::LayerColor::create(stage::Color4B{255, 0, 0, 255}, 20, 20);
    scene->addChild(block);
    stage::Director::getInstance()->runWithScene(scene);
    block->runAction(stage::MoveTo::create(1.0f, stage::Vec2(60, 0)));

    // 30 frames of 1/60 s make half a second, so the one-second move to x = 60 has reached 30.
    runFrames(30);
    EXPECT_NEAR(block->getPositionX(), 30, 0.5f);
    // The block is 20 wide and now covers about x 30 to 50, so 40 is red. The pixel at 10 was
    // covered at the start and is black again, so old frames do not show through.
    EXPECT_EQ(backend().getPixel(40, 10), (stage::Color4B{255, 0, 0, 255}));
    EXPECT_EQ(backend().getPixel(10, 10), (stage::Color4B{0, 0, 0, 255}));

    const std::string path = folder() + "frame.png";
    ASSERT_TRUE(saveScreenshot(path));
    stage::Image image;
    ASSERT_TRUE(image.initWithFile(path));
    // The picture has the window's size, set at the top of the test.
    EXPECT_EQ(image.getWidth(), 120);
    EXPECT_EQ(image.getHeight(), 80);
}

TEST_F(GameFixtureTest, TheClockAndTheDrawsAreTheTestsOwn)
{
    EXPECT_EQ(Timestamp::getTime(), kStartTime);
    advanceTime(61);
    EXPECT_EQ(Timestamp::getTime(), kStartTime + 61);
    setTime(5);
    EXPECT_EQ(Timestamp::getTime(), 5);

    // The tournament re-seeds from its clock at each draw: one seed, one draw.
    std::vector<int> draws[2];
    for (std::vector<int>& draw : draws) {
        // Both draws must start from the same record, or equal seeds would not be enough for equal
        // results.
        prefs().resetToInitialValues();
        seedRandom(42);
        PlayOffGrid::createRoundRobinGrid();
        // Copied out, because the reset before the second draw wipes the record.
        draw.assign(std::begin(prefs().roundRobinTeam), std::end(prefs().roundRobinTeam));
    }
    EXPECT_EQ(draws[0], draws[1]);
    seedRandom(3);
    const int first = std::rand();
    // The same seed also restarts std::rand(), so its first number repeats.
    seedRandom(3);
    EXPECT_EQ(std::rand(), first);
}

TEST_F(GameFixtureTest, TheStoreIsInAnEmptyScratchFolder)
{
    // Starting a test writes no file; the first one appears with the write below.
    EXPECT_TRUE(std::filesystem::is_empty(folder()));
    prefs().coins = 999;
    Preferences::write();
    EXPECT_FALSE(std::filesystem::is_empty(folder()));
}

TEST_F(GameFixtureTest, EachTestStartsFromAFreshStart)
{
    // Leave behind everything a screen could touch...
    stage::Director::getInstance()->runWithScene(stage::Scene::create());
    prefs().coins = 999;
    prefs().sound = false;
    // These four are local to the test, so TearDown() has to remove the registrations before they
    // go out of scope.
    NullIapDelegate store;
    NullNetworkDelegate leaderboard;
    NullObserver observer;
    NullVideoDelegate screen;
    Iap::setDelegate(&store);
    Network::setDelegate(&leaderboard);
    Everyplay::setObserver(&observer);
    RewardedVideoMgr::instance()->setDelegate(&screen);
    Soundmanager::sharedSoundmanager()->playBackgroundMusic();
    // Checked here so that the missing texture after the restart means it was dropped and not that
    // it never loaded.
    ASSERT_NE(stage::TextureCache::getInstance()->addImage("111.png"), nullptr);

    // ...and the next test's start has none of it.
    TearDown();
    // Restores the pairing: the framework still calls TearDown() once more after the test body.
    SetUp();
    EXPECT_EQ(stage::Director::getInstance()->getRunningScene(), nullptr);
    EXPECT_EQ(stage::TextureCache::getInstance()->textureForKey("111.png"), nullptr);
    // The 30 coins of a fresh start, not the 999 set above.
    EXPECT_EQ(prefs().coins, 30);
    EXPECT_EQ(Iap::getDelegate(), nullptr);
    EXPECT_EQ(Network::getDelegate(), nullptr);
    EXPECT_EQ(Everyplay::getObserver(), nullptr);
    EXPECT_EQ(RewardedVideoMgr::instance()->getDelegate(), nullptr);
    EXPECT_FALSE(Soundmanager::sharedSoundmanager()->isMusicStarted());
    EXPECT_EQ(audioJournal(), "");
    // The saved settings are followed again: sound on.
    Soundmanager::sharedSoundmanager()->onWhistleSound();
    // With the sound setting still false from above, no effect would be played here.
    EXPECT_EQ(audioJournal(), "playEffect whistle.mp3\n");
}
