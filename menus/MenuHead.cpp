/*
 * Builds the main menu and runs what opens on top of it. The building steps have a fixed order,
 * because later ones read the sizes and positions of earlier ones. The achievement list, the
 * leaderboard and the rate and quit dialogs are made on demand; their member pointers double as
 * the sign that they are open, and the menu's buttons and indicators are disabled meanwhile. The
 * shop is built with the menu and only animated in and out, and the indicators stay enabled under
 * it. Whether to ask for a rating is checked once, shortly after building.
 */
#include "menus/MenuHead.h"

#include "core/ChampRound.h"
#include "core/GameEngine.h"
#include "core/Preferences.h"
#include "core/SceneId.h"
#include "core/Timestamp.h"
#include "core/text/Localizer.h"
#include "online/Gamecenter.h"
#include "online/screens/AchievementList.h"
#include "online/screens/Leaderboard.h"
#include "platform/Analytics.h"
#include "platform/BrimPlatform.h"
#include "stage/core/Director.h"
#include "stage/scene/Sprite.h"
#include "ui/ButtonItem.h"
#include "ui/HintBox.h"
#include "ui/IndicatorCoins.h"
#include "ui/IndicatorPads.h"
#include "ui/IndicatorStick.h"
#include "ui/IndicatorVideo.h"
#include "ui/Initialised.h"
#include "ui/LayoutFrame.h"
#include "ui/OnOffButton.h"
#include "ui/ScreenBackground.h"
#include "ui/ScreenOverlay.h"
#include "ui/ScreenScene.h"
#include "ui/Shop.h"
#include "platform/sound/Soundmanager.h"

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <vector>

using stage::Size;
using stage::Vec2;

namespace {

// The maker's two social pages (settings of this deployment).
const char* kSocialPage1 = "https://twitter.com/vantorgames";
const char* kSocialPage2 = "https://www.facebook.com/vantorgames";

// These shares are multiplied by mK, so the pictures keep their proportions in a window of another
// shape.
constexpr float kTopButtonShare = 0.35f;
constexpr float kEntryShare = 0.35f;
constexpr float kAttentionShare = 0.85f;
constexpr float kPlayerShare = 0.8f;
// The rate dialog is asked again only after this many seconds (12 hours).
constexpr int64_t kRatemePause = 43200;
constexpr float kRatemeDelay = 0.25f;

// The numbers are stored in the preferences as flagratemedl, so changing them would alter the
// meaning of answers already saved.
enum RateAnswer : int {
    kRateNotAnswered = 0,
    kRateAccepted = 1,
    kRateNever = 2,
};

// The overlay lies above the buttons but below the indicators and the shop, which share the HUD's
// level. The hint box is above them all, as are the achievement list and the leaderboard, which
// are added at its level.
enum ZOrder : int {
    kZBackground = 1,
    kZButtons = 3,
    kZOverlay = 4,
    kZHud = 5,
    kZDialog = 5,
    kZHint = 6,
};

// Takes a dialog off the menu; it lives to the end of the frame, as its own call-back may be
// what closes it.
void removeDialog(stage::Node* dialog)
{
    // The extra reference is taken before the parent lets go and is handed to the autorelease
    // pool, so the dialog outlives this call without being leaked.
    dialog->retain();
    dialog->autorelease();
    dialog->removeFromParent();
}

// The content size leaves out the node's own scale, so the layout multiplies it in: 200 x 100 at
// scale 0.35 takes 70 x 35. The scale has to be set before this is called.
Size displayedSize(const stage::Node* node)
{
    const Size size = node->getContentSize();
    return Size(size.width * node->getScaleX(), size.height * node->getScaleY());
}

} // namespace

stage::Scene* MenuHead::scene()
{
    return screenScene(MenuHead::create(), kSceneIdMainMenu);
}

MenuHead* MenuHead::create()
{
    return initialised(new MenuHead(), [](MenuHead* menu) { return menu->init(); });
}

