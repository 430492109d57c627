// The whole game without a pointer: the same walk through every screen and a match, once with
// only a game controller and once with only the keyboard, through the runner's real input path.
#include "core/SceneId.h"
#include "match/BaseGame.h"
#include "menus/MenuHead.h"
#include "menus/MenuItem.h"
#include "flow/FlowShop.h"
#include "online/screens/Leaderboard.h"
#include "stage/scene/ScrollView.h"
#include "ui/HintBox.h"
#include "ui/Indicator.h"
#include "ui/OnOffButton.h"
#include "ui/Shop.h"
#include "ui/ButtonItem.h"
#include "stage/core/Director.h"
#include "stage/input/InputReceiver.h"
#include "tests/support/GameTest.h"
#include "ui/ButtonBase.h"
#include "ui/FocusNavigator.h"

#include <functional>
#include <vector>
#include <string>

using namespace stage;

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
    void move(GamepadButton pad, KeyCode key)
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
    /// The focus one step on: right, or down where the screen takes right for itself (the
    /// championship menu's team).
    void next()
    {
        FocusNavigator& navigator = FocusNavigator::shared();
        const ButtonBase* before = navigator.getFocused();
        move(GamepadButton::kDpadRight, KeyCode::kRight);
        if (navigator.getFocused() == before) {
            move(GamepadButton::kDpadDown, KeyCode::kDown);
        }
    }
    void press() { move(GamepadButton::kA, GetParam() == Device::kController ? KeyCode::kSpace : KeyCode::kReturn); }
    void pause() { move(GamepadButton::kStart, KeyCode::kPause); }
    /// A shot (A or Space).
    void shoot() { move(GamepadButton::kA, KeyCode::kSpace); }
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

    static MenuHead* mainMenu()
    {
        Scene* scene = Director::getInstance()->getRunningScene();
        return scene ? dynamic_cast<MenuHead*>(scene->getChildByTag(kSceneIdMainMenu)) : nullptr;
    }
    /// Moves the focus with the arrows until it stands on `button`.
    bool focusOn(const ButtonBase* button)
    {
        FocusNavigator& navigator = FocusNavigator::shared();
        if (!navigator.isShown()) {
            next();
        }
        for (int step = 0; step < 30 && navigator.getFocused() != button; ++step) {
            next();
        }
        return navigator.getFocused() == button;
    }
    static bool isInside(const Node* node, const Node* ancestor)
    {
        for (; node; node = node->getParent()) {
            if (node == ancestor) {
                return true;
            }
        }
        return false;
    }
    /// In the open shop: the focus reaches its arrows, and they page through it.
    void walkShop(const Shop& shop)
    {
        ASSERT_TRUE(waitFor([&] { return shop.getRightArrow()->isReachable(); }));
        const int page = shop.getPage();
        ASSERT_TRUE(focusOn(shop.getRightArrow()));
        press();
        EXPECT_EQ(shop.getPage(), (page + 1) % kShopPageCount);
        ASSERT_TRUE(focusOn(shop.getLeftArrow()));
        press();
        EXPECT_EQ(shop.getPage(), page);
        // What the page sells or shows, pressed: a failure's hint at most.
        int pressed = 0;
        for (ButtonBase* button : FocusNavigator::shared().reachableButtons()) {
            const bool onPage = button != shop.getLeftArrow() && button != shop.getRightArrow()
                                && button != shop.getCloseButton() && isInside(button, &shop);
            if (onPage) {
                ASSERT_TRUE(focusOn(button));
                press();
                runFrames(10);
                ++pressed;
            }
        }
        EXPECT_EQ(pressed, shop.getPage() == kShopPageCoins ? 0 : 1);
    }
    /// In the open leaderboard: both tabs by the focus, and its list scrolled by up and down.
    void walkLeaderboard(const MenuHead& menu)
    {
        const Leaderboard* board = menu.getLeaderboard();
        ASSERT_NE(board, nullptr);
        ASSERT_TRUE(waitFor([board] { return board->shownList() && board->getMedalsCheckbox()->isReachable(); }));
        ASSERT_TRUE(focusOn(board->getMedalsCheckbox()));
        press();
        runFrames(10);
        EXPECT_EQ(board->getTab(), Leaderboard::kTabMedals);
        ASSERT_TRUE(focusOn(board->getScoresCheckbox()));
        press();
        runFrames(10);
        EXPECT_EQ(board->getTab(), Leaderboard::kTabScores);
        const float top = board->shownList()->getContentOffset().y;
        move(GamepadButton::kDpadDown, KeyCode::kDown);
        runFrames(30);
        EXPECT_NE(board->shownList()->getContentOffset().y, top);
        move(GamepadButton::kDpadUp, KeyCode::kUp);
        runFrames(30);
        EXPECT_FLOAT_EQ(board->shownList()->getContentOffset().y, top);
    }

    DirectorInput mInput;
};

