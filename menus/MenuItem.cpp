/*
 * Builds a menu entry from a table indexed by its type and, once the press animation is over,
 * swaps the running scene for the one that type stands for. The type is checked against the table
 * in init, and both the pictures and the later choice of scene rely on that check. Titles are
 * looked up by key when asked for, so an entry keeps the language it was built in.
 */
#include "menus/MenuItem.h"

#include "championship/MenuChampionship.h"
#include "flow/SceneToContinue.h"
#include "core/text/Localizer.h"
#include "menus/MenuAbout.h"
#include "menus/MenuHowtoplay.h"
#include "menus/MenuOptions.h"
#include "stage/action/Actions.h"
#include "stage/core/Director.h"
#include "stage/scene/Label.h"
#include "stage/scene/Scene.h"
#include "stage/scene/Sprite.h"
#include "platform/sound/Soundmanager.h"
#include "ui/Fonts.h"
#include "ui/Initialised.h"
#include "ui/LayoutFrame.h"

namespace {

struct EntryLook {
    const char* icon;
    const char* titleKey;
};

// By MenuItemType.
constexpr EntryLook kEntries[] = {
    {"Buttons-continue.png", "LOC_MAIN_MENU_CONTINUE"}, {"Buttons-champ.png", "LOC_MAIN_MENU_TOURNAMENT"},
    {"Buttons-how.png", "LOC_MAIN_MENU_HOWTO"},         {"Buttons-settings.png", "LOC_MAIN_MENU_SETTINGS"},
    {"Buttons-about.png", "LOC_MAIN_MENU_ABOUT"},
};
// Counted from the table, so isKnown follows when a row is added. Rows must stay in the order of
// the enum's values, since the type is the index.
constexpr int kEntryCount = sizeof(kEntries) / sizeof(kEntries[0]);

constexpr float kTitleFontSize = 50;
constexpr float kTitleScale = 1.25f;
// A long translation shrinks so that it stays clear of the icon and of the picture's far end.
constexpr float kTitleFraction = 0.95f;

bool isKnown(MenuItem::MenuItemType type)
{
    return type >= 0 && type < kEntryCount;
}

} // namespace

const char* getMenuTitle(MenuItem::MenuItemType type)
{
    return isKnown(type) ? Localizer::instance()->get(kEntries[type].titleKey) : "";
}

MenuItem* MenuItem::create(MenuItemType type)
{
    return initialised(new MenuItem(), [&](MenuItem* item) { return item->init(type); });
}

bool MenuItem::init(MenuItemType type)
{
    // The type has to be checked before kEntries is indexed below; the enum is a plain int
    // underneath and can carry a value outside the table.
    if (!Node::init() || !isKnown(type)) {
        return false;
    }
    mType = type;
    mBackground = stage::Sprite::create("buttons_back copy.png");
    stage::Sprite* icon = stage::Sprite::create(kEntries[type].icon);
    if (!mBackground || !icon) {
        return false;
    }
    centreOn(this, mBackground);
    const stage::Size size = mBackground->getContentSize();
    const stage::Size iconSize = icon->getContentSize();
    // Half the icon's width from the left puts its left edge on the picture's edge, centred in
    // height.
    icon->setPosition(stage::Vec2(iconSize.width * 0.5f, size.height * 0.5f));
    mBackground->addChild(icon, 1);

    stage::Label* title = stage::Label::create(getMenuTitle(type), kSystemFont, kTitleFontSize);
    title->setPosition(stage::Vec2(size.width * 0.5f, size.height * 0.5f));
    // The title is centred, so the icon's width is kept free on both sides: a picture 500 wide
    // with an icon of 100 leaves 300.
    const stage::Size room(size.width - 2 * iconSize.width, size.height);
    title->setScale(fitScale(title->getContentSize(), room, kTitleFraction, kTitleScale));
    mBackground->addChild(title, 2);
    return true;
}

void MenuItem::onPressed()
{
    Soundmanager::sharedSoundmanager()->onClickSound();
    // The scene change is passed on as the callback of the bounce instead of being made here, so
    // the spring can be seen first.
    bounce(getScale(), kPressScale, stage::CallFunc::create(this, callfunc_selector(MenuItem::gotToScene)));
}

void MenuItem::gotToScene()
{
    stage::Scene* next = nullptr;
    switch (mType) {
    case kMenuItemContinue:
        next = getSceneToContinue();
        // The music stops only when there is a scene to go to; otherwise the menu stays and so
        // does its music.
        if (next) {
            // The championship's screens play effects only.
            Soundmanager::sharedSoundmanager()->stopBackgroundMusic();
        }
        break;
    case kMenuItemTournament:
        next = MenuChampionship::scene();
        break;
    case kMenuItemHowto:
        next = MenuHowtoplay::scene();
        break;
    case kMenuItemSettings:
        next = MenuOptions::scene();
        break;
    case kMenuItemAbout:
        next = MenuAbout::scene();
        break;
    }
    if (next) {
        stage::Director::getInstance()->replaceScene(next);
    }
}