bool MenuHead::init()
{
    if (!Layer::init()) {
        return false;
    }
    // Comes before any text is made; this is how a menu rebuilt after a change of language appears
    // in the new one.
    Localizer::instance()->setup();
    const Vec2 factors = screenFactors();
    mFx = factors.x;
    mFy = factors.y;
    // The smaller factor lets a picture fit both ways: factors of 2 and 1.5 give 1.5.
    mK = std::min(mFx, mFy);

    // The chain stops at the first step that fails, and the menu is then not built. addOverlays
    // has to follow addHud, whose pads indicator it measures.
    if (!addScreenBackground(this, kZBackground) || !addTopButtons() || !addEntries() || !addHud() || !addSocialButtons() || !addOverlays()) {
        return false;
    }
    // Needs the entries and the social buttons in place, as it centres the player between them;
    // its picture may be missing without failing the menu.
    addPlayer();
    scheduleOnce(schedule_selector(MenuHead::checkRateme), kRatemeDelay);
    setKeypadEnabled(true);
    return true;
}

// Makes a scaled button that calls `callback` on the menu. It is added without a position, which
// the caller sets once it can measure the drawn size. Null when the button cannot be made, and the
// caller decides what that means.
ButtonItem* MenuHead::addButton(const char* file, float scale, stage::SEL_CallFunc callback)
{
    ButtonItem* button = ButtonItem::create(file, nullptr);
    if (button) {
        button->setOriginalScale(scale);
        button->setCallback(this, callback);
        addChild(button, kZButtons);
    }
    return button;
}

bool MenuHead::addTopButtons()
{
    const float scale = mK * kTopButtonShare;
    mMusicButton = OnOffButton::create("Buttons-sound-on.png", "Buttons-sound-off.png");
    if (!mMusicButton) {
        return false;
    }
    mMusicButton->setOriginalScale(scale);
    mMusicButton->setCallback(this, callfunc_selector(MenuHead::onMusicButtonClicked));
    const Size music = displayedSize(mMusicButton);
    // The row's common centre line, set so that the music button's top edge is at 475 units. A
    // button drawn 70 high gives 475 - 35 = 440 at a factor of 1.
    const float y = mFy * 475 - music.height * 0.5f;
    mMusicButton->setPosition(Vec2(mFx * 717.5f - music.width * 0.5f, y));
    addChild(mMusicButton, kZButtons);
    updateMusicStatus();

    // Each button of the row stands left of the one before, 2.5 units apart.
    stage::Node* previous = mMusicButton;
    // Steps from centre to centre by the previous button's drawn width plus the gap, which is
    // exact for buttons of equal width. With 70-wide buttons and a factor of 1, music is at 717.5
    // - 35 = 682.5 and the next one at 610. The order of the calls is the order of the row, so
    // without the cup the ranking button moves up into its place.
    auto leftOfPrevious = [&](ButtonItem* button) {
        button->setPosition(Vec2(previous->getPositionX() - displayedSize(previous).width - 2.5f * mFx, y));
        previous = button;
    };
    if (Gamecenter::hasGameCenter()) {
        mAchievementsButton = addButton("Buttons-cup.png", scale, callfunc_selector(MenuHead::onAchievementsClicked));
        if (!mAchievementsButton) {
            return false;
        }
        leftOfPrevious(mAchievementsButton);
    }
    mLeaderboardsButton = addButton("Buttons-ranking.png", scale, callfunc_selector(MenuHead::onLeaderboardsClicked));
    if (!mLeaderboardsButton) {
        return false;
    }
    leftOfPrevious(mLeaderboardsButton);

    if (Preferences::sharedPreferences()->flagusername == 0) {
        // Tells that no leaderboard name is set: its top-right corner on the button's.
        mAttentionIcon = stage::Sprite::create("attention-icon.png");
        if (mAttentionIcon) {
            const Size board = displayedSize(mLeaderboardsButton);
            mAttentionIcon->setScale(mK * kAttentionShare);
            mAttentionIcon->setAnchorPoint(Vec2(1, 1));
            mAttentionIcon->setPosition(mLeaderboardsButton->getPosition() + Vec2(board.width * 0.5f, board.height * 0.5f));
            addChild(mAttentionIcon, kZOverlay);
        }
    }
    return true;
}

