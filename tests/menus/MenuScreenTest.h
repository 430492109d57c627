#pragma once

// What the menu screens' tests start from: the game's fixture (tests/support/GameTest.h) with
// the in-process Java VM and its host stand-ins (their journal emptied, a vibrator present), and
// helpers to run a screen, tap its widgets and read what it asked of the audio engine and the host.

#include "core/SceneId.h"
#include "core/text/UiLanguage.h"
#include "stage/core/Director.h"
#include "stage/scene/Scene.h"
#include "tests/host-doubles/HostJournal.h"
#include "tests/support/GameTest.h"
#include "tests/support/TestJvm.h"

#include <string>

namespace menutest {

class MenuScreenTest : public GameTest {
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        ASSERT_NE(stage::test::jvmEnv(), nullptr);
        setVibrator(true);
        hostjournal::take();
    }

    static void setVibrator(bool has)
    {
        hostjournal::call("com/vantor/Brimfrost/Vibration", "setHasVibrator", "(Z)V", {has});
    }

    /// Runs `scene` and `frames` frames of it.
    void show(stage::Scene* scene, int frames = 1)
    {
        ASSERT_NE(scene, nullptr);
        stage::Director::getInstance()->runWithScene(scene);
        runFrames(frames);
    }
    /// The running scene's tag, -1 when none runs.
    static int runningSceneTag()
    {
        stage::Scene* scene = stage::Director::getInstance()->getRunningScene();
        return scene ? scene->getTag() : -1;
    }
    /// The layer of the running scene that carries the scene's tag.
    template <class Screen>
    static Screen* runningScreen()
    {
        stage::Scene* scene = stage::Director::getInstance()->getRunningScene();
        return scene ? dynamic_cast<Screen*>(scene->getChildByTag(scene->getTag())) : nullptr;
    }

    /// Down and up on the middle of `node` as drawn now, a frame apart, and a frame after.
    void tapOn(const stage::Node* node)
    {
        ASSERT_NE(node, nullptr);
        const stage::Size size = node->getContentSize();
        const stage::Vec2 at = node->convertToWorldSpace(stage::Vec2(size.width * 0.5f, size.height * 0.5f));
        stage::Director::getInstance()->dispatchTouchesBegan({{1, at}});
        runFrames(1);
        stage::Director::getInstance()->dispatchTouchesEnded({{1, at}});
        runFrames(1);
    }
    void backKey()
    {
        stage::Director::getInstance()->dispatchBackKey();
        runFrames(1);
    }
    /// The number of frames of 1/60 s in `seconds`, rounded up.
    static int framesFor(float seconds) { return static_cast<int>(seconds * 60 + 0.999f); }

    static std::string text(const char* key) { return Localizer::instance()->get(key); }
};

} // namespace menutest
