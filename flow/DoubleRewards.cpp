/*
 * Builds the replay offer from the panel's edges inward, then handles its exchange with the video
 * manager. The title and its rule hang from the top, the button stands near the foot, the texts
 * sit just above the button and the icon takes the middle of what is left, so each step of init
 * needs the positions set before it. A press makes the offer the manager's delegate and starts the
 * video. Completion gives that place up and switches the panel to its paid state; leaving the
 * screen gives it up too if it is still held.
 */
#include "flow/DoubleRewards.h"

#include "core/Preferences.h"
#include "core/Teams.h"
#include "core/text/Localizer.h"
#include "stage/render/SpriteFrameCache.h"
#include "stage/scene/Label.h"
#include "stage/scene/Sprite.h"
#include "ui/ButtonItem.h"
#include "ui/Fonts.h"
#include "ui/Initialised.h"
#include "ui/LayoutFrame.h"
#include "ui/Palette.h"

#include <cstdio>

using namespace stage;

namespace {


const char* teamCode(int team)
{
    // An invalid number gets the placeholder code instead of being used as an index into
    // kTeamCodes.
    return isValidTeam(team) ? kTeamCodes[team] : "XYZ";
}

} // namespace

DoubleRewards* DoubleRewards::create()
{
    return initialised(new DoubleRewards(), [](DoubleRewards* offer) { return offer->init(); });
}

bool DoubleRewards::init()
{
    Sprite* picture = Sprite::create("staticsbackround.png");
    if (!Node::init() || !picture) {
        return false;
    }
    centreOn(this, picture);
    SpriteFrameCache::getInstance()->addSpriteFramesWithFile("shop.plist");
    const Size panel = getContentSize();
    const Preferences& p = *Preferences::sharedPreferences();

    char score[64];
    std::snprintf(score, sizeof score, "%s %d - %d %s", teamCode(p.team1), p.team1Goals, p.team2Goals,
                  teamCode(p.team2));
    Label* title = Label::create(score, kSystemFont, 40);
    title->setColor(palette::kInk);
    title->setScale(0.7f);
    // The content size ignores the node's own scale, so the 0.7 is applied again here. A label 50
    // high has a half height of 17.5, and its top ends up 10 below the panel's edge.
    const float titleHalf = title->getContentSize().height * 0.5f * 0.7f;
    title->setPosition(Vec2(panel.width / 2, panel.height - titleHalf - 10));
    addChild(title, 1, kTagTitle);

    // Stands in for the rule's lower edge when the picture is missing, because the icon is centred
    // against it further down.
    float ruleBottom = title->getPositionY() - titleHalf - 7;
    if (Sprite* rule = Sprite::create("line.png")) {
        rule->setScale(0.9f * panel.width / rule->getContentSize().width, 0.4f);
        rule->setPosition(Vec2(panel.width / 2, title->getPositionY() - titleHalf - 7));
        ruleBottom = rule->getPositionY() - rule->getContentSize().height * 0.4f * 0.5f;
        addChild(rule, 1);
    }

    SpriteFrameCache* frames = SpriteFrameCache::getInstance();
    mOkButton = ButtonItem::createWithSpriteFrame(frames->spriteFrameByName("shop-buy-btn.png"), nullptr);
    if (!mOkButton) {
        return false;
    }
    const Size button = mOkButton->getContentSize();
    mOkButton->setOriginalScale(0.9f);
    // A button 60 high takes 54 at this scale, so a centre at 37 leaves its lower edge 10 above
    // the panel's foot.
    mOkButton->setPosition(Vec2(panel.width / 2, button.height * 0.9f * 0.5f + 10));
    mOkButton->setCallback(this, callfunc_selector(DoubleRewards::okButtonPressed));
    addChild(mOkButton, 1, kTagOkButton);
    mOkInactive = Sprite::createWithSpriteFrame(frames->spriteFrameByName("shop-buy-btn-inactive.png"));
    if (mOkInactive) {
        // Children of the button are placed in its own unscaled units, so half the content size is
        // its middle without the 0.9.
        mOkInactive->setPosition(Vec2(button.width / 2, button.height / 2));
        mOkInactive->setVisible(false);
        mOkButton->addChild(mOkInactive, 1);
    }
    Label* ok = Label::create(Localizer::instance()->get("LOC_REPLAY_DIALOG_OK"), kSystemFont, 40);
    ok->setPosition(Vec2(button.width / 2, button.height / 2));
    ok->setScale(0.75f);
    mOkButton->addChild(ok, 2);

    // createLabel measures from the button, so the button must already be placed. Both texts stand
    // just above it, and only one of them is shown at a time.
    mTextLabel = createLabel(Localizer::instance()->get("LOC_REPLAY_DIALOG_TEXT"));
    addChild(mTextLabel, 1, kTagText);
    mDoneLabel = createLabel(Localizer::instance()->get("LOC_CAN_REPLAY_TEXT"));
    mDoneLabel->setVisible(false);
    addChild(mDoneLabel, 1, kTagDone);

    if (Sprite* icon = Sprite::createWithSpriteFrame(frames->spriteFrameByName("shop-video.png"))) {
        icon->setScale(0.8f);
        const float textTop = mTextLabel->getPositionY() + mTextLabel->getContentSize().height * mTextLabel->getScaleY() / 2;
        icon->setPosition(Vec2(panel.width / 2, (textTop + ruleBottom) / 2));
        addChild(icon, 1, kTagVideoIcon);
    }
    return true;
}

Label* DoubleRewards::createLabel(const char* text)
{
    const Size panel = getContentSize();
    Label* label = Label::create(text, kSystemFont, 40, Size(0, 0), TextHAlignment::kCenter);
    label->setColor(palette::kInk);
    const Size size = label->getContentSize();
    // Text is enlarged as well as shrunk: on a panel 400 wide, a text of 680 gets 0.5 and one of
    // 170 gets 2. An empty text keeps scale 1 rather than dividing by zero.
    const float scale = size.width > 0 ? 0.85f * panel.width / size.width : 1;
    label->setScale(scale);
    const float buttonTop = mOkButton->getPositionY() + mOkButton->getContentSize().height * 0.9f / 2;
    label->setPosition(Vec2(panel.width / 2, buttonTop + 10 + size.height * scale / 2));
    return label;
}

void DoubleRewards::okButtonPressed()
{
    RewardedVideoMgr* videos = RewardedVideoMgr::instance();
    // The delegate is set before the video starts, so that its completion finds this offer
    // listening.
    videos->setDelegate(this);
    videos->show(RewardedVideoMgr::kPlacementReplay);
}

void DoubleRewards::onRewardedVideoCompleted()
{
    RewardedVideoMgr::instance()->setDelegate(nullptr);
    updateUiCanReplay();
}

void DoubleRewards::updateUiCanReplay()
{
    mTextLabel->setVisible(false);
    mDoneLabel->setVisible(true);
    mOkButton->setEnabled(false);
    if (mOkInactive) {
        mOkInactive->setVisible(true);
    }
}

void DoubleRewards::onExit()
{
    // The button takes taps only on screen, so the offer can be the manager's delegate only
    // while it is there: leaving the screen is the last moment to take itself back.
    RewardedVideoMgr* videos = RewardedVideoMgr::instance();
    // Another object may have become the delegate since the press, and its place must not be
    // cleared.
    if (videos->getDelegate() == this) {
        videos->setDelegate(nullptr);
    }
    Node::onExit();
}
