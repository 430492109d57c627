/*
 * Shows every achievement of the catalogue as a card on a panel over a dimmed screen, with a count
 * of the unlocked ones. Cards, title and close button are children of the panel, so they use its
 * own points and only the panel is fitted to the screen. init adds the cards first, counting as it
 * goes, and then the header that shows the count. The unlocked state is read while building, so a
 * later unlock does not change a list already open. The close button and the back key share one
 * path to the callback.
 */
#include "online/screens/AchievementList.h"

#include "core/Achievements.h"
#include "core/text/Localizer.h"
#include "stage/base/Log.h"
#include "stage/scene/Label.h"
#include "stage/scene/Sprite.h"
#include "ui/ButtonItem.h"
#include "ui/DimmNode.h"
#include "ui/Fonts.h"
#include "ui/Initialised.h"
#include "ui/LayoutFrame.h"
#include "ui/Palette.h"
#include "platform/sound/Soundmanager.h"

#include <string>

using namespace stage;

namespace {

const char* const kTag = "AchievementList";

// The panel's own points (its picture is 640 × 420): the title band's middle, the close
// button's place in it, and the grid of 196 × 110 cards under it, three to a column.
constexpr float kBandY = 392;
constexpr float kTitleSize = 30;
constexpr float kCountX = 560;
constexpr float kCountSize = 22;
constexpr Vec2 kClosePosition{608, 392};
constexpr float kCloseShare = 0.7f;
// The steps leave 10 points between cards 196 wide and 8 between cards 110 high.
constexpr float kColumnStep = 206;
constexpr float kRowStep = 118;
constexpr Vec2 kFirstCard{114, 303};
constexpr int kCardsPerColumn = 3;

// Within a card (its own points): the badge, the name, the line under it, the status mark.
constexpr float kBadgeHeight = 52;
// Centred here, a badge 52 high spans 46 to 98 of the card's 110 points and stays clear of the
// name at 37.
constexpr float kBadgeY = 72;
constexpr float kNameY = 37;
constexpr float kNameSize = 16;
constexpr float kLineY = 16;
constexpr float kLineSize = 11.5f;
constexpr Size kLineBox{180, 26};
constexpr float kTextRoom = 180;
constexpr Vec2 kMarkInset{16, 16};
// A locked card: faded, its badge greyed.
constexpr uint8_t kLockedOpacity = 150;
constexpr Color3B kLockedBadge{150, 160, 175};

const Color3B kGold{255, 204, 51};

} // namespace

AchievementList* AchievementList::create()
{
    return initialised(new AchievementList(), [](AchievementList* list) { return list->init(); });
}

bool AchievementList::init()
{
    if (!Layer::init()) {
        return false;
    }
    addChild(DimmNode::create(Color4F{0, 0, 0, 0.5f}));
    mPanel = Sprite::create("achievement-panel.png");
    mCloseButton = ButtonItem::create("Buttons-close-64x64.png", nullptr);
    // Checked before either is used. The button is made here but joins the panel only in
    // addHeader.
    if (!mPanel || !mCloseButton) {
        logInfo(kTag, "init: a picture of the list is missing");
        return false;
    }
    const Vec2 f = screenFactors();
    mPanel->setScale(screenScale());
    mPanel->setPosition(Vec2(360 * f.x, 240 * f.y));
    addChild(mPanel, 1);

    int unlocked = 0;
    int index = 0;
    for (const AchievementInfo& info : achievementCatalogue()) {
        // Cards run down a column before starting the next: index 4 is column 1, row 1, at (320,
        // 185). Nine cards fill three columns; a tenth would land at x = 732, beyond the 640-point
        // panel.
        const Vec2 position(kFirstCard.x + (index / kCardsPerColumn) * kColumnStep,
                            kFirstCard.y - (index % kCardsPerColumn) * kRowStep);
        if (!addCard(info, position)) {
            return false;
        }
        unlocked += isAchievementUnlocked(info.category) ? 1 : 0;
        ++index;
    }
    if (!addHeader(unlocked)) {
        return false;
    }
    // Reached only when every step that can fail has succeeded.
    setKeypadEnabled(true);
    return true;
}