bool MenuHead::addEntries()
{
    // Bottom to top, flush with the left edge: about at the bottom, continue (while a
    // championship runs) on top.
    std::vector<MenuItem::MenuItemType> column = {MenuItem::kMenuItemAbout, MenuItem::kMenuItemSettings,
                                                  MenuItem::kMenuItemHowto, MenuItem::kMenuItemTournament};
    if (!GameEngine::getInstance()->champOver()) {
        column.push_back(MenuItem::kMenuItemContinue);
    }
    // The upper edge of the column so far. Entries drawn 50 high get their centres at 25, 75, 125
    // and so on, with no gap between them.
    float bottom = 0;
    for (MenuItem::MenuItemType type : column) {
        MenuItem* entry = MenuItem::create(type);
        if (!entry) {
            return false;
        }
        entry->setOriginalScale(mK * kEntryShare);
        const Size size = displayedSize(entry);
        entry->setPosition(Vec2(size.width * 0.5f, bottom + size.height * 0.5f));
        bottom += size.height;
        addChild(entry, kZButtons);
        // entrySlot returns the member pointer by reference, so this assignment fills the member
        // that belongs to the type.
        entrySlot(type) = entry;
    }
    return true;
}

bool MenuHead::addHud()
{
    mCoinsIndicator = IndicatorCoins::create(this, true, menu_selector(MenuHead::onCoinsIndicatorPressed));
    mStickIndicator = IndicatorStick::create(this, menu_selector(MenuHead::onStickIndicatorPressed));
    mPadsIndicator = IndicatorPads::create(this, menu_selector(MenuHead::onPadsIndicatorPressed));
    mVideoIndicator = IndicatorVideo::create(this, menu_selector(MenuHead::onVideoIndicatorPressed));
    if (!mCoinsIndicator || !mStickIndicator || !mPadsIndicator || !mVideoIndicator) {
        return false;
    }
    // The casts give the braced list one element type; the four different pointer types could not
    // be deduced to a common one.
    for (Indicator* indicator : {static_cast<Indicator*>(mCoinsIndicator), static_cast<Indicator*>(mStickIndicator),
                                 static_cast<Indicator*>(mPadsIndicator), static_cast<Indicator*>(mVideoIndicator)}) {
        // Has to precede the measuring below, which uses the drawn sizes.
        indicator->setOriginalScale(mK);
        addChild(indicator, kZHud);
    }
    const Size coins = displayedSize(mCoinsIndicator);
    const Size stick = displayedSize(mStickIndicator);
    const Size pads = displayedSize(mPadsIndicator);
    // Coins stand on top, stick and pads side by side under them, and video at the bottom. At
    // factors of 1, with coins 100 x 40 and the others 60 x 40, the centres are coins (60, 450),
    // stick (40, 410), pads (100, 410) and video (60, 360).
    const float coinsX = coins.width * 0.5f + 10 * mFx;
    const float coinsY = mFy * 480 - coins.height * 0.5f - 10;
    mCoinsIndicator->setPosition(Vec2(coinsX, coinsY));
    const float stickX = stick.width * 0.5f + 10 * mFx;
    const float stickY = coinsY - coins.height;
    mStickIndicator->setPosition(Vec2(stickX, stickY));
    mPadsIndicator->setPosition(Vec2(stickX + stick.width * 0.5f + pads.width * 0.5f, stickY));
    mVideoIndicator->setPosition(Vec2(coinsX, stickY - (stick.height + 10)));
    return true;
}

bool MenuHead::addSocialButtons()
{
    mSocialButton1 = addButton("twitter.png", mK, callfunc_selector(MenuHead::onTwitterClicked));
    mSocialButton2 = addButton("facebook.png", mK, callfunc_selector(MenuHead::onFacebookClicked));
    mMoreGamesButton = addButton("moregames.png", mK, callfunc_selector(MenuHead::onMoregamesClicked));
    if (!mSocialButton1 || !mSocialButton2 || !mMoreGamesButton) {
        return false;
    }
    // A column at the bottom right, 5 units apart, from the bottom up.
    float y = 5 * mFy;
    // With buttons drawn 60 high and a factor of 1, the centres are at 35, 100 and 165. The
    // more-games button comes last, so hiding it leaves no hole in the column.
    for (ButtonItem* button : {mSocialButton1, mSocialButton2, mMoreGamesButton}) {
        const Size size = displayedSize(button);
        button->setPosition(Vec2(mFx * 715 - size.width * 0.5f, y + size.height * 0.5f));
        y += size.height + 5 * mFy;
    }
    // Nothing in the game offers more games yet.
    mMoreGamesButton->setVisible(false);
    return true;
}

