/*
 * Builds one strip of the instructions: a picture on the left, a device on the right and a text
 * fitted between them. lookOf picks the frames and text keys for the type, and explainsKeys
 * decides whether the device is a phone with a mark or a keyboard with a marked key. init scales
 * the pictures first, sizes the band from the device, places both pictures at its ends and then
 * measures the gap that is left for the text.
 */
#include "menus/HowtoItem.h"

#include "core/text/Localizer.h"
#include "stage/action/Actions.h"
#include "stage/core/Director.h"
#include "stage/render/SpriteFrameCache.h"
#include "stage/scene/Label.h"
#include "stage/scene/NinePatch.h"
#include "stage/scene/Sprite.h"
#include "ui/Fonts.h"
#include "ui/Initialised.h"
#include "ui/LayoutFrame.h"

using namespace stage;

namespace {

struct StripLook {
    const char* icon;
    const char* mark;
    float markRotation;
    const char* textKey;
    // The same strip where the player has keys only: a keyboard with the key marked.
    const char* key;
    const char* keysTextKey;
};

// Any type other than the two skating ones gets the touch look, so a new type needs its own branch
// here. The looks are static, which keeps the returned reference valid.
const StripLook& lookOf(HowtoItem::HowtoItemType type)
{
    static const StripLook kLeft = {"howto_skate_left.png", "arrow.png", 90, "LOC_HOWTO_TO_1",
                                    "key-arrow.png", "LOC_HOWTO_KEYS_1"};
    static const StripLook kRight = {"howto_skate_right.png", "arrow.png", -90, "LOC_HOWTO_TO_2",
                                     "key-arrow.png", "LOC_HOWTO_KEYS_2"};
    static const StripLook kTouch = {"howto_hand.png", "ring-2.png", 0, "LOC_HOWTO_TO_3", "key-space.png",
                                     "LOC_HOWTO_KEYS_3"};
    if (type == HowtoItem::kHowtoItemCtrlLeft) {
        return kLeft;
    }
    return type == HowtoItem::kHowtoItemCtrlRight ? kRight : kTouch;
}

// The pass in the keyboard strip: the puck slides in to the space bar, which is pressed the
// moment it arrives, over and over: the shot's timing.
constexpr float kPassSeconds = 0.7f;
constexpr float kPressSeconds = 0.06f;
constexpr float kReleaseSeconds = 0.14f;
constexpr float kPassPause = 0.6f;
constexpr float kPressedScale = 0.86f;

// The band is 99 % of the 720-unit screen wide and a tenth higher than the phone.
constexpr float kBandWidth = 712.8f;
constexpr float kBandHeight = 1.1f;
// The pictures stand this share of the band's width from its middle.
constexpr float kPictureReach = 0.49f;
constexpr float kTextFraction = 0.9f;
constexpr float kTextIndent = 0.05f;

// The content size leaves out the node's own scale, so the scale has to be set before this is
// asked.
float displayedWidth(const Node* node)
{
    return node->getContentSize().width * node->getScaleX();
}

} // namespace

HowtoItem* HowtoItem::create(HowtoItemType type)
{
    return initialised(new HowtoItem(), [&](HowtoItem* item) { return item->init(type); });
}

Sprite* HowtoItem::getPhone(HowtoItemType type)
{
    // The frames have to be in the cache before a sprite is made by frame name. Each picture
    // getter loads them itself and so does not depend on another having run.
    SpriteFrameCache::getInstance()->addSpriteFramesWithFile("howto.plist");
    Sprite* phone = Sprite::createWithSpriteFrameName("phone.png");
    Sprite* mark = Sprite::createWithSpriteFrameName(lookOf(type).mark);
    if (!phone || !mark) {
        return nullptr;
    }
    const Size size = phone->getContentSize();
    mark->setRotation(lookOf(type).markRotation);
    mark->setPosition(Vec2(size.width * 0.5f, size.height * 0.5f));
    phone->addChild(mark);
    return phone;
}

