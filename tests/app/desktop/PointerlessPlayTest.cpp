// The whole game without a pointer: the same walks, once with only a game controller and once
// with only the keyboard, through the runner's real input path: every button of the main menu
// (the shop's pages, the leaderboard's tabs and list, the screens its entries open) and back,
// every row of the options, and a championship from the team's choice through the groups, the
// before-match screen's shop, two whole matches with their pause menu, change of sides and
// period tables, the bracket and the after-match screen.
#include "championship/MenuChampionship.h"
#include "core/SceneId.h"
#include "flow/BeforeMatch.h"
#include "flow/FlowShop.h"
#include "match/BaseGame.h"
#include "match/ContextMenu.h"
#include "menus/MenuHead.h"
#include "menus/MenuItem.h"
#include "online/screens/Leaderboard.h"
#include "stage/core/Director.h"
#include "stage/input/InputReceiver.h"
#include "stage/scene/ScrollView.h"
#include "tests/support/GameTest.h"
#include "ui/ButtonBase.h"
#include "ui/ButtonItem.h"
#include "ui/ContinueButton.h"
#include "ui/FocusNavigator.h"
#include "ui/HintBox.h"
#include "ui/Indicator.h"
#include "ui/OnOffButton.h"
#include "ui/Shop.h"

#include <algorithm>
#include <functional>
#include <string>
#include <typeinfo>
#include <vector>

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
    /// The focus one step on: right, or down where the screen takes right for itself (the
    /// championship menu's team).
    void next()
    {
        FocusNavigator& navigator = FocusNavigator::shared();
        const ButtonBase* before = navigator.getFocused();
        move(GamepadButton::kDpadRight, stage::KeyCode::kRight);
        if (navigator.getFocused() == before) {
            move(GamepadButton::kDpadDown, stage::KeyCode::kDown);
        }
    }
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
        move(GamepadButton::kDpadDown, stage::KeyCode::kDown);
        runFrames(30);
        EXPECT_NE(board->shownList()->getContentOffset().y, top);
        move(GamepadButton::kDpadUp, stage::KeyCode::kUp);
        runFrames(30);
        EXPECT_FLOAT_EQ(board->shownList()->getContentOffset().y, top);
    }

    static MenuChampionship* championshipMenu()
    {
        Scene* scene = Director::getInstance()->getRunningScene();
        return scene ? dynamic_cast<MenuChampionship*>(scene->getChildByTag(kSceneIdChampionship)) : nullptr;
    }
    /// The screen's main button (play, continue) once it is there, as a player waits for it:
    /// the focus stands on it, its press leads on (to the next screen, or back into play).
    bool continueOn()
    {
        const int here = sceneTag();
        // A continue, else (the championship menu's play) the button marked main.
        auto mainButton = [here] {
            ButtonBase* marked = nullptr;
            for (ButtonBase* button : FocusNavigator::shared().reachableButtons()) {
                if (dynamic_cast<ContinueButton*>(button)) {
                    return button;
                }
                if (button->getFocusRole() == ButtonBase::FocusRole::kMain && !marked) {
                    marked = button;
                }
            }
            // In the match the pause button is the one marked so, and only a continue leads on.
            return here == kSceneIdMatch ? nullptr : marked;
        };
        if (!waitFor([&] { return mainButton() != nullptr; }, 600)) {
            ADD_FAILURE() << "no continue on screen " << here;
            return false;
        }
        if (!FocusNavigator::shared().isShown()) {
            // On a screen just come to, the first key shows the focus on it.
            press();
            EXPECT_EQ(FocusNavigator::shared().getFocused(), mainButton()) << "screen " << here;
        }
        // Where the player has moved the focus, the arrows bring it there.
        if (!focusOn(mainButton())) {
            ADD_FAILURE() << "the focus does not reach the continue of screen " << here;
            return false;
        }
        press();
        // The next screen, or the match again after its change of sides.
        const bool ledOn = waitFor([&] { return sceneTag() != here || (here == kSceneIdMatch && !mainButton()); }, 300);
        EXPECT_TRUE(ledOn) << "the continue of screen " << here << " does not lead on";
        return ledOn;
    }
    /// The before-match screen's shop, opened from its stick indicator, paged and closed by
    /// back, which does not start the match.
    void walkBeforeMatch()
    {
        Scene* scene = Director::getInstance()->getRunningScene();
        Node* layer = scene->getChildByTag(kSceneIdBeforeMatch);
        ASSERT_NE(layer, nullptr);
        auto* stick = dynamic_cast<ButtonBase*>(layer->getChildByTag(BeforeMatch::kTagStick));
        const auto* shop = dynamic_cast<const Shop*>(layer->getChildByTag(BeforeMatch::kTagShop));
        ASSERT_TRUE(stick && shop);
        ASSERT_TRUE(waitFor([stick] { return stick->isReachable(); }));
        ASSERT_TRUE(focusOn(stick));
        press();
        runFrames(20);
        ASSERT_TRUE(isShopOpen(shop));
        EXPECT_EQ(shop->getPage(), kShopPageStick);
        const int stickUses = prefs().stick;
        walkShop(*shop);
        EXPECT_GT(prefs().stick, stickUses);  // bought with the coins
        back();
        runFrames(30);
        EXPECT_FALSE(isShopOpen(shop));
        EXPECT_EQ(sceneTag(), kSceneIdBeforeMatch);
        EXPECT_FALSE(static_cast<const BeforeMatch*>(layer)->isLeaving());
    }
    static BaseGame* match()
    {
        Scene* scene = Director::getInstance()->getRunningScene();
        return scene ? dynamic_cast<BaseGame*>(scene->getChildByTag(kSceneIdMatch)) : nullptr;
    }
    /// Start (or Pause) pauses and resumes; back pauses too, the focus walks the pause menu's
    /// switches (each pressed twice, as it was) and back resumes.
    void walkPauseMenu()
    {
        BaseGame* game = match();
        ASSERT_NE(game, nullptr);
        runFrames(60);
        pause();
        ASSERT_TRUE(waitFor([game] { return game->getOverlay() == kOverlayPause; }));
        pause();
        ASSERT_TRUE(waitFor([game] { return game->getOverlay() == kOverlayNone; }));
        back();
        ASSERT_TRUE(waitFor([game] { return game->getOverlay() == kOverlayPause; }));
        runFrames(30);
        const bool sound = prefs().sound;
        const int controls = prefs().ctrls;
        for (const ButtonBase* box : {static_cast<const ButtonBase*>(game->getPauseMenu()->getSoundBox()),
                                      static_cast<const ButtonBase*>(game->getPauseMenu()->getControlsBox())}) {
            ASSERT_TRUE(focusOn(box));
            press();
            runFrames(5);
            press();
            runFrames(5);
        }
        EXPECT_EQ(prefs().sound, sound);
        EXPECT_EQ(prefs().ctrls, controls);
        back();
        ASSERT_TRUE(waitFor([game] { return game->getOverlay() == kOverlayNone; }));
    }
    /// Plays the match on screen to its end by the keys alone: a direction now and then and a
    /// shot or dive at every pass, the change of sides' continue and each after-period screen's.
    /// The screens it went through, in order.
    std::vector<int> playMatch()
    {
        std::vector<int> screens;
        for (int round = 0; round < 2000; ++round) {
            const int here = sceneTag();
            if (here != kSceneIdMatch && here != kSceneIdAfterPeriod) {
                break;
            }
            if (screens.empty() || screens.back() != here) {
                screens.push_back(here);
            }
            BaseGame* game = match();
            if (here == kSceneIdAfterPeriod || (game && game->getOverlay() == kOverlaySubstitution)) {
                EXPECT_TRUE(continueOn());
                continue;
            }
            move(round % 4 < 2 ? GamepadButton::kDpadLeft : GamepadButton::kDpadRight,
                 round % 4 < 2 ? stage::KeyCode::kLeft : stage::KeyCode::kRight);
            shoot();
            runFrames(8);
        }
        screens.push_back(sceneTag());
        return screens;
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
    int overlays = 0;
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
        } else if (FocusNavigator::shared().reachableButtons().size() != buttons.size()) {
            // An overlay of its own (the achievements' list): its buttons have the focus, back
            // closes it.
            ++overlays;
            next();
            EXPECT_TRUE(FocusNavigator::shared().isShown());
            back();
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
    // The achievements' list.
    EXPECT_EQ(overlays, 1);
}

