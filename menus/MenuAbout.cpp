/*
 * Shows the about text in a bubble that pops up shortly after the screen is built, and leads back
 * to the main menu. init hides the bubble at its final scale, and a one-shot timer then runs
 * animateBubbleShow. The back button shrinks the bubble before the scene changes, while the back
 * key changes the scene at once. A missing bubble or button does not stop the screen from being
 * built.
 */
#include "menus/MenuAbout.h"

#include "core/SceneId.h"
#include "core/text/Localizer.h"
#include "menus/MainMenuSwitch.h"
#include "menus/MenuBackground.h"
#include "stage/action/Actions.h"
#include "stage/scene/Scene.h"
#include "stage/scene/Sprite.h"
#include "ui/ButtonItem.h"
#include "platform/sound/Soundmanager.h"
#include "ui/Initialised.h"
#include "ui/LayoutFrame.h"
#include "ui/ScreenScene.h"
#include "ui/SpeechBubble.h"

using namespace stage;

namespace {

const char* kTag = "MenuAbout";
constexpr float kPopSeconds = 0.2f;
constexpr float kShowDelay = 0.1f;
constexpr float kBackScale = 0.4f;

} // namespace

Scene* MenuAbout::scene()
{
    return screenScene(MenuAbout::create(), kSceneIdAbout);
}

MenuAbout* MenuAbout::create()
{
    return initialised(new MenuAbout(), [](MenuAbout* layer) { return layer->init(); });
}

bool MenuAbout::init()
{
    if (!Layer::init()) {
        return false;
    }
    const Vec2 factors = screenFactors();
    mK = screenScale();
    addMenuBackground(this);
    mBubble = SpeechBubble::create(Localizer::instance()->get("LOC_MAIN_TEXT_ABOUT"));
    if (mBubble) {
        // The English text's size is the screen's in every language where the text fits at it.
        mBubble->setMaxTextScale(mBubble->fitOf(Localizer::instance()->getReference("LOC_MAIN_TEXT_ABOUT")));
        mBubble->setVisible(false);
        mBubble->setScale(mK);
        mBubble->setPosition(Vec2(360 * factors.x, 240 * factors.y));
        addChild(mBubble, 2, kTagBubble);
    } else {
        logInfo(kTag, "the speech bubble cannot be made: the screen shows no text");
    }
    if (ButtonItem* back = ButtonItem::create("Buttons-back.png", nullptr)) {
        const float scale = mK * kBackScale;
        back->setOriginalScale(scale);
        back->setFocusRole(ButtonBase::FocusRole::kBack);
        const Size size = back->getContentSize();
        // The button is placed by its centre, so half its drawn size is added to the 5-unit
        // margin: at factors of 1, a picture 200 wide drawn at 0.4 has its centre at 5 + 40 = 45.
        back->setPosition(Vec2(5 * factors.x + size.width * scale * 0.5f, 5 * factors.y + size.height * scale * 0.5f));
        back->setCallback(this, callfunc_selector(MenuAbout::onBackButtonClicked));
        addChild(back, 2, kTagBack);
    }
    setKeypadEnabled(true);
    scheduleOnce(schedule_selector(MenuAbout::animateBubbleShow), kShowDelay);
    return true;
}

void MenuAbout::animateBubbleShow(float dt)
{
    if (!mBubble) {
        return;
    }
    // init left the final scale on the hidden bubble; it has to be read before the scale is set to
    // 0, or the bubble would grow to nothing.
    const float scale = mBubble->getScale();
    mBubble->setScale(0);
    mBubble->setVisible(true);
    mBubble->runAction(EaseBackOut::create(ScaleTo::create(kPopSeconds, scale)));
}

void MenuAbout::onBackButtonClicked()
{
    if (!mBubble) {
        goToNextScene();
        return;
    }
    // A second press stops the first closing before it leaves: the scene changes once.
    mBubble->stopAllActions();
    // Restores the full size, which a stopped opening or closing may have left part-way.
    mBubble->setScale(mK);
    mBubble->runAction(Sequence::create(EaseBackIn::create(ScaleTo::create(kPopSeconds, 0)),
                                        CallFunc::create(this, callfunc_selector(MenuAbout::goToNextScene))));
}

void MenuAbout::goToNextScene()
{
    switchToMainMenu(kTag);
}

void MenuAbout::keyBackClicked()
{
    Soundmanager::sharedSoundmanager()->onClickSound();
    goToNextScene();
}