bool AchievementList::addHeader(int unlocked)
{
    const Size panel = mPanel->getContentSize();
    Label* title = Label::create(Localizer::instance()->get("LOC_ACHIEVEMENTS_HEADER"), kSystemBoldFont, kTitleSize);
    // The room is 0.6 of the panel's width, 384 of 640 points, so that a long translation shrinks
    // instead of running into the counter.
    title->setScale(fitWidth(title->getContentSize().width, panel.width * 0.6f, 1));
    title->setPosition(Vec2(panel.width * 0.5f, kBandY));
    mPanel->addChild(title, 1);

    const std::string count = std::to_string(unlocked) + " / " + std::to_string(achievementCatalogue().size());
    Label* counter = Label::create(count, kSystemBoldFont, kCountSize);
    counter->setColor(kGold);
    // Anchored by its right edge, the counter grows leftwards from x = 560, away from the close
    // button at 608.
    counter->setAnchorPoint(Vec2(1, 0.5f));
    counter->setPosition(Vec2(kCountX, kBandY));
    mPanel->addChild(counter, 1);

    mCloseButton->setOriginalScale(kCloseShare);
    mCloseButton->setPosition(kClosePosition);
    mCloseButton->setCallback(this, callfunc_selector(AchievementList::onClosePressed));
    mPanel->addChild(mCloseButton, 2);
    return true;
}

bool AchievementList::addCard(const AchievementInfo& info, const Vec2& position)
{
    const bool unlocked = isAchievementUnlocked(info.category);
    Sprite* card = Sprite::create("achievement-card.png");
    Sprite* badge = Sprite::create(info.icon);
    Sprite* mark = Sprite::create(unlocked ? "achievement-check.png" : "achievement-lock.png");
    // One missing picture fails the whole list, since init gives up when a card does. Testing all
    // three before adding anything also keeps a half-built card off the panel.
    if (!card || !badge || !mark) {
        logInfo(kTag, "init: a picture of %s is missing", info.titleKey);
        return false;
    }
    const Size size = card->getContentSize();
    card->setPosition(position);
    mPanel->addChild(card, 1);
    // Remembered by category for getCard. Should a category come twice, the later card takes the
    // entry while both stay on the panel.
    mCards[info.category] = card;

    scaleToHeight(badge, kBadgeHeight);
    badge->setPosition(Vec2(size.width * 0.5f, kBadgeY));
    card->addChild(badge, 1);

    Label* name = Label::create(Localizer::instance()->get(info.titleKey), kSystemBoldFont, kNameSize);
    name->setColor(palette::kBlue);
    name->setScale(fitWidth(name->getContentSize().width, kTextRoom, 1));
    name->setPosition(Vec2(size.width * 0.5f, kNameY));
    card->addChild(name, 1);

    // The line wraps to a second row when it is long, and shrinks should it need a third.
    Label* line = Label::create(Localizer::instance()->get(info.textKey), kSystemFont, kLineSize,
                                Size(kLineBox.width, 0), TextHAlignment::kCenter);
    line->setColor(palette::kInk);
    // The label's width is fixed at 180 and its height left open, so its measured height shows
    // whether the wrapped text exceeds the 26 points of kLineBox.
    line->setScale(fitScale(line->getContentSize(), kLineBox, 1, 1));
    line->setPosition(Vec2(size.width * 0.5f, kLineY));
    card->addChild(line, 1);

    // The tag records which of the two marks this is, so the state can be told from the card's
    // node.
    mark->setTag(unlocked ? kTagUnlockedMark : kTagLockedMark);
    // Measured from the top right corner: on a 196 × 110 card the mark sits at (180, 94).
    mark->setPosition(Vec2(size.width - kMarkInset.x, size.height - kMarkInset.y));
    card->addChild(mark, 2);

    if (!unlocked) {
        // Lets the card's fade reach its badge, texts and mark; otherwise only the card's own
        // picture would turn translucent.
        card->setCascadeOpacityEnabled(true);
        card->setOpacity(kLockedOpacity);
        badge->setColor(kLockedBadge);
    }
    return true;
}

Node* AchievementList::getCard(int category) const
{
    const auto found = mCards.find(category);
    // A category without a card gives null, so callers must check.
    return found == mCards.end() ? nullptr : found->second;
}

void AchievementList::setCloseCallback(Ref* target, SEL_CallFunc callback)
{
    mClose = {target, callback};
}

void AchievementList::onClosePressed()
{
    Soundmanager::sharedSoundmanager()->onClickSound();
    // The callback comes last because it may remove this list; nothing after it should touch a
    // member.
    mClose();
}

void AchievementList::keyBackClicked()
{
    onClosePressed();
}