TEST_P(PointerlessPlayTest, EveryRowOfTheOptionsIsReachedAndChangedAndBackLeadsToTheMenu)
{
    // The controller (one that rumbles) brings the vibration row.
    Director::getInstance()->runWithScene(MenuHead::scene());
    runFrames(30);
    ASSERT_TRUE(focusOn(mainMenu()->getEntry(MenuItem::kMenuItemSettings)));
    press();
    ASSERT_TRUE(waitForScene(kSceneIdOptions));
    runFrames(30);
    auto settings = [] {
        const Preferences& p = prefs();
        return std::vector<int>{p.lang, p.duration, p.sound, p.assist, p.reducedMotion, p.vibra};
    };
    const std::vector<int> before = settings();
    const std::vector<ButtonBase*> rows = FocusNavigator::shared().reachableButtons();
    int changes = 0;
    for (ButtonBase* row : rows) {
        if (row->getFocusRole() == ButtonBase::FocusRole::kBack) {
            continue;
        }
        SCOPED_TRACE(typeid(*row).name());
        ASSERT_TRUE(focusOn(row));
        press();
        runFrames(20);
        if (FocusNavigator::shared().reachableButtons().size() != rows.size() || sceneTag() != kSceneIdOptions) {
            // A dialog (the language): its buttons have the focus, back closes it.
            EXPECT_TRUE(FocusNavigator::shared().isShown());
            back();
            ASSERT_TRUE(waitFor([&] { return FocusNavigator::shared().reachableButtons().size() == rows.size(); }));
            EXPECT_EQ(FocusNavigator::shared().getFocused(), row);
            continue;
        }
        // A setting: changed, and pressed on round to where it was (the period length has three).
        EXPECT_NE(settings(), before);
        ++changes;
        for (int more = 0; more < 2 && settings() != before; ++more) {
            press();
            runFrames(10);
        }
        EXPECT_EQ(settings(), before);
    }
    // The period length, the sound, the assist, reduced motion and, with a controller, vibration.
    EXPECT_EQ(changes, GetParam() == Device::kController ? 5 : 4);
    back();
    ASSERT_TRUE(waitForScene(kSceneIdMainMenu));
}

