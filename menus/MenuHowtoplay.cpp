/*
 * Stacks the strips off the left edge and moves them by two timetables, one in and one out. A
 * timetable is a sequence on the layer that calls one step method per strip, and each step hands
 * its strip to slide, which runs the movement on the strip itself. Both timetables begin with
 * stopStrips, so the one started last wins. Leaving the screen hangs on the end of the left
 * strip's exit, the last movement to finish.
 */
#include "menus/MenuHowtoplay.h"

#include "core/SceneId.h"
#include "menus/BackButton.h"
#include "menus/MainMenuSwitch.h"
#include "menus/HowtoItem.h"
#include "stage/action/Actions.h"
#include "platform/sound/Soundmanager.h"
#include "ui/Initialised.h"
#include "ui/LayoutFrame.h"
#include "ui/ScreenBackground.h"
#include "ui/ScreenScene.h"

#include <algorithm>

using namespace stage;

namespace {

constexpr float kShowDelay = 0.1f;
constexpr float kSlideSeconds = 0.4f;
// The waits between the strips' slides.
constexpr float kFirstWait = 0.132f;
constexpr float kSecondWait = 0.264f;
// Design units between the strips, and above the first.
constexpr float kStripGap = 5;

} // namespace

Scene* MenuHowtoplay::scene()
{
    return screenScene(MenuHowtoplay::create(), kSceneIdHowToPlay);
}

MenuHowtoplay* MenuHowtoplay::create()
{
    return initialised(new MenuHowtoplay(), [](MenuHowtoplay* howto) { return howto->init(); });
}

bool MenuHowtoplay::init()
{
    if (!Layer::init()) {
        return false;
    }
    const Vec2 factors = screenFactors();
    mSx = factors.x;
    mSy = factors.y;

    mBackButton = addBackButton(this, callfunc_selector(MenuHowtoplay::onBackButtonClicked), 2);
    mCtrlLeftItem = HowtoItem::create(HowtoItem::kHowtoItemCtrlLeft);
    mCtrlRightItem = HowtoItem::create(HowtoItem::kHowtoItemCtrlRight);
    mTouchToShotItem = HowtoItem::create(HowtoItem::kHowtoItemTouchToShot);
    if (!addScreenBackground(this, 1) || !mBackButton || !mCtrlLeftItem || !mCtrlRightItem || !mTouchToShotItem) {
        return false;
    }

    // Top to bottom, 5 units apart, the first 5 units below the top.
    float top = (480 - kStripGap) * mSy;
    float smallestText = 0;
    for (HowtoItem* strip : {mCtrlLeftItem, mCtrlRightItem, mTouchToShotItem}) {
        const float height = strip->getContentSize().height;
        // With mSy at 1 and a first strip 100 high, its top is at 475, its centre at 425 and the
        // next strip's top at 370. The x keeps the strip out of sight until animateShow.
        strip->setPosition(Vec2(leftOutX(strip), top - height * 0.5f));
        top -= height + kStripGap * mSy;
        addChild(strip, 2);
        const float scale = strip->getHowtoTextScale();
        // Zero means that no scale has been read yet; without the test, min would keep the 0.
        // Scales of 0.9, 0.7 and 0.8 end as 0.7.
        smallestText = smallestText > 0 ? std::min(smallestText, scale) : scale;
    }
    // Every explanation at the size of the one that needs the smallest.
    for (HowtoItem* strip : {mCtrlLeftItem, mCtrlRightItem, mTouchToShotItem}) {
        strip->setHowtoTextScale(smallestText);
    }

    setKeypadEnabled(true);
    scheduleOnce([this](float) { animateShow(); }, "animateShow", kShowDelay);
    return true;
}

float MenuHowtoplay::leftOutX(const HowtoItem* strip) const
{
    // The right edge lands on x = 0: a strip 600 wide at scale 1 waits at -300.
    return -strip->getContentSize().width * 0.5f * strip->getScaleX();
}

float MenuHowtoplay::centreX() const
{
    return 360 * mSx;
}

float MenuHowtoplay::rightOutX(const HowtoItem* strip) const
{
    // The left edge lands on the screen's right edge: with mSx at 1, a strip 600 wide at scale 1
    // ends at 1020.
    return 720 * mSx + strip->getContentSize().width * 0.5f * strip->getScaleX();
}

