/*
 * Moves a message strip down into view and back up by changing the node's own y between plus and
 * minus its height. init builds the strip picture and its label and has to succeed first, as
 * getText and animateShow use the label unchecked. animateShow runs one sequence on the node,
 * whose steps start the drop and the return as further actions beside it.
 */
#include "match/RIDUMessage.h"

#include "stage/action/Actions.h"
#include "stage/base/Log.h"
#include "stage/scene/Label.h"
#include "stage/scene/Sprite.h"
#include "ui/Fonts.h"
#include "ui/Initialised.h"

namespace {

constexpr float kShowSeconds = 0.5f;
constexpr float kHideSeconds = 0.25f;
// Counted from the start of the drop, which runs beside the sequence: with 0.5 s of dropping, the
// strip rests for about 2.5 s.
constexpr float kHangSeconds = 3;
constexpr float kCallbackDelay = 0.15f;

// The plain elastic ease of the strip's drop and return: it swings about both ends, so the same
// curve takes the strip down and back up.
stage::ActionInterval* elastic(stage::ActionInterval* move)
{
    return stage::EaseElasticInOut::create(move);
}

} // namespace

RIDUMessage* RIDUMessage::create()
{
    return initialised(new RIDUMessage(), [](RIDUMessage* node) { return node->init(); });
}

bool RIDUMessage::init()
{
    if (!Node::init()) {
        return false;
    }
    mStrip = stage::Sprite::create("sb-msg.png");
    if (!mStrip) {
        stage::logInfo("RIDUMessage", "init: \"sb-msg.png\" is missing");
        return false;
    }
    addChild(mStrip);
    setContentSize(mStrip->getContentSize());
    mLabel = stage::Label::create("RIDU message", kSystemFont, 30);
    mLabel->setScale(0.75f);
    mLabel->setPosition(mStrip->getContentSize().width / 2, mStrip->getContentSize().height / 2);
    mStrip->addChild(mLabel);
    return true;
}

const std::string& RIDUMessage::getText() const
{
    return mLabel->getString();
}

void RIDUMessage::animateShow(const char* text, stage::Ref* target, stage::SEL_CallFunc callback)
{
    // The sequence and both moves run on this node, so this ends an earlier showing together with
    // any callback it still had to make.
    stopAllActions();
    // Keeps the x the scene gave and overwrites y: a strip 60 high travels from 60 to -60 and
    // back.
    setPosition(getPositionX(), getContentSize().height);
    mLabel->setString(text ? text : "");
    std::vector<stage::FiniteTimeAction*> steps = {
        stage::CallFunc::create([this] { showMessage(); }),
        stage::DelayTime::create(kHangSeconds),
        stage::CallFunc::create([this] { hideMessage(); }),
    };
    if (target && callback) {
        steps.push_back(stage::DelayTime::create(kCallbackDelay));
        steps.push_back(stage::CallFunc::create(target, callback));
    }
    runAction(stage::Sequence::create(steps));
}

void RIDUMessage::showMessage()
{
    runAction(elastic(stage::MoveTo::create(kShowSeconds, stage::Vec2(getPositionX(), -getContentSize().height))));
}

void RIDUMessage::hideMessage()
{
    runAction(elastic(stage::MoveTo::create(kHideSeconds, stage::Vec2(getPositionX(), getContentSize().height))));
}
