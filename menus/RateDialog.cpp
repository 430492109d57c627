/*
 * Builds the rating bubble and routes its four buttons to a delegate. init lays out everything
 * inside the bubble and leaves it at scale 0; animateOpen pops it up and animateClose shrinks it,
 * reporting the end through closeComplete. Each button has a small handler that passes its
 * delegate method to answer, which locks the buttons before calling it. An answer does not close
 * the dialog by itself: that is left to the delegate, which calls animateClose.
 */
#include "menus/RateDialog.h"

#include "core/text/Localizer.h"
#include "stage/action/Actions.h"
#include "stage/render/SpriteFrameCache.h"
#include "stage/scene/Label.h"
#include "stage/scene/Sprite.h"
#include "ui/ButtonItem.h"
#include "ui/DimmNode.h"
#include "ui/Fonts.h"
#include "ui/HintBox.h"
#include "platform/sound/Soundmanager.h"
#include "ui/Initialised.h"
#include "ui/LayoutFrame.h"
#include "ui/Palette.h"

using namespace stage;

namespace {

// The bubble is drawn at this share of the screen's uniform scale.
constexpr float kOpenShare = 0.8f;
constexpr float kPopSeconds = 0.2f;
constexpr int kStarCount = 5;
// Room of the header (clear of the bubble's rounded corners) and of the buttons' texts (clear of
// their rounded ends): a long translation shrinks to it.
constexpr float kHeaderFraction = 0.75f;
constexpr float kButtonTextFraction = 0.8f;
constexpr float kHeaderScale = 0.8f;
constexpr float kButtonTextScale = 0.75f;

} // namespace

RateDialog* RateDialog::create()
{
    return initialised(new RateDialog(), [](RateDialog* dialog) { return dialog->init(); });
}

float RateDialog::getOpenScale() const
{
    // Needs mScale from init; before that it works with the default of 1.
    return mScale * kOpenShare;
}

bool RateDialog::init()
{
    if (!Node::init()) {
        return false;
    }
    mScale = screenScale();
    const float fx = screenFactors().x;
    addChild(DimmNode::create(Color4F{0, 0, 0, 0.5f}));
    mBubble = Sprite::create("bubble.png");
    if (!mBubble) {
        return false;
    }
    addChild(mBubble, 1);
    const Size bubble = mBubble->getContentSize();

    Label* header = Label::create(Localizer::instance()->get("LOC_RATEME_HEADER"), kSystemFont, 40);
    header->setScale(fitScale(header->getContentSize(), bubble, kHeaderFraction, kHeaderScale));
    header->setColor(palette::kBlue);
    header->setPosition(Vec2(bubble.width * 0.5f, bubble.height * 0.87f));
    mBubble->addChild(header);

    const float starsY = bubble.height * 0.75f;
    for (int i = 0; i < kStarCount; ++i) {
        Sprite* star = Sprite::create("star.png");
        if (!star) {
            return false;
        }
        // The stars stand one star's width apart plus a small gap that follows the screen's
        // horizontal factor.
        const float step = star->getContentSize().width + fx;
        // kStarCount / 2 is an integer division giving 2, so the offsets run -2, -1, 0, 1, 2 steps
        // and the third star sits at the bubble's middle.
        star->setPosition(Vec2(bubble.width * 0.5f + (i - kStarCount / 2) * step, starsY));
        mBubble->addChild(star);
    }

    mOkButton = ButtonItem::create("lb-editname.png", nullptr);
    mNeverButton = ButtonItem::create("rateme-button-no.png", nullptr);
    mNotNowButton = ButtonItem::create("rateme-button-no.png", nullptr);
    // The sheet has to be loaded before the close button's frame is looked up by name in the
    // cache.
    SpriteFrameCache::getInstance()->addSpriteFramesWithFile("shop.plist");
    mCloseButton = ButtonItem::createWithSpriteFrame(
        SpriteFrameCache::getInstance()->spriteFrameByName("shop-close-btn.png"), nullptr);
    if (!mOkButton || !mNeverButton || !mNotNowButton || !mCloseButton) {
        return false;
    }
    // The rows are stacked downwards, each a button's height and 15 units below the last. With a
    // bubble 400 high and a button 60 high, the stars lie at 300, OK at 225 and the two refusals
    // at 150.
    const float okY = starsY - mOkButton->getContentSize().height - 15;
    addButton(mOkButton, "LOC_RATEME_OK", Vec2(bubble.width * 0.5f, okY), callfunc_selector(RateDialog::onOkPressed));
    const float noY = okY - mOkButton->getContentSize().height - 15;
    addButton(mNeverButton, "LOC_RATEME_NEVER", Vec2(bubble.width * 0.27f, noY),
              callfunc_selector(RateDialog::onNeverPressed));
    addButton(mNotNowButton, "LOC_RATEME_NOTNOW", Vec2(bubble.width * 0.73f, noY),
              callfunc_selector(RateDialog::onNotNowPressed));
    addButton(mCloseButton, nullptr, Vec2(bubble.width - 20, bubble.height - 10),
              callfunc_selector(RateDialog::onClosePressed));

    const float drawn = mScale * kOpenShare;
    // The node's size is given in screen terms, so the bubble's own size is multiplied by its open
    // scale, not by the 0 it is set to just below. The additions make the area larger than the
    // bubble, whose close button sits near its top right corner.
    setContentSize(Size(bubble.width * drawn + mCloseButton->getContentSize().width,
                        bubble.height * drawn + mScale * 65 * kOpenShare));
    mBubble->setScale(0);
    return true;
}