void MenuHead::addPlayer()
{
    stage::Sprite* player = stage::Sprite::create("player_1.png");
    if (!player) {
        return;
    }
    // Half-way between the entries' column and the social buttons.
    const float column = displayedSize(mAboutItem).width;
    const float social = displayedSize(mSocialButton2).width;
    player->setAnchorPoint(Vec2(0.5f, 0));
    player->setScale(mK * kPlayerShare);
    // Centres the player in the free strip: with a factor of 1, a column 200 wide and a social
    // button 65 wide, the strip runs from 200 to 650 and its middle is 200 + 225 = 425. The anchor
    // at the bottom edge makes y the height of the picture's foot.
    player->setPosition(Vec2(column + (mFx * 715 - social - column) * 0.5f, mFy * 5));
    addChild(player, kZButtons);
}

bool MenuHead::addOverlays()
{
    mOverlay = addScreenOverlay(this, kZOverlay);
    if (!mOverlay) {
        return false;
    }

    // The right edge of the pads indicator; the hint box is given a place one unit beyond it.
    const float hudRight = mPadsIndicator->getPositionX() + displayedSize(mPadsIndicator).width * 0.5f;
    mHintBox = HintBox::create(hudRight + mFx, mFy * 405);
    if (!mHintBox) {
        return false;
    }
    addChild(mHintBox, kZHint);
    // The shop is handed the hint box, so the box has to exist first. The rate dialog later gets
    // the same one.
    mShop = Shop::create(mHintBox);
    if (!mShop) {
        return false;
    }
    mShop->setPosition(Vec2(360 * mFx, 200 * mFy));
    mShop->setCloseCallback(this, callfunc_selector(MenuHead::onShopClosePressed));
    addChild(mShop, kZHud);
    return true;
}

// The one mapping from an entry's type to its member, used both to fill the members and to read
// them. About leaves the switch by break, so that the return after it also covers any value
// without a case.
MenuItem*& MenuHead::entrySlot(MenuItem::MenuItemType type)
{
    switch (type) {
    case MenuItem::kMenuItemContinue:
        return mContinueItem;
    case MenuItem::kMenuItemTournament:
        return mTournamentItem;
    case MenuItem::kMenuItemHowto:
        return mHowtoItem;
    case MenuItem::kMenuItemSettings:
        return mSettingsItem;
    case MenuItem::kMenuItemAbout:
        break;
    }
    return mAboutItem;
}

// The cast only lets the const reader share entrySlot; the pointer is returned by value and
// nothing is changed. The continue entry is made only while a championship runs.
MenuItem* MenuHead::getEntry(MenuItem::MenuItemType type) const
{
    return const_cast<MenuHead*>(this)->entrySlot(type);
}

// Covers the menu's own buttons but not the indicators, which setHudEnabled handles. The null
// check is for buttons a menu may lack, such as the continue entry or the achievements button.
void MenuHead::setEnabled(bool enabled)
{
    for (ButtonBase* button :
         std::initializer_list<ButtonBase*>{mTournamentItem, mHowtoItem, mSettingsItem, mAboutItem, mContinueItem,
                                            mMusicButton, mAchievementsButton, mLeaderboardsButton, mSocialButton1,
                                            mSocialButton2, mMoreGamesButton}) {
        if (button) {
            button->setEnabled(enabled);
        }
    }
}

// Kept apart from setEnabled because the shop disables only the buttons, while the dialogs disable
// both. No null checks are needed, as init fails unless all four indicators exist.
void MenuHead::setHudEnabled(bool enabled)
{
    mCoinsIndicator->setEnabled(enabled);
    mStickIndicator->setEnabled(enabled);
    mPadsIndicator->setEnabled(enabled);
    mVideoIndicator->setEnabled(enabled);
}

// Brings the button's picture and the music in line with the setting. It also runs while the menu
// is being built, so music that is already playing is left alone instead of starting over.
void MenuHead::updateMusicStatus()
{
    const bool music = Preferences::sharedPreferences()->music;
    mMusicButton->setState(music);
    Soundmanager* sound = Soundmanager::sharedSoundmanager();
    if (!music) {
        sound->stopBackgroundMusic();
    } else if (!sound->isBackgroundMusicPlaying()) {
        sound->playBackgroundMusic();
    }
}

void MenuHead::onMusicButtonClicked()
{
    Preferences::sharedPreferences()->music = !Preferences::sharedPreferences()->music;
    updateMusicStatus();
}

