#include "app/desktop/rigs/autoplay/ScreenAutoplayer.h"

#include "app/desktop/rigs/autoplay/NodeCentre.h"
#include "championship/MenuChampionship.h"
#include "championship/PreMatchGrid.h"
#include "championship/QualificationDialog.h"
#include "core/SceneId.h"
#include "flow/AfterMatch.h"
#include "flow/AfterPeriod.h"
#include "flow/BeforeMatch.h"
#include "flow/FlowShop.h"
#include "match/BaseGame.h"
#include "menus/BrimSplash.h"
#include "menus/MenuHead.h"
#include "menus/MenuOptions.h"
#include "menus/QuitDialog.h"
#include "online/screens/AchievementList.h"
#include "menus/SettingsItem.h"
#include "online/screens/Leaderboard.h"
#include "menus/MenuItem.h"
#include "menus/RateDialog.h"
#include "ui/ButtonItem.h"
#include "stage/core/Director.h"
#include "stage/scene/Scene.h"
#include "ui/ButtonBase.h"
#include "ui/Shop.h"

namespace autoplay {

namespace {

// Its own finger, apart from the match autoplayer's two.
constexpr int kTapId = 3;
// A new screen is looked at this long (and up to kSettleSpread more) before its button is
// tapped, as a player reads it and its animations end; a tap the screen did not take yet is
// tried again this often.
constexpr int kSettleFrames = 40;
constexpr int kSettleSpread = 30;
constexpr int kRetryFrames = 45;
constexpr int kBackWaitFrames = 180;
// The most team steps on the championship menu before playing.
constexpr int kMostArrowTaps = 15;
// On the options screen: the period row three times round (back to the length it had), the
// sound row twice (back on or off as it was), then back.
constexpr int kPeriodTaps = 3;
constexpr int kSoundTaps = 2;

// A button a player can press: on screen, with every ancestor shown, and taking taps.
bool pressable(const stage::Node* node)
{
    for (const stage::Node* up = node; up; up = up->getParent()) {
        if (!up->isVisible()) {
            return false;
        }
    }
    auto* button = dynamic_cast<const ButtonBase*>(node);
    return node && (!button || button->isEnabled());
}

stage::Node* childAt(stage::Node* node, int first, int second)
{
    node = node ? node->getChildByTag(first) : nullptr;
    return node ? node->getChildByTag(second) : nullptr;
}

} // namespace

ScreenAutoplayer::ScreenAutoplayer(Skill skill, unsigned seed) : mMatch(skill, seed), mRandom(seed) {}

void ScreenAutoplayer::play(stage::InputReceiver& input)
{
    if (mTapDown) {
        input.touchesEnded({{kTapId, mTapAt}});
        mTapDown = false;
    }
    stage::Scene* scene = stage::Director::getInstance()->getRunningScene();
    if (scene && scene->getTag() == kSceneIdMatch) {
        mScene = scene;
        if (!resumeMatch(scene->getChildByTag(kSceneIdMatch), input)) {
            mMatch.play(input);
        }
        return;
    }
    // The match autoplayer lifts its last tap after the match scene has gone.
    mMatch.play(input);
    if (!scene) {
        return;
    }
    if (scene != mScene) {
        mScene = scene;
        mMenuVisits += scene->getTag() == kSceneIdMainMenu;
        mOptionTaps = 0;
        mWait = kSettleFrames + int(mRandom() % kSettleSpread);
        mArrowTaps = scene->getTag() == kSceneIdChampionship ? int(mRandom() % (kMostArrowTaps + 1)) : 0;
    }
    if (--mWait > 0) {
        return;
    }
    mWait = kRetryFrames;
    mPressBack = false;
    if (stage::Node* button = buttonToTap(scene)) {
        tap(button, input);
        auto* entry = dynamic_cast<MenuItem*>(button);
        mTookContinue = entry && entry->getType() == MenuItem::kMenuItemContinue;
    } else if (mPressBack) {
        input.backKey();
        // A screen may leave with an animation that a second back key would start again.
        mWait = kBackWaitFrames;
    }
}

bool ScreenAutoplayer::resumeMatch(stage::Node* layer, stage::InputReceiver& input)
{
    // The pause menu (after the game came back from the background) shows the quit button; the
    // pause button takes the player back into the match.
    if (!layer || !pressable(layer->getChildByTag(kMatchTagQuit))) {
        mPaused = false;
        return false;
    }
    if (!mPaused) {
        mPaused = true;
        mWait = kSettleFrames + int(mRandom() % kSettleSpread);
    }
    if (--mWait <= 0) {
        mWait = kRetryFrames;
        if (stage::Node* pause = layer->getChildByTag(kMatchTagPause); pressable(pause)) {
            tap(pause, input);
        }
    }
    return true;
}

stage::Node* ScreenAutoplayer::buttonToTap(stage::Scene* scene)
{
    // A shop left open over a screen: the player closes it first.
    if (stage::Node* layer = scene->getChildByTag(scene->getTag())) {
        for (stage::Node* child : layer->getChildren()) {
            if (auto* shop = dynamic_cast<Shop*>(child); shop && isShopOpen(shop)) {
                return pressable(shop->getCloseButton()) ? shop->getCloseButton() : nullptr;
            }
        }
    }
    stage::Node* button = nullptr;
    switch (scene->getTag()) {
    case kSceneIdSplash:
        button = childAt(scene, kSceneIdSplash, BrimSplash::kTagContinue);
        break;
    case kSceneIdMainMenu:
        button = mainMenuEntry(scene);
        break;
    case kSceneIdOptions:
        button = optionsButton(dynamic_cast<MenuOptions*>(scene->getChildByTag(kSceneIdOptions)));
        break;
    case kSceneIdChampionship:
        button = championshipButton(scene->getChildByTag(kSceneIdChampionship));
        break;
    case kSceneIdQualification:
        button = childAt(scene, kSceneIdQualification, QualificationDialog::kTagContinue);
        break;
    case kSceneIdPreMatchGrid:
        button = childAt(scene, kSceneIdPreMatchGrid, PreMatchGrid::kTagContinue);
        break;
    case kSceneIdBeforeMatch:
        button = childAt(scene, kSceneIdBeforeMatch, BeforeMatch::kTagContinue);
        break;
    case kSceneIdAfterPeriod:
        button = childAt(scene, kSceneIdAfterPeriod, AfterPeriod::kTagContinue);
        break;
    case kSceneIdAfterMatch:
        button = childAt(scene, kSceneIdAfterMatch, AfterMatch::kTagContinue);
        break;
    default:
        // A screen with nothing to play on (about, how to play, a gallery): the player leaves it
        // the way its own back key leads, which may end the game.
        mPressBack = true;
        break;
    }
    return pressable(button) ? button : nullptr;
}

stage::Node* ScreenAutoplayer::championshipButton(stage::Node* menu)
{
    if (!menu) {
        return nullptr;
    }
    stage::Node* arrow = menu->getChildByTag(MenuChampionship::kTagRightArrow);
    if (mArrowTaps > 0 && pressable(arrow)) {
        --mArrowTaps;
        // The next team slides in quicker than a whole screen settles.
        mWait = 15 + int(mRandom() % 15);
        return arrow;
    }
    return menu->getChildByTag(MenuChampionship::kTagPlay);
}

stage::Node* ScreenAutoplayer::mainMenuEntry(stage::Scene* scene)
{
    auto* menu = dynamic_cast<MenuHead*>(scene->getChildByTag(kSceneIdMainMenu));
    if (!menu) {
        return nullptr;
    }
    for (stage::Node* child : menu->getChildren()) {
        // Asked to rate the game, the player answers "not now" (or "never") and goes on.
        if (auto* rate = dynamic_cast<RateDialog*>(child)) {
            return (mRandom() % 4 == 0) ? static_cast<stage::Node*>(rate->getNeverButton()) : rate->getNotNowButton();
        }
        // Asked whether to quit, the player stays to play.
        if (auto* quit = dynamic_cast<QuitDialog*>(child)) {
            return quit->getStayButton();
        }
    }
    // Having looked at the achievements, the player closes their list.
    if (AchievementList* list = menu->getAchievementList()) {
        return list->getCloseButton();
    }
    // Once a run, back from a championship, the player looks at the leaderboard and the options.
    if (Leaderboard* board = menu->getLeaderboard()) {
        // Asked for a name, the player leaves the dialog with the back key first.
        if (board->getNameDialog()) {
            mPressBack = true;
            return nullptr;
        }
        return board->getCloseButton();
    }
    if (mTour == kTourLeaderboard && mMenuVisits >= 2) {
        mTour = kTourLeaderboardOpened;
        return menu->getLeaderboardsButton();
    }
    if (mTour == kTourLeaderboardOpened) {
        mTour = kTourDone;
        return menu->getEntry(MenuItem::kMenuItemSettings);
    }
    if (MenuItem* entry = menu->getEntry(MenuItem::kMenuItemContinue); pressable(entry)) {
        return entry;
    }
    return menu->getEntry(MenuItem::kMenuItemTournament);
}

stage::Node* ScreenAutoplayer::optionsButton(MenuOptions* options)
{
    if (!options) {
        return nullptr;
    }
    const int tap = mOptionTaps++;
    mWait = 20 + int(mRandom() % 10);
    if (tap < kPeriodTaps) {
        return options->getPeriodItem();
    }
    if (tap < kPeriodTaps + kSoundTaps) {
        return options->getSoundsItem();
    }
    mWait = kRetryFrames;
    return options->getBackButton();
}

void ScreenAutoplayer::tap(const stage::Node* button, stage::InputReceiver& input)
{
    mTapAt = centreOf(button);
    input.touchesBegan({{kTapId, mTapAt}});
    mTapDown = true;
}

} // namespace autoplay
