/*
 * Builds a button from a normal picture and an optional pressed one. Both factories end in the
 * same set-up, which centres the normal picture and lays the pressed one over it, hidden. The
 * touch handling of the base class then calls back here to swap the pictures and to run the
 * owner's call-back.
 */
#include "ui/ButtonItem.h"

#include "stage/base/Log.h"
#include "stage/scene/Sprite.h"
#include "platform/sound/Soundmanager.h"
#include "ui/Initialised.h"
#include "ui/LayoutFrame.h"

using namespace stage;

ButtonItem* ButtonItem::create(const char* normal, const char* selected)
{
    return initialised(new ButtonItem(), [&](ButtonItem* button) { return button->init(normal, selected); });
}

ButtonItem* ButtonItem::createWithSpriteFrame(SpriteFrame* normal, SpriteFrame* selected)
{
    return initialised(new ButtonItem(), [&](ButtonItem* button) { return button->initWithSpriteFrame(normal, selected); });
}

bool ButtonItem::init(const char* normal, const char* selected)
{
    if (!normal) {
        logInfo("ButtonItem", "init: no normal image given");
        return false;
    }
    return initWithSprites(Sprite::create(normal), selected ? Sprite::create(selected) : nullptr);
}

bool ButtonItem::initWithSpriteFrame(SpriteFrame* normal, SpriteFrame* selected)
{
    if (!normal) {
        logInfo("ButtonItem", "initWithSpriteFrame: no normal frame given");
        return false;
    }
    return initWithSprites(Sprite::createWithSpriteFrame(normal),
                           selected ? Sprite::createWithSpriteFrame(selected) : nullptr);
}

bool ButtonItem::initWithSprites(Sprite* normal, Sprite* selected)
{
    // A normal picture that failed to load ends here, while a missing pressed one is accepted:
    // mSelectedSprite stays null and its uses check for that.
    if (!Node::init() || !normal) {
        return false;
    }
    mNormalSprite = normal;
    mSelectedSprite = selected;
    centreOn(this, mNormalSprite);
    if (mSelectedSprite) {
        // Comes after centreOn, so that both pictures share the final position.
        mSelectedSprite->setPosition(mNormalSprite->getPosition());
        mSelectedSprite->setVisible(false);
        addChild(mSelectedSprite);
    }
    return true;
}

void ButtonItem::setCallback(Ref* target, SEL_CallFunc callback)
{
    mCallback = {target, callback};
}

void ButtonItem::setFlipX(bool flipX)
{
    mNormalSprite->setFlipX(flipX);
    if (mSelectedSprite) {
        mSelectedSprite->setFlipX(flipX);
    }
}

void ButtonItem::showPressed(bool pressed)
{
    if (mSelectedSprite) {
        mSelectedSprite->setVisible(pressed);
        mNormalSprite->setVisible(!pressed);
    }
}

void ButtonItem::onPressed()
{
    Soundmanager::sharedSoundmanager()->onClickSound();
    // At a resting scale of 0.8 the button jumps to 0.92 and springs back.
    bounce(mOriginalScale, kPressScale);
    // Called last because the owner may remove the button here.
    mCallback();
}