TEST_P(PointerlessPlayTest, AChampionshipIsPlayedThroughEveryScreenWithoutAPointer)
{
    // Two whole matches: a small window draws them sooner.
    setWindowSize(360, 240);
    prefs().coins = 100;
    Director::getInstance()->runWithScene(MenuHead::scene());
    runFrames(30);
    // The championship menu: left and right step the team, back leads back to the menu.
    ASSERT_TRUE(focusOn(mainMenu()->getEntry(MenuItem::kMenuItemTournament)));
    press();
    ASSERT_TRUE(waitForScene(kSceneIdChampionship));
    runFrames(30);
    const int team = championshipMenu()->getTeam();
    move(GamepadButton::kDpadRight, stage::KeyCode::kRight);
    runFrames(20);
    EXPECT_NE(championshipMenu()->getTeam(), team);
    move(GamepadButton::kDpadLeft, stage::KeyCode::kLeft);
    runFrames(20);
    EXPECT_EQ(championshipMenu()->getTeam(), team);
    back();
    ASSERT_TRUE(waitForScene(kSceneIdMainMenu));
    runFrames(30);
    ASSERT_TRUE(focusOn(mainMenu()->getEntry(MenuItem::kMenuItemTournament)));
    press();
    ASSERT_TRUE(waitForScene(kSceneIdChampionship));
    // Play, then the qualification dialog's continue.
    ASSERT_TRUE(continueOn());
    ASSERT_EQ(sceneTag(), kSceneIdQualification);
    ASSERT_TRUE(continueOn());
    ASSERT_EQ(sceneTag(), kSceneIdBeforeMatch);
    walkBeforeMatch();
    ASSERT_TRUE(continueOn());
    ASSERT_EQ(sceneTag(), kSceneIdMatch);
    walkPauseMenu();
    // The qualification match to its end, its periods' tables between; then the groups again
    // and the bracket.
    const std::vector<int> qualification = playMatch();
    ASSERT_GE(qualification.size(), 3u);
    EXPECT_EQ(std::count(qualification.begin(), qualification.end(), kSceneIdAfterPeriod), 3);
    EXPECT_EQ(sceneTag(), kSceneIdQualification);
    ASSERT_TRUE(continueOn());
    if (sceneTag() == kSceneIdMainMenu) {
        GTEST_SKIP() << "out in the groups: no bracket to walk";
    }
    ASSERT_EQ(sceneTag(), kSceneIdPreMatchGrid);
    ASSERT_TRUE(continueOn());
    ASSERT_EQ(sceneTag(), kSceneIdBeforeMatch);
    ASSERT_TRUE(continueOn());
    ASSERT_EQ(sceneTag(), kSceneIdMatch);
    // The quarter-final, and the after-match screen.
    playMatch();
    ASSERT_EQ(sceneTag(), kSceneIdAfterMatch);
    ASSERT_TRUE(continueOn());
    EXPECT_TRUE(sceneTag() == kSceneIdPreMatchGrid || sceneTag() == kSceneIdMainMenu) << sceneTag();
}

INSTANTIATE_TEST_SUITE_P(Devices, PointerlessPlayTest, ::testing::Values(Device::kController, Device::kKeyboard),
                         [](const auto& info) { return info.param == Device::kController ? "Controller" : "Keyboard"; });

} // namespace