void RateDialog::addButton(ButtonItem* button, const char* textKey, const Vec2& position, SEL_CallFunc callback)
{
    button->setPosition(position);
    button->setCallback(this, callback);
    // The close button passes null, as it carries no text.
    if (textKey) {
        const Size size = button->getContentSize();
        Label* text = Label::create(Localizer::instance()->get(textKey), kSystemFont, 40);
        text->setColor(Color3B::white());
        text->setScale(fitScale(text->getContentSize(), size, kButtonTextFraction, kButtonTextScale));
        text->setPosition(Vec2(size.width * 0.5f, size.height * 0.5f));
        button->addChild(text, 1);
    }
    mBubble->addChild(button, 1);
}

void RateDialog::animateOpen()
{
    // Also drops a close that is still running, together with the closeComplete at its end, so the
    // delegate is not told of a close that was overtaken by a new opening.
    mBubble->stopAllActions();
    mBubble->setScale(0);
    mBubble->runAction(EaseBackOut::create(ScaleTo::create(kPopSeconds, getOpenScale())));
    if (mHint) {
        mHint->setText(Localizer::instance()->get("LOC_RATEME_TEXT"));
        mHint->animateShow(0);
    }
    Soundmanager::sharedSoundmanager()->onAlertSound();
}

void RateDialog::animateClose()
{
    mBubble->stopAllActions();
    // Closing in the middle of the opening pop jumps to full size first, so the shrinking always
    // runs over the whole range.
    mBubble->setScale(getOpenScale());
    // The call stands last in the sequence, so the delegate hears of the close only once the
    // bubble has shrunk to nothing.
    mBubble->runAction(Sequence::create(EaseBackIn::create(ScaleTo::create(kPopSeconds, 0)),
                                        CallFunc::create(this, callfunc_selector(RateDialog::closeComplete))));
    if (mHint) {
        mHint->animateHide();
    }
}

void RateDialog::onOkPressed()
{
    answer(&Delegate::onRatemeAcceptPressed);
}

void RateDialog::onNeverPressed()
{
    answer(&Delegate::onRatemeNeverPressed);
}

void RateDialog::onNotNowPressed()
{
    answer(&Delegate::onRatemeNotnowPressed);
}

void RateDialog::onClosePressed()
{
    answer(&Delegate::onRatemeCancelPressed);
}

// Takes a pointer to a Delegate method, so the four handlers share the locking and the null check.
// The buttons are disabled before the delegate runs, and nothing here enables them again: one
// dialog gives one answer.
void RateDialog::answer(void (Delegate::*reaction)())
{
    // A second answer while the bubble closes would count twice (or close twice).
    for (ButtonItem* button : {mOkButton, mNeverButton, mNotNowButton, mCloseButton}) {
        button->setEnabled(false);
    }
    if (mDelegate) {
        (mDelegate->*reaction)();
    }
}

void RateDialog::closeComplete()
{
    if (mDelegate) {
        mDelegate->onRatemeCloseComplete();
    }
}
