/*
 * Gives the championship's screens a common layout, continue button and exit. initLayout has to
 * run first, because at and addContinueButton use its factors, which are 1 until then.
 * addContinueButton leaves the button hidden until animateShowContinue, and goTo swaps the running
 * scene.
 */
#include "championship/ChampionshipLayer.h"

#include "core/Preferences.h"
#include "stage/action/Actions.h"
#include "stage/base/Log.h"
#include "stage/core/Director.h"
#include "stage/scene/Scene.h"
#include "stage/scene/Sprite.h"
#include "ui/ContinueButton.h"
#include "ui/LayoutFrame.h"
#include "ui/ScreenBackground.h"
#include "ui/TeamFlags.h"

#include <algorithm>

using namespace stage;

namespace {

constexpr int kZBackground = 1;
constexpr int kZContinue = 3;
// The continue button grows in from this share of its scale.
constexpr float kContinueGrowFrom = 0.3f;

} // namespace

Sprite* ChampionshipLayer::createTeamFlag(int team)
{
    return createSmallFlag(team);
}

Sprite* ChampionshipLayer::createTeamFlagBig(int team)
{
    return createBigFlag(team);
}

Preferences& ChampionshipLayer::prefs()
{
    return *Preferences::sharedPreferences();
}

void ChampionshipLayer::initLayout()
{
    const Vec2 factors = screenFactors();
    mScaleX = factors.x;
    mScaleY = factors.y;
    // The smaller factor keeps pictures in proportion and inside the window: factors 2 and 1.5
    // give 1.5.
    mScale = std::min(mScaleX, mScaleY);
    addScreenBackground(this, kZBackground);
}

Vec2 ChampionshipLayer::at(float x, float y) const
{
    return Vec2(x * mScaleX, y * mScaleY);
}

ContinueButton* ChampionshipLayer::addContinueButton(SEL_MenuHandler callback)
{
    mContinueButton = ContinueButton::create(this, callback);
    if (!mContinueButton) {
        logInfo(logTag(), "init: no continue button");
        return nullptr;
    }
    const Size size = mContinueButton->getContentSize();
    mContinueButton->setScale(mScale);
    // The position is the button's centre and its content size is unscaled, hence the half sizes
    // times mScale: a 100 × 60 button with mScaleX 2 and mScale 1.5 sits at (1365, 45).
    mContinueButton->setPosition(Vec2(720 * mScaleX - size.width * mScale * 0.5f, size.height * mScale * 0.5f));
    mContinueButton->setVisible(false);
    addChild(mContinueButton, kZContinue);
    return mContinueButton;
}

void ChampionshipLayer::animateShowContinue()
{
    if (mContinueButton) {
        // A shrink still running from animateHideContinue would otherwise fight the growth over
        // the scale.
        mContinueButton->stopAllActions();
        mContinueButton->setScale(mScale * kContinueGrowFrom);
        mContinueButton->setVisible(true);
        mContinueButton->runAction(EaseBackOut::create(ScaleTo::create(0.5f, mScale)));
    }
    // Outside the check, so keys work even when the button could not be made.
    setKeypadEnabled(true);
}

void ChampionshipLayer::animateHideContinue()
{
    if (mContinueButton) {
        mContinueButton->stopAllActions();
        mContinueButton->runAction(EaseBackIn::create(ScaleTo::create(0.25f, 0)));
    }
}

void ChampionshipLayer::goTo(Scene* next, const char* what) const
{
    if (!next) {
        logInfo(logTag(), "%s gave no scene: the screen stays", what);
        return;
    }
    Director::getInstance()->replaceScene(next);
}
