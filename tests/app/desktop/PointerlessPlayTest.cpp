// The whole game without a pointer: the same walk through every screen and a match, once with
// only a game controller and once with only the keyboard, through the runner's real input path.
#include "core/SceneId.h"
#include "match/BaseGame.h"
#include "menus/MenuHead.h"
#include "menus/MenuItem.h"
#include "stage/core/Director.h"
#include "stage/input/InputReceiver.h"
#include "tests/support/GameTest.h"
#include "ui/ButtonBase.h"
#include "ui/FocusNavigator.h"

#include <functional>
#include <vector>
#include <string>

using namespace stage;

// stage::KeyCode is named in full: X11's KeyCode, which a test of this folder brings in through
// SDL, would make the bare name ambiguous where the files compile as one unit.
namespace {

enum class Device { kController, kKeyboard };

class PointerlessPlayTest : public GameTest, public ::testing::WithParamInterface<Device> {
protected:
    static constexpr int kPad = 3;

    void SetUp() override
    {
        GameTest::SetUp();
        seedRandom(kSeed);
        if (GetParam() == Device::kController) {
            mInput.controllerAdded(kPad, true);
        }
    }

    /// One press of a direction (the d-pad or an arrow key), of "press" (A or Return), of back
    /// (B or Escape) or of pause (Start or the Pause key), with a frame for each edge.
    void move(GamepadButton pad, stage::KeyCode key)
    {
        if (GetParam() == Device::kController) {
            mInput.controllerButton(kPad, pad, true);
            runFrames(1);
            mInput.controllerButton(kPad, pad, false);
        } else {
            mInput.keyPressed(key);
            runFrames(1);
            mInput.keyReleased(key);
        }
        runFrames(1);
    }
    void next() { move(GamepadButton::kDpadRight, stage::KeyCode::kRight); }
    void press() { move(GamepadButton::kA, GetParam() == Device::kController ? stage::KeyCode::kSpace : stage::KeyCode::kReturn); }
    void pause() { move(GamepadButton::kStart, stage::KeyCode::kPause); }
    /// A shot (A or Space).
    void shoot() { move(GamepadButton::kA, stage::KeyCode::kSpace); }
    void back()
    {
        GetParam() == Device::kController ? mInput.controllerButton(kPad, GamepadButton::kB, true) : mInput.backKey();
        runFrames(1);
        if (GetParam() == Device::kController) {
            mInput.controllerButton(kPad, GamepadButton::kB, false);
        }
        runFrames(1);
    }

    static int sceneTag()
    {
        Scene* scene = Director::getInstance()->getRunningScene();
        return scene ? scene->getTag() : 0;
    }
    /// Runs frames until `done` or `frames` have run.
    bool waitFor(const std::function<bool()>& done, int frames = 240)
    {
        for (int i = 0; i < frames && !done(); ++i) {
            runFrames(1);
        }
        return done();
    }
    bool waitForScene(int tag) { return waitFor([tag] { return sceneTag() == tag; }); }
    /// Moves the focus with the arrows until it stands on the `index`-th reachable button.
    bool focusButton(std::size_t index)
    {
        FocusNavigator& navigator = FocusNavigator::shared();
        if (!navigator.isShown()) {
            next();  // the first key shows the focus
        }
        for (int step = 0; step < 30; ++step) {
            const auto buttons = navigator.reachableButtons();
            if (index < buttons.size() && navigator.getFocused() == buttons[index]) {
                return true;
            }
            next();
        }
        return false;
    }

