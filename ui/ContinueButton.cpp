/*
 * Shows one sprite and alternates its texture between two pictures on a scheduled timer. A press
 * plays the click and starts a bounce that ends in a call-back action, so the listener is reached
 * through notifyListener rather than directly from onPressed. Both textures stay referenced by the
 * button for the blink step to choose from.
 */
#include "ui/ContinueButton.h"

#include "stage/action/Actions.h"
#include "stage/base/Log.h"
#include "stage/render/TextureCache.h"
#include "stage/scene/Sprite.h"
#include "platform/sound/Soundmanager.h"
#include "ui/Initialised.h"
#include "ui/LayoutFrame.h"

using namespace stage;

namespace {

constexpr float kBlinkSeconds = 0.5f;
const char* const kPictures[2] = {"continue_ctrl1.png", "continue_ctrl2.png"};

} // namespace

ContinueButton* ContinueButton::create(Ref* listener, SEL_MenuHandler callback)
{
    return initialised(new ContinueButton(), [&](ContinueButton* button) { return button->init(listener, callback); });
}

bool ContinueButton::init(Ref* listener, SEL_MenuHandler callback)
{
    if (!Node::init()) {
        return false;
    }
    mListener = {listener, callback};
    // Both pictures must load before the sprite exists and the timer starts, so setDisplayFrame
    // can rely on mSprite and either texture.
    for (int i = 0; i < 2; ++i) {
        mTextures[i] = TextureCache::getInstance()->addImage(kPictures[i]);
        if (!mTextures[i]) {
            logInfo("ContinueButton", "init: cannot read %s", kPictures[i]);
            return false;
        }
    }
    mSprite = Sprite::createWithTexture(mTextures[0].get());
    centreOn(this, mSprite);
    schedule(schedule_selector(ContinueButton::setDisplayFrame), kBlinkSeconds);
    return true;
}

void ContinueButton::setDisplayFrame(float dt)
{
    // The phase starts false with picture 0 on show, so the first step, after 0.5 s, shows picture
    // 1.
    mBlinkPhase = !mBlinkPhase;
    mSprite->setTexture(mTextures[mBlinkPhase ? 1 : 0].get());
}

void ContinueButton::notifyListener()
{
    mListener(this);
}

void ContinueButton::onPressed()
{
    Soundmanager::sharedSoundmanager()->onClickSound();
    // The scale at this moment, not a stored one: a press during the spring rests there.
    bounce(getScale(), kPressScale, CallFunc::create(this, callfunc_selector(ContinueButton::notifyListener)));
}
