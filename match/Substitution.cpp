/*
 * Shows and hides a referee and his speech bubble as one announcement, with actions of equal
 * length on the two parts. The bubble's sequence carries the callback, so stopping the parts also
 * drops a callback still to come. setMode swaps the bubble's text without moving anything; it
 * belongs before animateShow, since init leaves the defence text in the bubble.
 */
#include "match/Substitution.h"

#include "core/text/Localizer.h"
#include "stage/action/Actions.h"
#include "stage/base/Log.h"
#include "stage/core/Director.h"
#include "stage/scene/Sprite.h"
#include "ui/Initialised.h"
#include "ui/SpeechBubble.h"

#include <algorithm>

namespace {

constexpr float kSlideSeconds = 0.25f;
constexpr float kBubbleScale = 0.7f;

const char* announcementKey(SubstitutionMode mode)
{
    return mode != 0 ? "LOC_DEFEND_NOW" : "LOC_ATTACK_NOW";
}

} // namespace

Substitution* Substitution::create()
{
    return initialised(new Substitution(), [](Substitution* node) { return node->init(); });
}

bool Substitution::init()
{
    if (!Node::init()) {
        return false;
    }
    const stage::Size win = stage::Director::getInstance()->getWinSize();
    const float sx = win.width / 720;
    const float sy = win.height / 480;
    // The smaller factor keeps the pictures' proportions. A window of 1280 × 720 gives about 1.78
    // and 1.5, so the referee is scaled by 1.5 and the bubble grows to 0.7 × 1.5 = 1.05.
    const float s = std::min(sx, sy);
    mShownScale = kBubbleScale * s;
    mBubble = SpeechBubble::create(getText(1).c_str());
    mReferee = stage::Sprite::create("refereecorner.png");
    if (!mBubble || !mReferee) {
        stage::logInfo("Substitution", "init: the speech bubble or \"refereecorner.png\" is missing");
        return false;
    }
    // Both calls at the size English draws the longer of them, in every language where a call
    // fits at it: the match keeps one type size, and "attack" is never larger than "defend".
    Localizer* texts = Localizer::instance();
    mBubble->setMaxTextScale(std::min(mBubble->fitOf(texts->getReference(announcementKey(0))),
                                      mBubble->fitOf(texts->getReference(announcementKey(1)))));
    mBubble->setFlipX(true);
    mBubble->setAnchorPoint(stage::Vec2(0.5f, 0.5f));
    mBubble->setPosition(360 * sx, 240 * sy);
    mBubble->setScale(0);
    addChild(mBubble, 1);
    mReferee->setAnchorPoint(stage::Vec2(0, 0));
    mReferee->setScale(s);
    // Comes after setScale, because the hidden position is worked out from the scaled width.
    mReferee->setPosition(hiddenRefereePosition());
    addChild(mReferee, 2);
    // Out of sight it is left out of the drawing altogether.
    setVisible(false);
    return true;
}

std::string Substitution::getText(SubstitutionMode mode)
{
    return Localizer::instance()->get(announcementKey(mode));
}

void Substitution::setMode(SubstitutionMode mode)
{
    mBubble->setInfoText(getText(mode).c_str());
}

// Just past the left edge: a referee 200 wide at scale 1.5 goes to x = -300, and as his anchor is
// the lower left corner, his right side ends at 0.
stage::Vec2 Substitution::hiddenRefereePosition() const
{
    return stage::Vec2(-mReferee->getContentSize().width * mReferee->getScale(), 0);
}

void Substitution::stopParts()
{
    mBubble->stopAllActions();
    mReferee->stopAllActions();
}

void Substitution::animateShow(stage::Ref* target, stage::SEL_CallFunc callback)
{
    stopParts();
    setVisible(true);
    // Both parts go back to the hidden state first, wherever an interrupted animation left them.
    mBubble->setScale(0);
    mReferee->setPosition(hiddenRefereePosition());
    mReferee->runAction(stage::EaseBackOut::create(stage::MoveTo::create(kSlideSeconds, stage::Vec2(0, 0))));
    mBubble->runAction(stage::Sequence::create(
        stage::EaseBackOut::create(stage::ScaleTo::create(kSlideSeconds, mShownScale)),
        stage::CallFunc::create(target, callback)));
}

void Substitution::animateHide(stage::Ref* target, stage::SEL_CallFunc callback)
{
    stopParts();
    // The way out starts from the fully shown state, so hiding during the slide-in jumps there
    // first.
    mBubble->setScale(mShownScale);
    mReferee->setPosition(stage::Vec2(0, 0));
    mReferee->runAction(stage::EaseBackIn::create(stage::MoveTo::create(kSlideSeconds, hiddenRefereePosition())));
    // The node is made invisible before the callback runs, so a callback that shows it again is
    // not undone by this step.
    mBubble->runAction(stage::Sequence::create(stage::EaseBackIn::create(stage::ScaleTo::create(kSlideSeconds, 0)),
                                               stage::CallFunc::create([this] { setVisible(false); }),
                                               stage::CallFunc::create(target, callback)));
}