// A list that is already open makes this return, so a second one cannot be stacked on it.
void MenuHead::onAchievementsClicked()
{
    if (!Gamecenter::hasGameCenter() || mAchievementList) {
        return;
    }
    // Game services with views of their own show their list; elsewhere the game shows its own.
    if (Gamecenter::showsOwnAchievements()) {
        Gamecenter::showAchievements();
        return;
    }
    mAchievementList = AchievementList::create();
    if (!mAchievementList) {
        return;
    }
    mAchievementList->setCloseCallback(this, callfunc_selector(MenuHead::onAchievementsClosed));
    addChild(mAchievementList, kZHint);
    setEnabled(false);
    setHudEnabled(false);
}

void MenuHead::onAchievementsClosed()
{
    // The list itself calls this, so it is taken off through removeDialog, which keeps it alive
    // until the call has returned. Clearing the pointer lets the list be opened again.
    if (mAchievementList) {
        removeDialog(mAchievementList);
        mAchievementList = nullptr;
    }
    setEnabled(true);
    setHudEnabled(true);
}

void MenuHead::onLeaderboardsClicked()
{
    if (mLeaderboard) {
        return;
    }
    mLeaderboard = Leaderboard::create();
    if (!mLeaderboard) {
        return;
    }
    mLeaderboard->setCloseCallback(this, callfunc_selector(MenuHead::onLeadeboardClosed));
    addChild(mLeaderboard, kZHint);
    setEnabled(false);
    setHudEnabled(false);
}

void MenuHead::onLeadeboardClosed()
{
    if (mLeaderboard) {
        removeDialog(mLeaderboard);
        mLeaderboard = nullptr;
    }
    setEnabled(true);
    setHudEnabled(true);
    // A name may have been entered while the leaderboard was open. The pointer is cleared with the
    // icon, so that a later closing does not touch it again.
    if (mAttentionIcon && !Preferences::sharedPreferences()->username.empty()) {
        mAttentionIcon->removeFromParent();
        mAttentionIcon = nullptr;
    }
}

void MenuHead::onTwitterClicked()
{
    BrimPlatform::openUrl(kSocialPage1);
}

void MenuHead::onFacebookClicked()
{
    BrimPlatform::openUrl(kSocialPage2);
}

void MenuHead::onMoregamesClicked()
{
    BrimPlatform::openMoreGames();
}

// Leaves the indicators enabled, so pressing another one while the shop is open comes back here
// with its own page.
void MenuHead::openShop(int page)
{
    Soundmanager::sharedSoundmanager()->onClickSound();
    mShop->animateOpen(page);
    mOverlay->setVisible(true);
    setEnabled(false);
}

// Shared by the shop's close button and the back key, so both undo the same steps of openShop.
void MenuHead::closeShop()
{
    mShop->animateClose();
    mOverlay->setVisible(false);
    setEnabled(true);
}

void MenuHead::onCoinsIndicatorPressed(stage::Ref* sender)
{
    openShop(kShopPageCoins);
}

void MenuHead::onVideoIndicatorPressed(stage::Ref* sender)
{
    openShop(kShopPageVideo);
}

void MenuHead::onStickIndicatorPressed(stage::Ref* sender)
{
    openShop(kShopPageStick);
}

void MenuHead::onPadsIndicatorPressed(stage::Ref* sender)
{
    openShop(kShopPagePads);
}

void MenuHead::onShopClosePressed()
{
    closeShop();
}

// Holds only just after a won final: the last round is over and the first side leads in both the
// goals and the final's score. Gold counts from 2, because the first one is the medal just won;
// with 1 gold, a silver or a bronze is needed as well. The pause must be exceeded: asked at second
// 1000, the next time is 44201 at the earliest.
bool MenuHead::shouldAskForRating() const
{
    const Preferences& prefs = *Preferences::sharedPreferences();
    const bool unanswered = prefs.flagratemedl == kRateNotAnswered && !mRateDialog;
    const bool finalOver = prefs.champRound == kChampRoundFinal && GameEngine::getInstance()->champOver();
    const bool finalWon = prefs.team1Goals > prefs.team2Goals && prefs.finalTeamScore[0] > prefs.finalTeamScore[1];
    // A medal besides the gold just won.
    const bool earlierMedal = prefs.gold > 1 || prefs.silver > 0 || prefs.bronze >= 1;
    const bool pauseOver = Timestamp::getTime() - prefs.ratemetime > kRatemePause;
    return unanswered && finalOver && finalWon && earlierMedal && pauseOver;
}

