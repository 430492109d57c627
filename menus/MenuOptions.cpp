#include "menus/MenuOptions.h"

#include "core/SceneId.h"
#include "menus/BackButton.h"
#include "menus/MainMenuSwitch.h"
#include "menus/LanguageDialog.h"
#include "menus/LanguageSettingsItem.h"
#include "menus/PeriodDurationSettingsItem.h"
#include "menus/SoundsSettingsItem.h"
#include "menus/VibrationSettingsItem.h"
#include "platform/BrimPlatform.h"
#include "stage/action/Actions.h"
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
// Without a vibrator the three rows stand this much lower, nearer the middle.
constexpr float kNoVibratorDrop = 30;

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
    mS = std::min(mSx, mSy);
    const bool hasVibrator = BrimPlatform::hasVibrator();

    if (!addScreenBackground(this, kZBackground)) {
        return false;
    }
    mMenu = Node::create();
    addChild(mMenu, kZRows);
    mLanguageItem = LanguageSettingsItem::create(this, menu_selector(MenuOptions::onLanguagePressed));
    mSoundsItem = SoundsSettingsItem::create();
    mPeriodItem = PeriodDurationSettingsItem::create();
    mVibrationItem = hasVibrator ? VibrationSettingsItem::create() : nullptr;
    if (!mLanguageItem || !mSoundsItem || !mPeriodItem || (hasVibrator && !mVibrationItem)) {
        return false;
    }
    const float drop = hasVibrator ? 0 : kNoVibratorDrop;
    addRow(mLanguageItem, 70 + drop);
    addRow(mSoundsItem, 135 + drop);
    addRow(mPeriodItem, 200 + drop);
    if (mVibrationItem) {
        addRow(mVibrationItem, 265);
    }

    mOverlay = addScreenOverlay(this, kZOverlay);
    mLanguageDialog = LanguageDialog::create();
    mBackButton = addBackButton(this, callfunc_selector(MenuOptions::onBackPressed), kZDialog);
    mPlayer = Sprite::create("player_1.png");
    if (!mOverlay || !mLanguageDialog || !mBackButton || !mPlayer) {
        return false;
    }
    mLanguageDialog->setPosition(Vec2(360 * mSx, 240 * mSy));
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

void MenuOptions::addRow(SettingsItem* row, float offset)
{
    row->setScale(kRowShare * mS);
    const float halfHeight = row->getSize().height * 0.5f * row->getScaleY();
    row->setPosition(Vec2(hiddenX(row), (480 - offset) * mSy - halfHeight));
    mMenu->addChild(row);
    mRows.push_back(row);
}

float MenuOptions::restingX(const SettingsItem* row) const
{
    return row->getSize().width * 0.5f * row->getScaleX() + kRowsLeft * mSx;
}

float MenuOptions::hiddenX(const SettingsItem* row) const
{
    return -row->getSize().width * 0.5f * row->getScaleX();
}

float MenuOptions::playerRestingX() const
{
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
        row->setPositionX(hiddenX(row));
        row->runAction(EaseBackOut::create(MoveTo::create(kShowSeconds, Vec2(restingX(row), row->getPositionY()))));
    }
}

void MenuOptions::animateHide()
{
    mPlayer->stopAllActions();
    mPlayer->setPositionX(playerRestingX());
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
    for (SettingsItem* row : mRows) {
        row->setEnabled(enabled);
    }
    mOverlay->setVisible(!enabled);
}

void MenuOptions::onBackPressed()
{
    if (mLanguageDialog->isVisible()) {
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
