/*
 * Loads both pictures at init and keeps them in mTextures, so a change of state only swaps the
 * sprite's texture. A press runs through onPressed to the owner, who calls setState if the state
 * is to change. Without a call-back a press still bounces and clicks.
 */
#include "ui/OnOffButton.h"

#include "stage/base/Log.h"
#include "stage/render/TextureCache.h"
#include "stage/scene/Sprite.h"
#include "platform/sound/Soundmanager.h"
#include "ui/Initialised.h"
#include "ui/LayoutFrame.h"

using namespace stage;

OnOffButton* OnOffButton::create(const char* on, const char* off)
{
    return initialised(new OnOffButton(), [&](OnOffButton* button) { return button->init(on, off); });
}

bool OnOffButton::init(const char* on, const char* off)
{
    if (!Node::init()) {
        return false;
    }
    if (!on || !off) {
        logInfo("OnOffButton", "init: an image name is missing");
        return false;
    }
    mTextures[0] = TextureCache::getInstance()->addImage(on);
    mTextures[1] = TextureCache::getInstance()->addImage(off);
    if (!mTextures[0] || !mTextures[1]) {
        logInfo("OnOffButton", "init: cannot read %s or %s", on, off);
        return false;
    }
    // Starts with the "on" picture to match the initial mState of true; setState(true) on a new
    // button therefore does nothing.
    mSprite = Sprite::createWithTexture(mTextures[0].get());
    centreOn(this, mSprite);
    return true;
}

void OnOffButton::setCallback(Ref* target, SEL_CallFunc callback)
{
    mCallback = {target, callback};
}

void OnOffButton::setState(bool on)
{
    if (on == mState) {
        return;
    }
    mState = on;
    updateSprite();
}

void OnOffButton::updateSprite()
{
    // True selects slot 0, the reverse of the usual bool-to-index conversion.
    mSprite->setTexture(mTextures[mState ? 0 : 1].get());
}

void OnOffButton::onPressed()
{
    bounce(mOriginalScale, kPressScale);
    mCallback();
    Soundmanager::sharedSoundmanager()->onClickSound();
}