TEST_P(PointerlessPlayTest, EveryButtonOfTheMainMenuLeadsToItsScreenOrOverlayAndBackLeadsBack)
{
    // A day's tables to scroll through in the leaderboard.
    prefs().userid = "u7";
    std::string rows;
    for (int i = 0; i < 30; ++i) {
        rows += std::string(i ? "," : "") + R"({"score":)" + std::to_string(500 - i) + R"(,"name":"P)" + std::to_string(i)
                + R"(","userid":")" + std::to_string(100 + i) + R"(","country":"fi"})";
    }
    const std::string answer = R"({"scoredaily":[)" + rows + R"(],"medalsdaily":[)" + rows
                               + R"(],"me":{"score":0,"gold":0,"silver":0,"bronze":0},"started":)"
                               + std::to_string(kStartTime) + R"(,"durationh":24})";
    engine().onGetLeaderboard(0, answer.c_str());

    Director::getInstance()->runWithScene(MenuHead::scene());
    runFrames(30);
    MenuHead* menu = mainMenu();
    ASSERT_NE(menu, nullptr);
    const std::vector<ButtonBase*> buttons = FocusNavigator::shared().reachableButtons();
    // The corners' rows (the HUD, the leaderboard, achievements, music), the four entries and the
    // two social buttons.
    ASSERT_EQ(buttons.size(), 13u);
    const bool music = prefs().music;
    std::vector<int> screens;
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        SCOPED_TRACE("button " + std::to_string(i));
        menu = mainMenu();
        ASSERT_NE(menu, nullptr);
        ASSERT_TRUE(focusButton(i));
        ButtonBase* target = FocusNavigator::shared().getFocused();
        const bool opensShop = dynamic_cast<Indicator*>(target) != nullptr;
        const bool opensBoard = target == menu->getLeaderboardsButton();
        press();
        runFrames(30);
        const bool leftTheMenu = sceneTag() != kSceneIdMainMenu;
        if (leftTheMenu) {
            screens.push_back(sceneTag());
            // The screen opened is played by keys too: its buttons can be focused.
            EXPECT_FALSE(FocusNavigator::shared().reachableButtons().empty());
            next();
            EXPECT_TRUE(FocusNavigator::shared().isShown());
            back();
            ASSERT_TRUE(waitForScene(kSceneIdMainMenu));
        } else if (opensShop) {
            walkShop(*menu->getShop());
            back();
        } else if (opensBoard) {
            walkLeaderboard(*menu);
            back();
            EXPECT_TRUE(waitFor([menu] { return menu->getLeaderboard() == nullptr; }));
        } else if (target == menu->getMusicButton()) {
            EXPECT_NE(prefs().music, music);
            press();  // pressed again, it is as it was
            EXPECT_EQ(prefs().music, music);
        }
        // Back on the menu, nothing is left over it: every button is reachable again, and the
        // focus is where it was.
        ASSERT_TRUE(waitFor([&] { return FocusNavigator::shared().reachableButtons().size() == buttons.size(); }))
            << "scene " << sceneTag() << ", " << FocusNavigator::shared().reachableButtons().size() << " buttons";
        EXPECT_FALSE(isShopOpen(mainMenu()->getShop()));
        EXPECT_FALSE(HintBox::isAnimating());
        if (!leftTheMenu) {
            EXPECT_EQ(FocusNavigator::shared().getFocused(), target);
        }
    }
    // The championship, how to play, the options and about.
    EXPECT_EQ(screens, (std::vector<int>{kSceneIdChampionship, kSceneIdHowToPlay, kSceneIdOptions, kSceneIdAbout}));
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
             i % 4 < 2 ? KeyCode::kLeft : KeyCode::kRight);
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
