/*
 * Builds a settings row as a plate with an icon and a label on it, and turns a press into a pop
 * followed by the subclass's onItemPressed. A subclass calls initItem first, since the other
 * methods use the plate, icon and label it creates without checking them.
 */
#include "menus/SettingsItem.h"

#include "stage/render/SpriteFrameCache.h"
#include "stage/scene/Label.h"
#include "stage/scene/Sprite.h"
#include "ui/Fonts.h"
#include "ui/LayoutFrame.h"

using namespace stage;

namespace {

constexpr float kPopScale = 1.05f;
constexpr float kLabelLeft = 0.15f;
constexpr float kIconCentre = 0.87f;
// A long translation shrinks so that it ends this far (in plate units) before the icon, clear
// of the darker well the icon sits in.
constexpr float kLabelGap = 30;

} // namespace

bool SettingsItem::initItem(const char* icon, float iconScale, const char* text)
{
    if (!Node::init()) {
        return false;
    }
    SpriteFrameCache::getInstance()->addSpriteFramesWithFile("menuoptions.plist");
    mBackground = Sprite::createWithSpriteFrameName("bluebg.png");
    mIcon = Sprite::createWithSpriteFrameName(icon);
    if (!mBackground || !mIcon) {
        return false;
    }
    centreOn(this, mBackground);
    const Size size = getSize();
    mIcon->setScale(iconScale);
    mIcon->setPosition(Vec2(size.width * kIconCentre, size.height * 0.5f));
    mBackground->addChild(mIcon, 1);
    mLabel = Label::create("", kSystemFont, 40);
    mLabel->setAnchorPoint(Vec2(0, 0.5f));
    mLabel->setPosition(Vec2(size.width * kLabelLeft, size.height * 0.5f));
    mBackground->addChild(mLabel, 1);
    // Comes last because setText measures the room from the icon's final position and scale.
    setText(text);
    return true;
}

Size SettingsItem::getSize() const
{
    return mBackground->getContentSize();
}

const std::string& SettingsItem::getText() const
{
    return mLabel->getString();
}

void SettingsItem::setIconFrame(const char* icon)
{
    // An unknown frame name leaves the present icon in place.
    if (SpriteFrame* frame = SpriteFrameCache::getInstance()->spriteFrameByName(icon)) {
        mIcon->setDisplayFrame(frame);
    }
}

void SettingsItem::setText(const char* text)
{
    mLabel->setString(text ? text : "");
    const Size size = getSize();
    // On a plate 600 wide the icon's centre is at 522. An icon 40 wide at scale 1.5 covers 60, so
    // its left edge is at 492; less the gap of 30 and the label's start at 90, the text has 372.
    const float iconLeft = mIcon->getPositionX() - mIcon->getContentSize().width * mIcon->getScaleX() * 0.5f;
    const Size room(iconLeft - kLabelGap - mLabel->getPositionX(), size.height);
    mLabel->setScale(fitScale(mLabel->getContentSize(), room, 1, 1));
}

void SettingsItem::onPressed()
{
    bounce(getScale(), kPopScale);
    onItemPressed(this);
}