Sprite* HowtoItem::getKeyboard(HowtoItemType type)
{
    SpriteFrameCache::getInstance()->addSpriteFramesWithFile("howto.plist");
    Sprite* keyboard = Sprite::createWithSpriteFrameName("keyboard.png");
    Sprite* key = Sprite::createWithSpriteFrameName(lookOf(type).key);
    if (!keyboard || !key) {
        return nullptr;
    }
    const Size size = keyboard->getContentSize();
    key->setRotation(lookOf(type).markRotation);
    key->setPosition(Vec2(size.width * 0.5f, size.height * 0.5f));
    keyboard->addChild(key, 1, kTagKey);
    // Only the strip for the space bar is animated; without the puck picture its keyboard stays
    // still.
    if (type != kHowtoItemCtrlLeft && type != kHowtoItemCtrlRight) {
        if (Sprite* puck = Sprite::create("puck.png")) {
            const float keyLeft = key->getPositionX() - key->getContentSize().width * 0.5f;
            const Vec2 from(puck->getContentSize().width * 0.5f, size.height * 0.5f);
            // The puck stops with its right edge on the key's left edge: with the key's left at 90
            // and a puck 20 wide, its centre ends at 80.
            const Vec2 to(keyLeft - puck->getContentSize().width * 0.5f, size.height * 0.5f);
            puck->setPosition(from);
            keyboard->addChild(puck, 2, kTagPuck);
            // Two separate loops that stay in step because their lengths match: 0.7 + (0.06 + 0.14
            // + 0.6) for the puck and 0.7 + 0.06 + 0.14 + 0.6 for the key, 1.5 s each. A time
            // changed in one has to change in the other. The puck returns to its start while
            // hidden and is shown after that, so the jump back is not seen.
            puck->runAction(RepeatForever::create(Sequence::create(
                MoveTo::create(0, from), Show::create(), MoveTo::create(kPassSeconds, to), Hide::create(),
                DelayTime::create(kPressSeconds + kReleaseSeconds + kPassPause))));
            key->runAction(RepeatForever::create(Sequence::create(
                DelayTime::create(kPassSeconds), ScaleTo::create(kPressSeconds, kPressedScale),
                ScaleTo::create(kReleaseSeconds, 1), DelayTime::create(kPassPause))));
        }
    }
    return keyboard;
}

bool HowtoItem::explainsKeys()
{
    // Touch or tilt alone is enough for the phone to be shown.
    const Director::InputDevices& devices = Director::getInstance()->getInputDevices();
    return !devices.touch && !devices.tilt;
}

const char* HowtoItem::getKeysText(HowtoItemType type)
{
    return Localizer::instance()->get(lookOf(type).keysTextKey);
}

Sprite* HowtoItem::getIcon(HowtoItemType type)
{
    SpriteFrameCache::getInstance()->addSpriteFramesWithFile("howto.plist");
    return Sprite::createWithSpriteFrameName(lookOf(type).icon);
}

const char* HowtoItem::getHowtoText(HowtoItemType type)
{
    return Localizer::instance()->get(lookOf(type).textKey);
}

bool HowtoItem::init(HowtoItemType type)
{
    if (!Node::init()) {
        return false;
    }
    const float sx = screenFactors().x;
    const float s = screenScale();
    // The keyboard is as big as the phone, so the strip keeps its size either way.
    const bool keys = explainsKeys();
    Sprite* phone = keys ? getKeyboard(type) : getPhone(type);
    Sprite* icon = getIcon(type);
    mBackground = NinePatch::create("hint-blue-bg.png");
    if (!phone || !icon || !mBackground) {
        return false;
    }
    phone->setScale(s);
    icon->setScale(s);
    // The width follows the window's width, the height the scaled device: a device 100 high at
    // scale 1.5 gives a band 165 high.
    mBackground->setPreferredSize(Size(kBandWidth * sx, kBandHeight * phone->getContentSize().height * s));
    const Size band = mBackground->getContentSize();
    centreOn(this, mBackground, 1);

    // Offsets from the band's middle.
    const Vec2 middle = mBackground->getPosition();
    const float width = band.width;
    // The pictures' outer edges, not their centres, stand at the reach. On a band 700 wide that is
    // 343 from the middle, so an icon drawn 100 wide is centred at -293.
    icon->setPosition(middle + Vec2(displayedWidth(icon) * 0.5f - kPictureReach * width, 0));
    phone->setPosition(middle + Vec2(kPictureReach * width - displayedWidth(phone) * 0.5f, 0));
    addChild(icon, 2);
    addChild(phone, 2);

    const float iconRight = icon->getPositionX() + displayedWidth(icon) * 0.5f;
    const float gap = phone->getPositionX() - displayedWidth(phone) * 0.5f - iconRight;
    mDevice = phone;
    mTextLabel = Label::create(keys ? getKeysText(type) : getHowtoText(type), kSystemFont, 40, Size(),
                               TextHAlignment::kLeft);
    // Anchored at its left end, the text keeps its start when setHowtoTextScale changes its size.
    mTextLabel->setAnchorPoint(Vec2(0, 0.5f));
    mTextLabel->setScale(fitScale(mTextLabel->getContentSize(), Size(gap, band.height * mBackground->getScaleY()),
                                  kTextFraction, kNoCap));
    // The indent and the text's share add up to 0.95, leaving the same margin on the right: in a
    // gap of 400 the text starts at 20 and, at 360 wide, ends at 380.
    mTextLabel->setPosition(Vec2(iconRight + kTextIndent * gap, middle.y));
    addChild(mTextLabel, 2);
    return true;
}

float HowtoItem::getHowtoTextScale() const
{
    return mTextLabel->getScale();
}

// Replaces the fitted scale without measuring again, so a value above the one init worked out can
// carry the text past its margins.
void HowtoItem::setHowtoTextScale(float scale)
{
    mTextLabel->setScale(scale);
}
