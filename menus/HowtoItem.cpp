#include "menus/HowtoItem.h"

#include "core/text/Localizer.h"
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
};

const StripLook& lookOf(HowtoItem::HowtoItemType type)
{
    static const StripLook kLeft = {"howto_skate_left.png", "arrow.png", 90, "LOC_HOWTO_TO_1"};
    static const StripLook kRight = {"howto_skate_right.png", "arrow.png", -90, "LOC_HOWTO_TO_2"};
    static const StripLook kTouch = {"howto_hand.png", "ring-2.png", 0, "LOC_HOWTO_TO_3"};
    if (type == HowtoItem::kHowtoItemCtrlLeft) {
        return kLeft;
    }
    return type == HowtoItem::kHowtoItemCtrlRight ? kRight : kTouch;
}

// The band is 99 % of the 720-unit screen wide and a tenth higher than the phone.
constexpr float kBandWidth = 712.8f;
constexpr float kBandHeight = 1.1f;
// The pictures stand this share of the band's width from its middle.
constexpr float kPictureReach = 0.49f;
constexpr float kTextFraction = 0.9f;
constexpr float kTextIndent = 0.05f;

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
    Sprite* phone = getPhone(type);
    Sprite* icon = getIcon(type);
    mBackground = NinePatch::create("hint-blue-bg.png");
    if (!phone || !icon || !mBackground) {
        return false;
    }
    phone->setScale(s);
    icon->setScale(s);
    mBackground->setPreferredSize(Size(kBandWidth * sx, kBandHeight * phone->getContentSize().height * s));
    const Size band = mBackground->getContentSize();
    centreOn(this, mBackground, 1);

    // Offsets from the band's middle.
    const Vec2 middle = mBackground->getPosition();
    const float width = band.width;
    icon->setPosition(middle + Vec2(displayedWidth(icon) * 0.5f - kPictureReach * width, 0));
    phone->setPosition(middle + Vec2(kPictureReach * width - displayedWidth(phone) * 0.5f, 0));
    addChild(icon, 2);
    addChild(phone, 2);

    const float iconRight = icon->getPositionX() + displayedWidth(icon) * 0.5f;
    const float gap = phone->getPositionX() - displayedWidth(phone) * 0.5f - iconRight;
    mTextLabel = Label::create(getHowtoText(type), kSystemFont, 40, Size(), TextHAlignment::kLeft);
    mTextLabel->setAnchorPoint(Vec2(0, 0.5f));
    mTextLabel->setScale(fitScale(mTextLabel->getContentSize(), Size(gap, band.height * mBackground->getScaleY()),
                                  kTextFraction, kNoCap));
    mTextLabel->setPosition(Vec2(iconRight + kTextIndent * gap, middle.y));
    addChild(mTextLabel, 2);
    return true;
}

float HowtoItem::getHowtoTextScale() const
{
    return mTextLabel->getScale();
}

void HowtoItem::setHowtoTextScale(float scale)
{
    mTextLabel->setScale(scale);
}
