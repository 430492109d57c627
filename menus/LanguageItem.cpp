/*
 * Lays out a row of the language chooser and handles its press. The name and the flag are children
 * of the plate, so their positions are in the plate's coordinates. A press changes only the shared
 * preferences; LanguageDialog notices the change through its timer and leaves for a new main menu.
 */
#include "menus/LanguageItem.h"

#include "core/Preferences.h"
#include "core/text/LocalizedNames.h"
#include "stage/render/SpriteFrameCache.h"
#include "stage/scene/Label.h"
#include "stage/scene/Sprite.h"
#include "platform/sound/Soundmanager.h"
#include "ui/Fonts.h"
#include "ui/Initialised.h"
#include "ui/LayoutFrame.h"

using namespace stage;

namespace {

constexpr uint8_t kPlateOpacity = 200;
constexpr float kNameScale = 0.8f;
constexpr float kNameLeft = 20;
constexpr float kFlagMargin = 5;
// The name shrinks to end this far before the flag.
constexpr float kNameGap = 10;

} // namespace

LanguageItem* LanguageItem::create(EUiLanguage language)
{
    return initialised(new LanguageItem(), [&](LanguageItem* item) { return item->init(language); });
}

bool LanguageItem::init(EUiLanguage language)
{
    if (!Node::init()) {
        return false;
    }
    mLanguage = language;
    // The frames have to be registered before the pictures are looked up by name.
    SpriteFrameCache::getInstance()->addSpriteFramesWithFile("languages.plist");
    Sprite* plate = Sprite::createWithSpriteFrameName("header.png");
    Sprite* flag = Sprite::createWithSpriteFrameName(getLanguageIcon(language));
    if (!plate || !flag) {
        return false;
    }
    plate->setOpacity(kPlateOpacity);
    // The flag and the name keep their own opacity.
    plate->setCascadeOpacityEnabled(false);
    centreOn(this, plate);
    const Size size = plate->getContentSize();

    flag->setAnchorPoint(Vec2(1, 0.5f));
    flag->setScale((size.height - 10) / flag->getContentSize().height);
    flag->setPosition(Vec2(size.width - kFlagMargin, size.height * 0.5f));
    plate->addChild(flag, 1);

    mName = Label::create(getLanguageText(language), kSystemFont, 40);
    mName->setAnchorPoint(Vec2(0, 0.5f));
    mName->setPosition(Vec2(kNameLeft, size.height * 0.5f));
    // The flag hangs from its right edge, so its left edge is found by subtracting the scaled
    // width. On a plate 400 wide with a flag drawn 75 wide that is 395 - 75 = 320, which leaves
    // the name 320 - 10 - 20 = 290.
    const float flagLeft = flag->getPositionX() - flag->getContentSize().width * flag->getScaleX();
    const Size room(flagLeft - kNameGap - kNameLeft, size.height);
    mName->setScale(fitScale(mName->getContentSize(), room, 1, kNameScale));
    plate->addChild(mName, 1);
    return true;
}

const std::string& LanguageItem::getText() const
{
    return mName->getString();
}

void LanguageItem::onPressed()
{
    // A reference, so the assignment at the end changes the preferences themselves.
    int& saved = Preferences::sharedPreferences()->lang;
    if (mLanguage == saved) {
        return;
    }
    Soundmanager::sharedSoundmanager()->onClickSound();
    bounce(getScale(), kPressScale);
    saved = mLanguage;
}
