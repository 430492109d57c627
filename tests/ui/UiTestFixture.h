#pragma once

// What every UI kit test starts from: a fresh install (the record at its initial values, no game
// engine, localiser or video manager, the settings store in a scratch folder), the generated
// assets, a running scene drawn by the headless backend, the in-process Java VM with the host's
// store and video stand-ins, and the audio engine's journal. Frames are exactly 1/60 s.

#include "core/GameEngine.h"
#include "core/Preferences.h"
#include "economy/Iap.h"
#include "economy/RewardedVideoMgr.h"
#include "menus/Localizer.h"
#include "stage/audio/AudioEngine.h"
#include "stage/backend/headless/HeadlessBackend.h"
#include "stage/core/Director.h"
#include "stage/io/FileUtils.h"
#include "stage/io/UserDefault.h"
#include "stage/render/SpriteFrameCache.h"
#include "stage/render/TextureCache.h"
#include "stage/scene/Scene.h"
#include "tests/host/com/vantor/testing/HostJournal.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace uitest {

inline const char* kIap = "com/vantor/iap/Iap";
inline const char* kEveryplay = "com/vantor/ads/Everyplay";
inline const char* kCoinPack = "com.vantor.brimfrost.coins2";

class UiTest : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60;

    void SetUp() override
    {
        ASSERT_NE(stage::test::jvmEnv(), nullptr);
        static const JNINativeMethod iapNatives[] = {
            {const_cast<char*>("nativeProductsDownloaded"), const_cast<char*>("()V"),
             reinterpret_cast<void*>(&Java_com_vantor_iap_Iap_nativeProductsDownloaded)},
            {const_cast<char*>("nativePurchaseStateUpdated"), const_cast<char*>("(Ljava/lang/String;I)V"),
             reinterpret_cast<void*>(&Java_com_vantor_iap_Iap_nativePurchaseStateUpdated)},
        };
        ASSERT_TRUE(stage::test::registerNatives(kIap, iapNatives, 2));
        resetGame(mFolder.path());
        stage::FileUtils::getInstance()->setResourceDirectory(std::string(BRIMFROST_ASSET_DIR) + "/");
        startScreen(720, 480);
        hostjournal::call(kIap, "clearProducts", "()V");
        hostjournal::call(kIap, "setAnswers", "(ZZ)V", {true, true});
        hostjournal::call(kEveryplay, "setReady", "(Z)V", {false});
        Iap::init();
        Iap::setDelegate(GameEngine::getInstance());
        hostjournal::take();
        stage::AudioEngine::getInstance()->setJournalEnabled(true);
        stage::AudioEngine::getInstance()->clearJournal();
    }

    void TearDown() override
    {
        stage::AudioEngine::getInstance()->setJournalEnabled(false);
        stage::Director::getInstance()->reset();
        mBackend.reset();
        stage::SpriteFrameCache::getInstance()->removeAllSpriteFrames();
        stage::TextureCache::getInstance()->removeAllTextures();
        Iap::release();
        resetGame("");
    }

    /// A new running scene in a window of this size (widgets read the size when they are built).
    stage::Scene* startScreen(int width, int height)
    {
        stage::Director* director = stage::Director::getInstance();
        director->reset();
        mBackend = std::make_unique<stage::HeadlessBackend>(width, height);
        director->setBackend(mBackend.get());
        mScene = stage::Scene::create();
        director->runWithScene(mScene);
        return mScene;
    }

    /// The interface language for the texts made from now on.
    static void useLanguage(int language)
    {
        prefs().lang = language;
        Localizer::instance()->setup();
    }

    void frames(int count)
    {
        for (int i = 0; i < count; ++i) {
            stage::Director::getInstance()->mainLoop(kFrame);
        }
    }

    /// Down and up on the middle of `node` as drawn now, a frame apart, and a frame after.
    void tap(const stage::Node* node) { tapAt(centreOf(node)); }
    void tapAt(stage::Vec2 at)
    {
        stage::Director::getInstance()->dispatchTouchesBegan({{1, at}});
        frames(1);
        stage::Director::getInstance()->dispatchTouchesEnded({{1, at}});
        frames(1);
    }
    static stage::Vec2 centreOf(const stage::Node* node)
    {
        const stage::Size size = node->getContentSize();
        return node->convertToWorldSpace(stage::Vec2(size.width * 0.5f, size.height * 0.5f));
    }

    /// What the audio engine was asked since the last look, one line each.
    static std::string sounds()
    {
        std::string lines;
        for (const std::string& line : stage::AudioEngine::getInstance()->getJournal()) {
            lines += line + "\n";
        }
        stage::AudioEngine::getInstance()->clearJournal();
        return lines;
    }

    static Preferences& prefs() { return *Preferences::sharedPreferences(); }
    static GameEngine& engine() { return *GameEngine::getInstance(); }
    stage::Scene* scene() const { return mScene; }
    stage::HeadlessBackend& backend() { return *mBackend; }

private:
    static void resetGame(const std::string& writable)
    {
        GameEngine::release();
        Localizer::release();
        RewardedVideoMgr::release();
        stage::UserDefault::destroyInstance();
        stage::FileUtils::getInstance()->setWritablePath(writable);
        Preferences::sharedPreferences()->resetToInitialValues();
    }

    stage::test::TempDir mFolder;
    std::unique_ptr<stage::HeadlessBackend> mBackend;
    stage::Scene* mScene = nullptr;
};

/// Records the call-backs a widget makes, in order, with the frame they came in.
class Owner : public stage::Ref {
public:
    void pressed() { mLog += "pressed@" + std::to_string(stage::Director::getInstance()->getTotalFrames()) + " "; }
    void pressedBy(stage::Ref* sender)
    {
        mSender = sender;
        pressed();
    }
    std::string mLog;
    stage::Ref* mSender = nullptr;
};

} // namespace uitest