void MenuHead::checkRateme(float dt)
{
    if (!shouldAskForRating()) {
        return;
    }
    mRateDialog = RateDialog::create();
    if (!mRateDialog) {
        return;
    }
    mRateDialog->setDelegate(this);
    mRateDialog->setHint(mHintBox);
    mRateDialog->setPosition(Vec2(stage::Director::getInstance()->getWinSize().width * 0.5f, mFy * 200));
    mRateDialog->animateOpen();
    addChild(mRateDialog, kZDialog);
    setEnabled(false);
    setHudEnabled(false);
    // The time is taken when the question is shown, not when it is answered, and is written at
    // once. The pause therefore holds even if the player leaves without answering.
    Preferences::sharedPreferences()->ratemetime = Timestamp::getTime();
    Preferences::write();
}

void MenuHead::saveRateAnswer(int answer)
{
    Preferences::sharedPreferences()->flagratemedl = answer;
    Preferences::write();
}

void MenuHead::onRatemeAcceptPressed()
{
    // The answer is saved first because onRatemeCloseComplete reports the stored value. That call
    // also takes the dialog down at once, without the closing animation, before the rating page is
    // opened.
    saveRateAnswer(kRateAccepted);
    onRatemeCloseComplete();
    BrimPlatform::openRateme();
}

// Only starts the closing animation. mRateDialog stays set until onRatemeCloseComplete runs, so
// the back key is ignored until then.
void MenuHead::onRatemeNeverPressed()
{
    saveRateAnswer(kRateNever);
    mRateDialog->animateClose();
}

void MenuHead::onRatemeNotnowPressed()
{
    // Leaves the question open, so it can be asked again once the pause is over.
    saveRateAnswer(kRateNotAnswered);
    mRateDialog->animateClose();
}

// Writes nothing: the dialog opens only while no answer is stored, so the question stays open here
// too.
void MenuHead::onRatemeCancelPressed()
{
    mRateDialog->animateClose();
}

// Deals with one thing per press, in the order of the checks. The shop object exists all the time,
// so its being open is told by whether its close button can be reached.
void MenuHead::keyBackClicked()
{
    Soundmanager::sharedSoundmanager()->onClickSound();
    // An open shop closes first, as its close button would.
    if (mShop && mShop->getCloseButton() && mShop->getCloseButton()->isReachable()) {
        closeShop();
        return;
    }
    // Pressing back again while the question is up counts as agreeing to quit.
    if (mQuitDialog) {
        onQuitPressed();
        return;
    }
    // The rate dialog's own buttons answer it; the back key waits for them.
    if (mRateDialog) {
        return;
    }
    mQuitDialog = QuitDialog::create();
    if (!mQuitDialog) {
        // Without its pictures the question cannot be asked: the game closes as it always did.
        onQuitPressed();
        return;
    }
    mQuitDialog->setCallbacks(this, callfunc_selector(MenuHead::onQuitPressed), callfunc_selector(MenuHead::onStayPressed));
    mQuitDialog->setPosition(Vec2(360 * mFx, 240 * mFy));
    addChild(mQuitDialog, kZDialog);
    mQuitDialog->animateOpen();
    setEnabled(false);
    setHudEnabled(false);
}

void MenuHead::onQuitPressed()
{
    stage::Director::getInstance()->end();
}

void MenuHead::onStayPressed()
{
    // Makes a repeated call harmless once the dialog is gone.
    if (!mQuitDialog) {
        return;
    }
    removeDialog(mQuitDialog);
    mQuitDialog = nullptr;
    setEnabled(true);
    setHudEnabled(true);
}

void MenuHead::onRatemeCloseComplete()
{
    if (mRateDialog) {
        removeDialog(mRateDialog);
        mRateDialog = nullptr;
    }
    // The rate dialog was given the menu's hint box, so a hint it left showing has to be hidden
    // here.
    mHintBox->hide();
    setEnabled(true);
    setHudEnabled(true);
    const Preferences& prefs = *Preferences::sharedPreferences();
    Analytics::logRateme(prefs.gold, prefs.silver, prefs.bronze, prefs.flagratemedl);
}
