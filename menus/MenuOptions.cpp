/*
 * Shows the settings as a column of rows sliding in from the left while the player's picture comes
 * in from the right. mRows holds the rows in their order from top to bottom, and layout, sliding
 * and enabling all walk it, so a row that comes or goes has to be added to or taken from it. The
 * vibration row does so while the screen is open, following the gamepad. The language dialog's
 * visibility decides what back means: close the dialog, or slide everything out and return to the
 * main menu.
 */
#include "menus/MenuOptions.h"

#include "core/SceneId.h"
#include "menus/BackButton.h"
#include "menus/MainMenuSwitch.h"
#include "menus/LanguageDialog.h"
#include "menus/LanguageSettingsItem.h"
#include "menus/PeriodDurationSettingsItem.h"
#include "menus/AssistSettingsItem.h"
#include "menus/ReducedMotionSettingsItem.h"
#include "menus/SoundsSettingsItem.h"
#include "menus/VibrationSettingsItem.h"
#include "platform/BrimPlatform.h"
#include "stage/action/Actions.h"
#include "stage/input/Gamepad.h"
#include "stage/scene/Sprite.h"
#include "platform/sound/Soundmanager.h"
#include "ui/Initialised.h"
#include "ui/LayoutFrame.h"
#include "ui/ScreenBackground.h"
#include "ui/ScreenOverlay.h"
#include "ui/ScreenScene.h"

#include <algorithm>

using namespace stage;

namespace {

constexpr float kRowShare = 0.55f;
constexpr float kShowDelay = 0.1f;
constexpr float kShowSeconds = 0.25f;
constexpr float kHideSeconds = 0.4f;
// Where the rows rest, from the left edge.
constexpr float kRowsLeft = 150;
// The first row's top, in design units below the top, with the vibration row; without it the
// column stands this much lower, nearer the middle.
constexpr float kFirstRowTop = 40;
constexpr float kNoVibratorDrop = 30;
// From one row's top to the next one's.
constexpr float kRowPitch = 60;

// The back button shares the dialog's level, above the overlay, because it is also what closes the
// dialog.
enum ZOrder : int {
    kZBackground = 1,
    kZRows = 2,
    kZOverlay = 3,
    kZDialog = 4,
};

} // namespace

Scene* MenuOptions::scene()
{
    return screenScene(MenuOptions::create(), kSceneIdOptions);
}

MenuOptions* MenuOptions::create()
{
    return initialised(new MenuOptions(), [](MenuOptions* options) { return options->init(); });
}

bool MenuOptions::init()
{
    if (!Layer::init()) {
        return false;
    }
    const Vec2 factors = screenFactors();
    mSx = factors.x;
    mSy = factors.y;
    // The smaller factor scales rows and player evenly in both directions, so they are not
    // distorted on a screen of other proportions.
    mS = std::min(mSx, mSy);
    // Read once and kept, while the gamepad is asked again on each update, as it can be plugged in
    // or out.
    mHostVibrates = BrimPlatform::hasVibrator();
    const bool hasVibrator = mHostVibrates || stage::Gamepad::instance().canRumble();

    if (!addScreenBackground(this, kZBackground)) {
        return false;
    }
    mMenu = Node::create();
    addChild(mMenu, kZRows);
    mLanguageItem = LanguageSettingsItem::create(this, menu_selector(MenuOptions::onLanguagePressed));
    mSoundsItem = SoundsSettingsItem::create();
    mPeriodItem = PeriodDurationSettingsItem::create();
    mAssistItem = AssistSettingsItem::create();
    mReducedMotionItem = ReducedMotionSettingsItem::create();
    mVibrationItem = hasVibrator ? VibrationSettingsItem::create() : nullptr;
    // A missing vibration row is a failure only when something can vibrate; otherwise the null is
    // intended.
    if (!mLanguageItem || !mSoundsItem || !mPeriodItem || !mAssistItem || !mReducedMotionItem
        || (hasVibrator && !mVibrationItem)) {
        return false;
    }
    // The list type is spelled out because the pointers are of different classes. The vibration
    // row comes last, the same place it gets when it is appended later.
    for (SettingsItem* row : std::initializer_list<SettingsItem*>{mLanguageItem, mSoundsItem, mPeriodItem, mAssistItem,
                                                                   mReducedMotionItem, mVibrationItem}) {
        if (row) {
            addRow(row);
        }
    }
    layOutRows();
    schedule([this](float dt) { updateVibrationRow(dt); }, "updateVibrationRow");

    mOverlay = addScreenOverlay(this, kZOverlay);
    mLanguageDialog = LanguageDialog::create();
    mBackButton = addBackButton(this, callfunc_selector(MenuOptions::onBackPressed), kZDialog);
    mPlayer = Sprite::create("player_1.png");
    if (!mOverlay || !mLanguageDialog || !mBackButton || !mPlayer) {
        return false;
    }
    mLanguageDialog->setPosition(Vec2(360 * mSx, 240 * mSy));
    // Hidden at scale 0 until animatedOpen; isVisible serves below as the test for an open dialog.
    mLanguageDialog->setScale(0);
    mLanguageDialog->setVisible(false);
    addChild(mLanguageDialog, kZDialog);

    mPlayer->setScale(mS);
    mPlayer->setPosition(Vec2(playerHiddenX(), mPlayer->getContentSize().height * 0.5f * mS));
    addChild(mPlayer, kZRows);

    scheduleOnce([this](float) { animateShow(); }, "animateShow", kShowDelay);
    setKeypadEnabled(true);
    return true;
}

