/*
 * Shows the start screen and leads on to the main menu in steps. init lays out the pictures with
 * the spinner hidden; continueLoading, called from outside, sets it turning and schedules
 * showContinueIcon, which puts the button in its place. From then on the button and the back key
 * both end in goToMainMenu, with mContinueShown and mLeaving keeping the steps from being
 * repeated.
 */
#include "menus/BrimSplash.h"

#include "core/CountLimits.h"
#include "core/Preferences.h"
#include "core/SceneId.h"
#include "menus/MainMenuSwitch.h"
#include "menus/MenuBackground.h"
#include "stage/action/Actions.h"
#include "stage/scene/Scene.h"
#include "stage/scene/Sprite.h"
#include "ui/ContinueButton.h"
#include "platform/sound/Soundmanager.h"
#include "ui/Initialised.h"
#include "ui/LayoutFrame.h"
#include "ui/Palette.h"
#include "ui/ScreenScene.h"

using namespace stage;

namespace {

const char* kTag = "BrimSplash";
// Used both for one full turn and for the wait before the button, so the spinner turns once.
constexpr float kSpinnerSeconds = 1;

} // namespace

Scene* BrimSplash::scene()
{
    return screenScene(BrimSplash::create(), kSceneIdSplash);
}

BrimSplash* BrimSplash::create()
{
    return initialised(new BrimSplash(), [](BrimSplash* layer) { return layer->init(); });
}

bool BrimSplash::init()
{
    if (!Layer::init()) {
        return false;
    }
    const Vec2 factors = screenFactors();
    mFx = factors.x;
    mFy = factors.y;
    mK = screenScale();
    addMenuBackground(this);
    if (Sprite* logo = Sprite::create("lllogo3.png")) {
        logo->setPosition(Vec2(360 * mFx, 240 * mFy));
        logo->setScale(mK);
        addChild(logo, 2);
    }
    mSpinner = Sprite::create("downloading.png");
    if (mSpinner) {
        mSpinner->setPosition(Vec2(640 * mFx, 80 * mFy));
        mSpinner->setScale(mK);
        // The spinner's white dots are tinted with the game's ink, to stand out on the light ice.
        mSpinner->setColor(palette::kBlue);
        mSpinner->setVisible(false);
        addChild(mSpinner, 3, kTagSpinner);
    }
    // Taken from the start, so that the back key does nothing (rather than close the game)
    // while the spinner turns.
    setKeypadEnabled(true);
    return true;
}

void BrimSplash::continueLoading()
{
    if (mSpinner) {
        mSpinner->setVisible(true);
        mSpinner->runAction(RepeatForever::create(RotateBy::create(kSpinnerSeconds, 360)));
    }
    scheduleOnce(schedule_selector(BrimSplash::showContinueIcon), kSpinnerSeconds);
}

void BrimSplash::showContinueIcon(float dt)
{
    if (mContinueShown) {
        return;
    }
    // Drops the scheduled call when this method is called directly before the second is over.
    unschedule(schedule_selector(BrimSplash::showContinueIcon));
    if (mSpinner) {
        mSpinner->stopAllActions();
        mSpinner->setVisible(false);
    }
    ContinueButton* button = ContinueButton::create(this, menu_selector(BrimSplash::onContinuePressed));
    if (!button) {
        logInfo(kTag, "the continue button cannot be made: the back key leads on");
    } else {
        button->setOriginalScale(mK);
        const Size size = button->getContentSize();
        // Puts the button in the bottom right corner: with mFx and mK both 2 and a picture 100
        // wide, x is 1440 - 100 = 1340 and the right edge falls on 1440.
        button->setPosition(Vec2(720 * mFx - size.width * mK * 0.5f, size.height * mK * 0.5f));
        addChild(button, 3, kTagContinue);
    }
    // Set even when no button could be made, since the back key waits for this flag and is then
    // the way on.
    mContinueShown = true;
}

void BrimSplash::onContinuePressed(Ref* sender)
{
    goToMainMenu();
}

void BrimSplash::keyBackClicked()
{
    if (!mContinueShown) {
        return;
    }
    Soundmanager::sharedSoundmanager()->onClickSound();
    goToMainMenu();
}

void BrimSplash::goToMainMenu()
{
    // The button's press and the back key can both land in the frame before the scene changes.
    if (mLeaving) {
        return;
    }
    addToCount(Preferences::sharedPreferences()->mainmenu, 1);
    // Takes the switch's own answer: after false, a later press can try again.
    mLeaving = switchToMainMenu(kTag);
}
