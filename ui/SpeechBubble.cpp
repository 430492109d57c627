/*
 * Shows a text scaled to fit a bubble picture. init() creates the picture first and the label
 * second, because every fit measures one against the other. A changed text or a new cap leads back
 * to updateScale(), while fitOf() measures a text without touching the one on display.
 */
#include "ui/SpeechBubble.h"

#include "stage/scene/Label.h"
#include "stage/scene/Sprite.h"
#include "ui/Fonts.h"
#include "ui/Initialised.h"
#include "ui/LabelText.h"
#include "ui/LayoutFrame.h"
#include "ui/Palette.h"

using namespace stage;

namespace {

constexpr float kTextFraction = 0.9f;

} // namespace

SpeechBubble* SpeechBubble::create(const char* text)
{
    return initialised(new SpeechBubble(), [&](SpeechBubble* bubble) { return bubble->init(text); });
}

bool SpeechBubble::init(const char* text)
{
    if (!Node::init()) {
        return false;
    }
    mBubble = Sprite::create("bubble.png");
    if (!mBubble) {
        return false;
    }
    // Must come before the size is read below: the label is placed from this node's own size,
    // which is the picture's.
    centreOn(this, mBubble);
    const Size size = getContentSize();
    mLabel = Label::create(text ? text : "", kSystemFont, 30);
    mLabel->setColor(palette::kBlue);
    // The text sits a little above the middle, clear of the tail.
    mLabel->setPosition(Vec2(size.width * 0.5f, size.height * 0.6f));
    addChild(mLabel, 1);
    updateScale();
    return true;
}

void SpeechBubble::setInfoText(const char* text)
{
    if (replaceText(mLabel, text)) {
        updateScale();
    }
}

const std::string& SpeechBubble::getInfoText() const
{
    return mLabel->getString();
}

void SpeechBubble::updateScale()
{
    mLabel->setScale(fitScale(mLabel->getContentSize(), mBubble->getContentSize(), kTextFraction, mMaxTextScale));
}

void SpeechBubble::setMaxTextScale(float scale)
{
    // Kept in the field so that later text changes are fitted under the same cap.
    mMaxTextScale = scale;
    updateScale();
}

float SpeechBubble::fitOf(const char* text) const
{
    // The probe uses the label's own font and size, so its measurements are comparable; it is
    // never added to the node. Without a cap, the result may exceed getTextScale().
    const Label* probe = Label::create(text ? text : "", mLabel->getFontName(), mLabel->getFontSize());
    return fitScale(probe->getContentSize(), mBubble->getContentSize(), kTextFraction, kNoCap);
}

float SpeechBubble::getTextScale() const
{
    return mLabel->getScale();
}

void SpeechBubble::setFlipX(bool flipX)
{
    mBubble->setFlipX(flipX);
}

void SpeechBubble::setFlipY(bool flipY)
{
    mBubble->setFlipY(flipY);
}