void MenuOptions::addRow(SettingsItem* row)
{
    // The scale must be set before hiddenX, which works with the scaled width.
    row->setScale(kRowShare * mS);
    row->setPositionX(hiddenX(row));
    mMenu->addChild(row);
    mRows.push_back(row);
}

void MenuOptions::layOutRows()
{
    const float top = kFirstRowTop + (mVibrationItem ? 0 : kNoVibratorDrop);
    for (std::size_t i = 0; i < mRows.size(); ++i) {
        SettingsItem* row = mRows[i];
        const float halfHeight = row->getSize().height * 0.5f * row->getScaleY();
        // With mSy at 1 and the vibration row present, the tops are at 440, 380 and so on down to
        // 140 for the sixth row; without it they run from 410 to 170. A row 80 high at scale 0.55
        // has a half height of 22, so the first one's centre is at 418.
        row->setPositionY((480 - top - kRowPitch * float(i)) * mSy - halfHeight);
    }
}

void MenuOptions::updateVibrationRow(float)
{
    const bool vibrates = mHostVibrates || stage::Gamepad::instance().canRumble();
    // Nothing to do while the row's presence already matches. This also keeps a second row from
    // being added.
    if (vibrates == (mVibrationItem != nullptr)) {
        return;
    }
    if (vibrates) {
        mVibrationItem = VibrationSettingsItem::create();
        // The member stays null, so the next update tries again.
        if (!mVibrationItem) {
            return;
        }
        addRow(mVibrationItem);
        // It joins the column where the others are: resting, sliding or hidden, enabled or not.
        mVibrationItem->setPositionX(mRows.front()->getPositionX());
        mVibrationItem->setEnabled(mRows.front()->isEnabled());
    } else {
        // Leaving the parent can free the row, so it is taken out of mRows first, and the member
        // is cleared so that nothing reaches it afterwards.
        std::erase(mRows, mVibrationItem);
        mVibrationItem->removeFromParent();
        mVibrationItem = nullptr;
    }
    layOutRows();
}

float MenuOptions::restingX(const SettingsItem* row) const
{
    // The left edge rests 150 design units in: a row 800 wide at scale 0.55, with mSx at 1, has
    // its centre at 220 + 150 = 370, and hiddenX puts it at -220.
    return row->getSize().width * 0.5f * row->getScaleX() + kRowsLeft * mSx;
}

float MenuOptions::hiddenX(const SettingsItem* row) const
{
    return -row->getSize().width * 0.5f * row->getScaleX();
}

float MenuOptions::playerRestingX() const
{
    // The right edge touches the screen's: at factors of 1, a picture 200 wide rests at 620 and
    // hides at 820.
    return 720 * mSx - mPlayer->getContentSize().width * 0.5f * mS;
}

float MenuOptions::playerHiddenX() const
{
    return mPlayer->getContentSize().width * 0.5f * mS + 720 * mSx;
}

void MenuOptions::animateShow()
{
    mPlayer->stopAllActions();
    mPlayer->runAction(EaseBackOut::create(MoveTo::create(kShowSeconds, Vec2(playerRestingX(), mPlayer->getPositionY()))));
    for (SettingsItem* row : mRows) {
        row->stopAllActions();
        // Starting over from the edge makes the entrance look the same wherever the row stood.
        row->setPositionX(hiddenX(row));
        row->runAction(EaseBackOut::create(MoveTo::create(kShowSeconds, Vec2(restingX(row), row->getPositionY()))));
    }
}

void MenuOptions::animateHide()
{
    mPlayer->stopAllActions();
    mPlayer->setPositionX(playerRestingX());
    // The scene change hangs on the player's move alone, which is enough because the rows take the
    // same 0.4 s. Another back press stops this sequence and starts it afresh, so the change comes
    // once, after the last press.
    mPlayer->runAction(
        Sequence::create(EaseBackIn::create(MoveTo::create(kHideSeconds, Vec2(playerHiddenX(), mPlayer->getPositionY()))),
                         CallFunc::create(this, callfunc_selector(MenuOptions::goToNextScene))));
    for (SettingsItem* row : mRows) {
        row->stopAllActions();
        row->setPositionX(restingX(row));
        row->runAction(EaseBackIn::create(MoveTo::create(kHideSeconds, Vec2(hiddenX(row), row->getPositionY()))));
    }
}

void MenuOptions::goToNextScene()
{
    switchToMainMenu("MenuOptions");
}

void MenuOptions::onLanguagePressed(Ref* sender)
{
    Soundmanager::sharedSoundmanager()->onClickSound();
    // A press while the dialog is open clicks but does not open it again.
    if (mLanguageDialog->isVisible()) {
        return;
    }
    setMenuEnabled(false);
    mLanguageDialog->animatedOpen();
}

void MenuOptions::hideLanguageDialog()
{
    setMenuEnabled(true);
    mLanguageDialog->setVisible(false);
}

void MenuOptions::setMenuEnabled(bool enabled)
{
    // The back button is left out on purpose of this loop: it has to work while the rows are
    // disabled.
    for (SettingsItem* row : mRows) {
        row->setEnabled(enabled);
    }
    mOverlay->setVisible(!enabled);
}

void MenuOptions::onBackPressed()
{
    if (mLanguageDialog->isVisible()) {
        // The rows stay disabled and the overlay stays up until the closing animation calls
        // hideLanguageDialog.
        mLanguageDialog->animatedClose(this, callfunc_selector(MenuOptions::hideLanguageDialog));
    } else {
        animateHide();
    }
}

void MenuOptions::keyBackClicked()
{
    Soundmanager::sharedSoundmanager()->onClickSound();
    onBackPressed();
}
