#pragma once

// The fixture of every game-level test (the core, the services, the widgets and the screens).
//
// Each test starts from a fresh install and leaves nothing behind:
// - the director reset (tests/stage/core/EngineTestFixture.h) and drawing into a headless
//   window of 720 × 480 (setWindowSize for another), the texture and sprite-frame caches empty;
// - the saved record at its initial values, the settings store in a scratch folder of its own
//   (folder()), the generated assets as the resource folder;
// - a new game engine (which connects the video rewards and the sound settings), no localiser,
//   a sound manager as at process start, the audio engine's journal on and empty (audioJournal());
// - every delegate slot empty: the store's, the leaderboard's, the video observer and the video
//   manager (released), and no announcer of achievements;
// - the clock fixed at kStartTime (setTime, advanceTime) and the random seed fixed (seedRandom),
//   so that draws, tables, matches and screens come out the same at every run.
//
// A screen test derives from it (or says `using MainMenuTest = GameTest;`), builds its scene,
// runs it and looks at it:
//
//     TEST_F(MainMenuTest, ContinueOpensTheBracket)
//     {
//         useLanguage(kUiLanguageFinnish);   // the saved "lang", loaded by the localiser
//         stage::Director::getInstance()->runWithScene(MenuHead::scene());
//         runFrames(30);                      // frames of exactly 1/60 s, drawn
//         ASSERT_TRUE(tap("16/3"));           // tags from the running scene down
//         saveScreenshot(folder() + "main-menu.png");   // the last drawn frame, to look at
//     }
//
// It lives in a header so that only the test programs of the game (not those of the engine
// layer) pull the game in.
//
// Tests that talk to the Java host stand-ins start the VM themselves (tests/support/TestJvm.h).

#include "core/Achievements.h"
#include "core/GameEngine.h"
#include "core/RandomSeed.h"
#include "core/Preferences.h"
#include "core/Timestamp.h"
#include "economy/Everyplay.h"
#include "economy/Iap.h"
#include "economy/RewardedVideoMgr.h"
#include "core/text/Localizer.h"
#include "online/Network.h"
#include "stage/audio/AudioEngine.h"
#include "stage/input/Gamepad.h"
#include "ui/FocusNavigator.h"
#include "stage/render/SoftwareRasterizer.h"
#include "stage/io/FileUtils.h"
#include "stage/io/UserDefault.h"
#include "stage/render/SpriteFrameCache.h"
#include "stage/render/TextureCache.h"
#include "stage/scene/Scene.h"
#include "tests/stage/core/EngineTestFixture.h"
#include "tests/support/TempDir.h"
#include "platform/sound/Soundmanager.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <sstream>
#include <string>

/// See above.
class GameTest : public stage::test::EngineTest {
protected:
    /// The fixed clock's time at the start of each test: 2026-01-01 00:00:00 UTC.
    static constexpr int64_t kStartTime = 1767225600;
    static constexpr unsigned kSeed = 1;

    void SetUp() override
    {
        EngineTest::SetUp();
        mResources = stage::FileUtils::getInstance()->getResourceDirectory();
        stage::FileUtils::getInstance()->setResourceDirectory(BRIMFROST_ASSET_DIR);
        startFresh();
    }

    void TearDown() override
    {
        resetGame("");
        stage::AudioEngine::getInstance()->setJournalEnabled(false);
        stage::FileUtils::getInstance()->setResourceDirectory(mResources);
        EngineTest::TearDown();
    }

    static Preferences& prefs() { return *Preferences::sharedPreferences(); }
    static GameEngine& engine() { return *GameEngine::getInstance(); }

    /// Everything as at the start of the test again, on a new scratch folder: for a test that
    /// plays the same thing twice from the same start.
    void restartGame()
    {
        auto previous = std::make_unique<stage::test::TempDir>();
        std::swap(mFolder, previous);
        // The previous folder goes once the store in it is closed.
        startFresh();
    }

    /// The scratch folder that is the writable directory (ends with a separator).
    const std::string& folder() const { return mFolder->path(); }
    /// Closes the store so that the next access opens its file again, as a new process would.
    static void reopenStore() { stage::UserDefault::destroyInstance(); }

    /// Draws into a new headless window of this size in pixels from now on. Call it before the
    /// scene is built: textures belong to the window that made them, so the caches are emptied.
    void setWindowSize(int width, int height)
    {
        dropCaches();
        mBackend = std::make_unique<stage::SoftwareRasterizer>(width, height);
        stage::Director::getInstance()->setBackend(mBackend.get());
    }
    stage::SoftwareRasterizer& backend() { return *mBackend; }

    /// Saves `language` (an EUiLanguage, or any value a store may hold) as the interface
    /// language and loads its texts.
    static void useLanguage(int language)
    {
        prefs().lang = language;
        Localizer::instance()->setup();
    }

    /// Timestamp::getTime() answers this from now on.
    static void setTime(int64_t time) { sNow = time; }
    static void advanceTime(int64_t seconds) { sNow += seconds; }