void MenuHowtoplay::stopStrips()
{
    // The layer's own actions are the steps still to come from runSteps. If only the strips were
    // stopped, a step left from an interrupted entrance could fire during the exit and pull its
    // strip back in.
    stopAllActions();
    for (HowtoItem* strip : {mCtrlLeftItem, mCtrlRightItem, mTouchToShotItem}) {
        strip->stopAllActions();
    }
}

void MenuHowtoplay::runSteps(SEL_CallFunc first, SEL_CallFunc second, SEL_CallFunc third)
{
    // The sequence runs on the layer because slide stops whatever runs on a strip, which would cut
    // the remaining steps off.
    runAction(Sequence::create(CallFunc::create(this, first), DelayTime::create(kFirstWait),
                               CallFunc::create(this, second), DelayTime::create(kSecondWait),
                               CallFunc::create(this, third)));
}

void MenuHowtoplay::slide(HowtoItem* strip, float fromX, float toX, bool arriving, FiniteTimeAction* then)
{
    strip->stopAllActions();
    // MoveTo starts from where the strip stands when the action begins, so the start has to be set
    // first.
    strip->setPositionX(fromX);
    ActionInterval* move = MoveTo::create(kSlideSeconds, Vec2(toX, strip->getPositionY()));
    // Back-out overshoots the target and settles on it; back-in first draws back a little and then
    // leaves. The casts give both branches one type.
    ActionInterval* eased = arriving ? static_cast<ActionInterval*>(EaseBackOut::create(move))
                                     : static_cast<ActionInterval*>(EaseBackIn::create(move));
    strip->runAction(then ? Sequence::createWithTwoActions(eased, then) : eased);
}

void MenuHowtoplay::animateShow()
{
    stopStrips();
    for (HowtoItem* strip : {mCtrlLeftItem, mCtrlRightItem, mTouchToShotItem}) {
        strip->setPositionX(leftOutX(strip));
    }
    runSteps(callfunc_selector(MenuHowtoplay::animateShowCtrlleft), callfunc_selector(MenuHowtoplay::animateShowCtrlright),
             callfunc_selector(MenuHowtoplay::animateShowTouchtoshot));
}

void MenuHowtoplay::animateShowCtrlleft()
{
    slide(mCtrlLeftItem, leftOutX(mCtrlLeftItem), centreX(), true);
}

void MenuHowtoplay::animateShowCtrlright()
{
    slide(mCtrlRightItem, leftOutX(mCtrlRightItem), centreX(), true);
}

void MenuHowtoplay::animateShowTouchtoshot()
{
    slide(mTouchToShotItem, leftOutX(mTouchToShotItem), centreX(), true);
}

void MenuHowtoplay::animateHide()
{
    stopStrips();
    for (HowtoItem* strip : {mCtrlLeftItem, mCtrlRightItem, mTouchToShotItem}) {
        // A strip caught off screen or halfway in shows in the middle at once instead of when its
        // own step comes.
        strip->setPositionX(centreX());
    }
    runSteps(callfunc_selector(MenuHowtoplay::animateHideTouchtoshot),
             callfunc_selector(MenuHowtoplay::animateHideCtrlright), callfunc_selector(MenuHowtoplay::animateHideCtrlleft));
}

void MenuHowtoplay::animateHideTouchtoshot()
{
    slide(mTouchToShotItem, centreX(), leftOutX(mTouchToShotItem), false);
}

void MenuHowtoplay::animateHideCtrlright()
{
    slide(mCtrlRightItem, centreX(), rightOutX(mCtrlRightItem), false);
}

void MenuHowtoplay::animateHideCtrlleft()
{
    // The scene change is chained to this move. Pressing back again before it ends stops the
    // strip, drops the pending change with it and starts the whole exit over.
    slide(mCtrlLeftItem, centreX(), leftOutX(mCtrlLeftItem), false,
          CallFunc::create(this, callfunc_selector(MenuHowtoplay::goToNextScene)));
}

void MenuHowtoplay::goToNextScene()
{
    switchToMainMenu("MenuHowtoplay");
}

void MenuHowtoplay::onBackButtonClicked()
{
    animateHide();
}

void MenuHowtoplay::keyBackClicked()
{
    Soundmanager::sharedSoundmanager()->onClickSound();
    animateHide();
}
