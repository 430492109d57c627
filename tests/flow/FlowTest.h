#pragma once

// What the match-flow screen tests start from: the game's fixture in English, the in-process
// Java VM with the host's video stand-in (not ready unless a test says so) and its call-back,
// the video manager listening, and a user's team against an opponent.

#include "core/SceneId.h"
#include "core/text/UiLanguage.h"
#include "stage/core/Director.h"
#include "stage/core/KeypadDispatcher.h"
#include "stage/scene/Label.h"
#include "stage/scene/Scene.h"
#include "tests/host-doubles/HostJournal.h"
#include "tests/support/GameTest.h"
#include "tests/support/HostCallbacks.h"
#include "tests/support/LogLines.h"
#include "tests/support/TestJvm.h"

#include <string>

class FlowTest : public GameTest {
protected:
    /// The teams of these tests: Canada (0) against Germany (3).
    static constexpr int kUser = 0;
    static constexpr int kOpponent = 3;

    void SetUp() override
    {
        GameTest::SetUp();
        ASSERT_NE(stage::test::jvmEnv(), nullptr);
        static const JNINativeMethod natives[] = {
            {const_cast<char*>("nativeOnVideoCompleted"), const_cast<char*>("(Ljava/lang/String;Z)V"),
             reinterpret_cast<void*>(&Java_com_vantor_ads_Everyplay_nativeOnVideoCompleted)},
        };
        ASSERT_TRUE(stage::test::registerNatives(kEveryplay, natives, 1));
        setVideoReady(false);
        RewardedVideoMgr::instance()->init();
        useLanguage(kUiLanguageEnglish);
        prefs().team1 = kUser;
        prefs().team2 = kOpponent;
        prefs().champOver = false;
        hostjournal::take();
    }

    void TearDown() override
    {
        setVideoReady(false);
        GameTest::TearDown();
    }

    static void setVideoReady(bool ready) { hostjournal::call(kEveryplay, "setReady", "(Z)V", {ready}); }
    /// The host reports the video ended, watched to the end or skipped; it acts a frame later.
    void reportVideo(bool skipped)
    {
        hostjournal::call(kEveryplay, "reportVideoCompleted", "(Ljava/lang/String;Z)V", {"", skipped});
        runFrames(1);
    }

    /// Runs `scene` (null fails the test) and its first frame.
    void start(stage::Scene* scene)
    {
        ASSERT_NE(scene, nullptr);
        stage::Director::getInstance()->runWithScene(scene);
        runFrames(1);
    }

    /// The text of the label at `tagPath`, or "<none>".
    static std::string textAt(const std::string& tagPath)
    {
        auto* label = dynamic_cast<stage::Label*>(nodeAt(tagPath));
        return label ? label->getString() : "<none>";
    }

    /// The node is drawn: it and its parents are visible and not scaled to nothing.
    static bool shown(const stage::Node* node)
    {
        for (; node; node = node->getParent()) {
            if (!node->isVisible() || node->getScaleX() == 0 || node->getScaleY() == 0) {
                return false;
            }
        }
        return true;
    }

    /// The running scene asked for the scene of `sceneId`: either it runs now, or its builder
    /// is still another screen's placeholder, which answers null (the director logs it and
    /// the screen stays).
    static bool asked(const stage::test::LogLines& log, int sceneId)
    {
        const stage::Scene* running = stage::Director::getInstance()->getRunningScene();
        if (running && running->getTag() == sceneId) {
            return true;
        }
        return log.text().find("replaceScene: the scene is null") != std::string::npos;
    }

    /// The effects played since the last look.
    static constexpr const char* kClick = "playEffect tp.mp3\n";
    static constexpr const char* kHorn = "playEffect horn.mp3\n";
    static constexpr const char* kHint = "playEffect hint.mp3\n";
    static constexpr const char* kFireworks = "playEffect fireworks.mp3\n";

    /// The back key, then a frame.
    void pressBack()
    {
        stage::Director::getInstance()->getKeypadDispatcher()->dispatchBackKey();
        runFrames(1);
    }

    /// Touches the middle of `node` as drawn now and lifts the finger a frame later, then runs
    /// one more frame.
    void tapNode(const stage::Node* node)
    {
        const stage::Size size = node->getContentSize();
        const stage::Vec2 centre = node->convertToWorldSpace(stage::Vec2(size.width / 2, size.height / 2));
        stage::Director::getInstance()->dispatchTouchesBegan({{1, centre}});
        runFrames(1);
        stage::Director::getInstance()->dispatchTouchesEnded({{1, centre}});
        runFrames(1);
    }

    /// The share (0–1) of light pixels in the rectangle of design units, on a grid of 5 units.
    float lightShare(float left, float bottom, float right, float top)
    {
        int light = 0;
        int all = 0;
        for (float x = left; x <= right; x += 5) {
            for (float y = bottom; y <= top; y += 5) {
                const stage::Color4B pixel = pixelAt(x, y);
                light += pixel.r + pixel.g + pixel.b > 600;
                ++all;
            }
        }
        return all ? float(light) / float(all) : 0;
    }

    /// The colour at (x, y) of the window in design units (720 × 480) of the last frame.
    stage::Color4B pixelAt(float x, float y)
    {
        const stage::Size window = stage::Director::getInstance()->getWinSize();
        return backend().getPixel(static_cast<int>(x * window.width / 720), static_cast<int>(y * window.height / 480));
    }
};