    DirectorInput mInput;
};

TEST_P(PointerlessPlayTest, EveryEntryOfTheMainMenuLeadsToItsScreenAndBackLeadsBack)
{
    Director::getInstance()->runWithScene(MenuHead::scene());
    ASSERT_TRUE(waitFor([] { return !FocusNavigator::shared().reachableButtons().empty(); }));
    runFrames(30);
    const std::size_t buttons = FocusNavigator::shared().reachableButtons().size();
    ASSERT_GE(buttons, 8u);
    // The entries: the column of wide buttons, after the corners' row in reading order.
    std::vector<std::size_t> entries;
    const auto all = FocusNavigator::shared().reachableButtons();
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (all[i]->getContentSize().width * all[i]->getScaleX() > 200) {
            entries.push_back(i);
        }
    }
    ASSERT_EQ(entries.size(), 4u);
    int screensSeen = 0;
    for (std::size_t i : entries) {
        SCOPED_TRACE("button " + std::to_string(i));
        ASSERT_TRUE(focusButton(i));
        ButtonBase* target = FocusNavigator::shared().getFocused();
        press();
        runFrames(30);
        const bool leftTheMenu = sceneTag() != kSceneIdMainMenu;
        const bool coveredTheMenu = !leftTheMenu && !target->isReachable();
        if (leftTheMenu || coveredTheMenu) {
            ++screensSeen;
            // The screen or overlay opened is played by keys too: its buttons can be focused.
            EXPECT_FALSE(FocusNavigator::shared().reachableButtons().empty());
            back();
            if (leftTheMenu) {
                ASSERT_TRUE(waitForScene(kSceneIdMainMenu));
            }
            ASSERT_TRUE(waitFor([&] { return FocusNavigator::shared().reachableButtons().size() == buttons; }))
                << "scene " << sceneTag() << ", " << FocusNavigator::shared().reachableButtons().size() << " buttons";
        } else if (sceneTag() == kSceneIdMainMenu) {
            // A switch (the music): pressed again it is as it was.
            press();
        }
        runFrames(30);
    }
    // The championship, how to play, the options and about.
    EXPECT_EQ(screensSeen, 4);
}

TEST_P(PointerlessPlayTest, AChampionshipMatchIsPlayedPausedAndLeftWithoutAPointer)
{
    Director::getInstance()->runWithScene(MenuHead::scene());
    runFrames(30);
    auto* menu = dynamic_cast<MenuHead*>(Director::getInstance()->getRunningScene()->getChildByTag(kSceneIdMainMenu));
    ASSERT_NE(menu, nullptr);
    const ButtonBase* tournament = menu->getEntry(MenuItem::kMenuItemTournament);
    ASSERT_NE(tournament, nullptr);
    next();
    for (int i = 0; i < 20 && FocusNavigator::shared().getFocused() != tournament; ++i) {
        next();
    }
    ASSERT_EQ(FocusNavigator::shared().getFocused(), tournament);
    press();
    ASSERT_TRUE(waitForScene(kSceneIdChampionship));
    runFrames(30);
    // Every screen on the way leads on from its main button (play, continue).
    for (int step = 0; step < 12 && sceneTag() != kSceneIdBeforeMatch; ++step) {
        const int here = sceneTag();
        if (!FocusNavigator::shared().isShown()) {
            next();
        }
        press();
        waitFor([here] { return sceneTag() != here; }, 300);
        runFrames(20);
    }
    ASSERT_EQ(sceneTag(), kSceneIdBeforeMatch);
    Director::getInstance()->replaceScene(BaseGame::scene());
    ASSERT_TRUE(waitForScene(kSceneIdMatch));
    auto* game = dynamic_cast<BaseGame*>(Director::getInstance()->getRunningScene()->getChildByTag(kSceneIdMatch));
    ASSERT_NE(game, nullptr);
    // Play: hold a direction now and then and shoot at every pass.
    const int shotsBefore = prefs().team1Shots;
    for (int i = 0; i < 40; ++i) {
        move(i % 4 < 2 ? GamepadButton::kDpadLeft : GamepadButton::kDpadRight,
             i % 4 < 2 ? stage::KeyCode::kLeft : stage::KeyCode::kRight);
        shoot();
        runFrames(10);
    }
    EXPECT_GT(prefs().team1Shots, shotsBefore);
    // Start (or Pause) pauses and resumes.
    pause();
    ASSERT_TRUE(waitFor([game] { return game->getOverlay() == kOverlayPause; }));
    pause();
    ASSERT_TRUE(waitFor([game] { return game->getOverlay() == kOverlayNone; }));
    // Back pauses too; from the pause menu the focus reaches its buttons, not the ice.
    back();
    ASSERT_TRUE(waitFor([game] { return game->getOverlay() == kOverlayPause; }));
    next();
    EXPECT_TRUE(FocusNavigator::shared().isShown());
    back();
    ASSERT_TRUE(waitFor([game] { return game->getOverlay() == kOverlayNone; }));
}

INSTANTIATE_TEST_SUITE_P(Devices, PointerlessPlayTest, ::testing::Values(Device::kController, Device::kKeyboard),
                         [](const auto& info) { return info.param == Device::kController ? "Controller" : "Keyboard"; });

} // namespace
