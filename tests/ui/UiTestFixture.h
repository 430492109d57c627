#pragma once

// What every UI kit test starts from: the game's fixture (tests/support/GameTest.h), the in-process
// Java VM with the host's store and video stand-ins, and a running scene to put widgets on.

#include "economy/Iap.h"
#include "stage/core/Director.h"
#include "stage/scene/Scene.h"
#include "tests/host-doubles/HostJournal.h"
#include "tests/support/GameTest.h"
#include "tests/support/HostCallbacks.h"
#include "tests/support/TestJvm.h"

#include <string>

namespace uitest {

inline const char* kCoinPack = "com.vantor.brimfrost.coins2";

/// The game's fixture with the store's call-backs registered, the host's store ready to sell
/// and its video not ready, and a running scene of 720 × 480 to put widgets on.
class UiTest : public GameTest {
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        ASSERT_NE(stage::test::jvmEnv(), nullptr);
        static const JNINativeMethod iapNatives[] = {
            {const_cast<char*>("nativeProductsDownloaded"), const_cast<char*>("()V"),
             reinterpret_cast<void*>(&Java_com_vantor_iap_Iap_nativeProductsDownloaded)},
            {const_cast<char*>("nativePurchaseStateUpdated"), const_cast<char*>("(Ljava/lang/String;I)V"),
             reinterpret_cast<void*>(&Java_com_vantor_iap_Iap_nativePurchaseStateUpdated)},
        };
        ASSERT_TRUE(stage::test::registerNatives(kIap, iapNatives, 2));
        startScreen(720, 480);
        hostjournal::call(kIap, "clearProducts", "()V");
        hostjournal::call(kIap, "setAnswers", "(ZZ)V", {true, true});
        hostjournal::call(kEveryplay, "setReady", "(Z)V", {false});
        Iap::init();
        Iap::setDelegate(GameEngine::getInstance());
        hostjournal::take();
        audioJournal();
    }

    void TearDown() override
    {
        Iap::release();
        GameTest::TearDown();
    }

    /// A new running scene in a window of this size (widgets read the size when they are built).
    stage::Scene* startScreen(int width, int height)
    {
        stage::Director::getInstance()->reset();
        setWindowSize(width, height);
        mScene = stage::Scene::create();
        stage::Director::getInstance()->runWithScene(mScene);
        return mScene;
    }

    void frames(int count) { runFrames(count); }

    /// Down and up on the middle of `node` as drawn now, a frame apart, and a frame after.
    void tap(const stage::Node* node) { tapAt(centreOf(node)); }
    using GameTest::tap;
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
    static std::string sounds() { return audioJournal(); }

    stage::Scene* scene() const { return mScene; }

private:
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