    /// Seeds rand() and every later re-seeding (the tournament's draws, each period's puck),
    /// which then all start from `seed`.
    static void seedRandom(unsigned seed)
    {
        sSeed = seed;
        std::srand(seed);
        RandomSeed::setClock(&seedClock);
    }

    /// The node reached from the running scene through children of these tags ("12/3/1"), or
    /// null (with the reason as a test failure).
    static stage::Node* nodeAt(const std::string& tagPath)
    {
        stage::Node* node = stage::Director::getInstance()->getRunningScene();
        std::istringstream tags(tagPath);
        std::string tag;
        while (node && std::getline(tags, tag, '/')) {
            node = node->getChildByTag(std::atoi(tag.c_str()));
        }
        if (!node) {
            ADD_FAILURE() << "no node at tag path \"" << tagPath << "\"";
        }
        return node;
    }

    /// Touches the centre of the node at `tagPath` and lifts the finger a frame later, then runs
    /// one more frame. False when there is no such node.
    bool tap(const std::string& tagPath) { return tapNode(nodeAt(tagPath)); }

    /// The same for a node found otherwise; false for null.
    bool tapNode(stage::Node* node)
    {
        if (!node) {
            return false;
        }
        const stage::Size& size = node->getContentSize();
        const stage::Vec2 centre = node->convertToWorldSpace(stage::Vec2(size.width / 2, size.height / 2));
        stage::Director::getInstance()->dispatchTouchesBegan({{1, centre}});
        runFrames(1);
        stage::Director::getInstance()->dispatchTouchesEnded({{1, centre}});
        runFrames(1);
        return true;
    }

    /// Saves the last drawn frame as a PNG (run a frame first); false when it cannot.
    bool saveScreenshot(const std::string& path)
    {
        const bool saved = mBackend->savePng(path);
        EXPECT_TRUE(saved) << "no screenshot at " << path << " (was a frame drawn?)";
        return saved;
    }

    /// A pixel of the last drawn frame, from the bottom left.
    stage::Color4B pixel(int x, int y) const { return mBackend->getPixel(x, y); }

    /// What the audio engine was asked since the last look, one line each.
    static std::string audioJournal()
    {
        std::string lines;
        for (const std::string& line : stage::AudioEngine::getInstance()->getJournal()) {
            lines += line + "\n";
        }
        stage::AudioEngine::getInstance()->clearJournal();
        return lines;
    }

private:
    static int64_t fixedTime() { return sNow; }
    static std::time_t seedClock(std::time_t* out)
    {
        if (out) {
            *out = static_cast<std::time_t>(sSeed);
        }
        return static_cast<std::time_t>(sSeed);
    }

    void startFresh()
    {
        resetGame(mFolder->path());
        // No controller plugged in, no key focus shown.
        stage::Gamepad::instance().setDisconnected();
        FocusNavigator::shared().hide();
        setWindowSize(720, 480);
        stage::AudioEngine::getInstance()->setJournalEnabled(true);
        stage::AudioEngine::getInstance()->clearJournal();
    }

    /// The caches emptied, and pictures read from now on kept at the size they were made.
    static void dropCaches()
    {
        stage::SpriteFrameCache::getInstance()->removeAllSpriteFrames();
        stage::TextureCache::getInstance()->removeAllTextures();
        stage::TextureCache::setDrawScale(0);
    }

    /// Every singleton, cache and slot of the game as at a fresh start, with the store in
    /// `writable`. The engine is made again unless the test is ending.
    void resetGame(const std::string& writable)
    {
        stage::Director::getInstance()->reset();
        dropCaches();
        GameEngine::release();
        RewardedVideoMgr::release();
        Localizer::release();
        Soundmanager::sharedSoundmanager()->reset();
        stage::AudioEngine::getInstance()->stopBackgroundMusic(true);
        stage::AudioEngine::getInstance()->clearJournal();
        Iap::setDelegate(nullptr);
        Network::setDelegate(nullptr);
        Everyplay::setObserver(nullptr);
        setAchievementAnnouncer(nullptr);
        stage::UserDefault::destroyInstance();
        stage::FileUtils::getInstance()->setWritablePath(writable);
        // A match apart (the day's challenge) ends with the test that played it.
        Preferences::setMatchApart(false);
        Preferences::sharedPreferences()->resetToInitialValues();
        if (writable.empty()) {
            Timestamp::setClock(nullptr);
            RandomSeed::setClock(nullptr);
            return;
        }
        setTime(kStartTime);
        Timestamp::setClock(&fixedTime);
        seedRandom(kSeed);
        GameEngine::getInstance();
    }

    static inline int64_t sNow = kStartTime;
    static inline unsigned sSeed = kSeed;

    std::unique_ptr<stage::test::TempDir> mFolder = std::make_unique<stage::test::TempDir>();
    std::string mResources;
    std::unique_ptr<stage::SoftwareRasterizer> mBackend;
};

