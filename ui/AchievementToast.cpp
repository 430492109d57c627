/*
 * Shows unlocked achievements one at a time as plates that slide in over the window. The announcer
 * call-back finds or makes the shared node and queues the category there. The plate on screen acts
 * as the gate: while it is set, new categories only wait. The last step of a plate's action clears
 * it and starts the next one, so the queue drives itself until it is empty.
 */
#include "ui/AchievementToast.h"

#include "core/Achievements.h"
#include "core/text/Localizer.h"
#include "stage/action/Actions.h"
#include "stage/base/Log.h"
#include "stage/core/Director.h"
#include "stage/scene/Label.h"
#include "stage/scene/Sprite.h"
#include "ui/Fonts.h"
#include "ui/Initialised.h"
#include "ui/LayoutFrame.h"
#include "ui/Palette.h"

using namespace stage;

namespace {

const char* const kTag = "AchievementToast";
const char* const kPlate = "achievement-toast.png";

// The plate's top rests this far under the window's top edge (design units).
constexpr float kTopMargin = 8;
// Within the plate (its own points): the picture's share of its height, the texts' left edge
// after the picture and their heights, the name above the middle and its line below.
constexpr float kIconShare = 0.8f;
constexpr float kTextGap = 6;
constexpr float kRightMargin = 14;
constexpr float kTitleSize = 21;
// This and kLineY are fractions of the plate's height from its bottom: on a plate 60 high the name
// sits at 39.6 and the line at 18.6.
constexpr float kTitleY = 0.66f;
constexpr float kLineSize = 15;
constexpr float kLineY = 0.31f;

// A text of one line, left-aligned at `x`, shrunk to `room` when a translation is long.
void addLine(Node* plate, const char* key, const char* font, float size, const Color3B& colour, float x, float y,
             float room)
{
    Label* label = Label::create(Localizer::instance()->get(key), font, size);
    // Scaling works about the anchor, so a text shrunk to fit keeps its left edge at `x`.
    label->setAnchorPoint(Vec2(0, 0.5f));
    label->setColor(colour);
    label->setScale(fitWidth(label->getContentSize().width, room, 1));
    label->setPosition(Vec2(x, y));
    plate->addChild(label, 1);
}

} // namespace

void AchievementToasts::install()
{
    setAchievementAnnouncer(&AchievementToasts::announce);
}

AchievementToasts* AchievementToasts::create()
{
    return initialised(new AchievementToasts(), [](AchievementToasts* toasts) { return toasts->init(); });
}

AchievementToasts* AchievementToasts::current()
{
    // The cast also gives null when the notification node is of another class; announce then puts
    // its own node in that place.
    return dynamic_cast<AchievementToasts*>(Director::getInstance()->getNotificationNode());
}

void AchievementToasts::announce(int category)
{
    AchievementToasts* toasts = current();
    if (!toasts) {
        toasts = create();
        if (!toasts) {
            return;
        }
        Director::getInstance()->setNotificationNode(toasts);
    }
    toasts->enqueue(category);
}

void AchievementToasts::enqueue(int category)
{
    // Only known categories enter the queue, which is why showNext can use the looked-up info
    // without a null check.
    if (!findAchievement(category)) {
        logInfo(kTag, "announce: no achievement %d", category);
        return;
    }
    mWaiting.push_back(category);
    if (!mShown) {
        showNext();
    }
}

void AchievementToasts::showNext()
{
    // A toast that cannot be made leaves mShown null, so the loop goes on to the next category
    // instead of stalling the queue.
    while (!mShown && !mWaiting.empty()) {
        const AchievementInfo* info = findAchievement(mWaiting.front());
        mWaiting.pop_front();
        mShown = makeToast(*info);
    }
    if (!mShown) {
        return;
    }
    const Size window = Director::getInstance()->getWinSize();
    const float s = screenScale();
    // The content size ignores the node's scale, so the height on the window is worked out here.
    const float height = mShown->getContentSize().height * s;
    const float x = window.width * 0.5f;
    // With s = 1, a window 480 high and a plate 60 high, the centre moves from 510, just out of
    // sight, to 442, which leaves the margin of 8.
    const Vec2 hidden(x, window.height + height * 0.5f);
    const Vec2 shown(x, window.height - kTopMargin * s - height * 0.5f);
    mShown->setScale(s);
    mShown->setPosition(hidden);
    addChild(mShown);
    mShown->runAction(Sequence::create(EaseBackOut::create(MoveTo::create(kInSeconds, shown)),
                                       DelayTime::create(kShowSeconds),
                                       EaseIn::create(MoveTo::create(kOutSeconds, hidden), 2),
                                       CallFunc::create(this, callfunc_selector(AchievementToasts::onToastGone))));
}

void AchievementToasts::onToastGone()
{
    // The plate is running this very call-back: it goes at the end of the frame.
    mShown->retain();
    // Paired with the retain above, this puts the release off, so that removeFromParent does not
    // drop the last reference.
    mShown->autorelease();
    mShown->removeFromParent();
    // Must be cleared before showNext, which makes no new toast while one is set.
    mShown = nullptr;
    showNext();
}

Node* AchievementToasts::makeToast(const AchievementInfo& info) const
{
    Sprite* plate = Sprite::create(kPlate);
    Sprite* icon = Sprite::create(info.icon);
    if (!plate || !icon) {
        logInfo(kTag, "a picture of the toast is missing; %s is not shown", info.titleKey);
        return nullptr;
    }
    const Size size = plate->getContentSize();
    scaleToHeight(icon, size.height * kIconShare);
    icon->setPosition(Vec2(size.height * 0.55f, size.height * 0.5f));
    plate->addChild(icon, 1);
    // On a plate 60 high with a square picture scaled to 48, the texts start at 33 + 24 + 6 = 63.
    const float textX = size.height * 0.55f + icon->getContentSize().width * icon->getScaleX() * 0.5f + kTextGap;
    const float room = size.width - textX - kRightMargin;
    addLine(plate, info.titleKey, kSystemBoldFont, kTitleSize, palette::kBlue, textX, size.height * kTitleY, room);
    addLine(plate, info.textKey, kSystemFont, kLineSize, palette::kInk, textX, size.height * kLineY, room);
    return plate;
}
