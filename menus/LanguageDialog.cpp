/*
 * Builds the language chooser's bubble and runs its cycle of opening, watching and closing. The
 * rows and the dialog share no call-back: a pressed row writes the new language into the shared
 * preferences, and the dialog's timer compares that value with the one stored when it was built.
 * Both ways out, the owner's animatedClose and a changed language, go through shrink and differ
 * only in the action run last. init starts neither the animation nor the timer, so the dialog
 * watches nothing until animatedOpen is called.
 */
#include "menus/LanguageDialog.h"

#include "core/Preferences.h"
#include "menus/MainMenuSwitch.h"
#include "menus/LanguageItem.h"
#include "core/text/Localizer.h"
#include "stage/action/Actions.h"
#include "stage/render/TextureCache.h"
#include "stage/scene/Label.h"
#include "ui/Fonts.h"
#include "ui/Initialised.h"
#include "ui/LayoutFrame.h"
#include "ui/Palette.h"

using namespace stage;

namespace {

constexpr float kPopSeconds = 0.3f;
constexpr float kWatchSeconds = 0.1f;
// The open dialog is this share of the 480-unit design height.
constexpr float kHeightShare = 0.6f;
constexpr float kTitleTop = 35;
constexpr float kTitleGap = 30;
constexpr float kRowGap = 10;
// The title shrinks to this share of the bubble's width.
constexpr float kTitleFraction = 0.85f;

} // namespace

LanguageDialog* LanguageDialog::create()
{
    return initialised(new LanguageDialog(), [](LanguageDialog* dialog) { return dialog->init(); });
}

bool LanguageDialog::init()
{
    // Sprite::initWithFile would call init() again: the picture is set on the plain sprite.
    Texture2D* bubble = TextureCache::getInstance()->addImage("bubble.png");
    if (!Sprite::init() || !bubble) {
        return false;
    }
    setTexture(bubble);
    setFlipX(true);
    mInitialLanguage = Preferences::sharedPreferences()->lang;
    const Size size = getContentSize();

    Label* title = Label::create(Localizer::instance()->get("LOC_SETTINGS_CHOOSE_LANG"), kSystemFont, 40);
    title->setColor(palette::kBlue);
    title->setAnchorPoint(Vec2(0.5f, 1));
    title->setPosition(Vec2(size.width * 0.5f, size.height - kTitleTop));
    title->setScale(fitScale(title->getContentSize(), size, kTitleFraction, 1));
    addChild(title);

    // Stacked under the title, top to bottom.
    const EUiLanguage languages[] = {kUiLanguageEnglish, kUiLanguageRussian, kUiLanguageFinnish};
    float y = title->getPositionY() - title->getContentSize().height * 0.5f - kTitleGap;
    float above = 0;
    for (std::size_t row = 0; row < mItems.size(); ++row) {
        LanguageItem* item = LanguageItem::create(languages[row]);
        if (!item) {
            return false;
        }
        const float height = item->getContentSize().height;
        // Rows are placed by their centres, so the step is the previous row's height plus the gap.
        // With rows 60 high the centres lie 30, 100 and 170 below the starting y.
        y -= row == 0 ? height * 0.5f : above + kRowGap;
        above = height;
        item->setPosition(Vec2(size.width * 0.5f, y));
        addChild(item, 1);
        mItems[row] = item;
    }
    return true;
}

// A bubble 400 high gives 480 / 400 * 0.6 = 0.72, which is 288 of the 480 design units, before the
// screen's own scale is applied.
float LanguageDialog::getOpenScale() const
{
    return 480 / getContentSize().height * kHeightShare * screenScale();
}

void LanguageDialog::animatedOpen()
{
    setVisible(true);
    stopAllActions();
    runAction(EaseBackOut::create(ScaleTo::create(kPopSeconds, getOpenScale())));
    schedule(schedule_selector(LanguageDialog::listenLangUpdate), kWatchSeconds);
}

void LanguageDialog::animatedClose(Ref* target, SEL_CallFunc callback)
{
    shrink(CallFunc::create(target, callback));
}

void LanguageDialog::listenLangUpdate(float dt)
{
    if (Preferences::sharedPreferences()->lang == mInitialLanguage) {
        return;
    }
    shrink(CallFunc::create(this, callfunc_selector(LanguageDialog::goToMainMenu)));
}

void LanguageDialog::shrink(FiniteTimeAction* then)
{
    // The watch has to end first: at 0.1 s intervals it would restart this 0.3 s shrink before it
    // could finish, and `then` would not be reached.
    unschedule(schedule_selector(LanguageDialog::listenLangUpdate));
    stopAllActions();
    runAction(Sequence::create(EaseBackIn::create(ScaleTo::create(kPopSeconds, 0)), then));
}

void LanguageDialog::goToMainMenu()
{
    switchToMainMenu("LanguageDialog");
}
