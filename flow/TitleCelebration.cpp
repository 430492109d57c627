/*
 * Builds a node that plays one timed moment over its parent and then takes itself away. init()
 * looks up the outcome's title, metal and sizes, starts the actions of shade, cup, word and
 * effects side by side, and ends with the node's own sequence of hold, fade and removal. Nothing
 * links these timelines but their numbers: the entrances of cup and word are over within a second,
 * and a longer one has to stay below holdSeconds().
 */
#include "flow/TitleCelebration.h"

#include "core/TeamKits.h"
#include "core/text/Localizer.h"
#include "stage/action/Actions.h"
#include "stage/core/Director.h"
#include "stage/scene/Sprite.h"
#include "ui/MomentEffects.h"

#include <algorithm>
#include <vector>

namespace {

struct Look {
    const char* titleKey;
    stage::Color3B metal;
    /// Shells per second of the fireworks, and how large the cup stands.
    float shellsShare;
    float cupScale;
};

Look lookOf(TitleCelebration::Outcome outcome)
{
    switch (outcome) {
    case TitleCelebration::Outcome::kGold:
        return {"LOC_TITLE_GOLD", {255, 215, 0}, 1.0f, 3.4f};
    case TitleCelebration::Outcome::kSilver:
        return {"LOC_TITLE_SILVER", {192, 192, 192}, 0.7f, 3.0f};
    case TitleCelebration::Outcome::kBronze:
        return {"LOC_TITLE_BRONZE", {204, 153, 102}, 0.55f, 2.8f};
    case TitleCelebration::Outcome::kLost:
        break;
    }
    // A defeat uses only the title key: its branch in init() builds no cup and no fireworks, so
    // the zeros are never scaled by.
    return {"LOC_TITLE_LOST", {255, 255, 255}, 0, 0};
}

/// The team's colours for the fireworks, with the medal's own among them.
std::vector<stage::Color3B> fireworkColours(int team, const stage::Color3B& metal)
{
    const TeamKit& kit = teamKit(team, false);
    // The metal comes first and each kit colour is added only if it is not there yet. A kit whose
    // jersey and edge are the same white adds white once, so the list holds between one and five
    // colours.
    std::vector<stage::Color3B> colours = {metal};
    for (int layer : {kKitJersey, kKitEdge, kKitBands2, kKitBands1}) {
        const stage::Color3B& colour = kit.skater[std::size_t(layer)];
        if (std::find(colours.begin(), colours.end(), colour) == colours.end()) {
            colours.push_back(colour);
        }
    }
    return colours;
}

} // namespace

TitleCelebration* TitleCelebration::create(Outcome outcome, int team)
{
    auto* node = new TitleCelebration();
    if (!node->init(outcome, team)) {
        delete node;
        return nullptr;
    }
    // The new node is handed over autoreleased, so the caller has to add it to a parent to keep
    // it; before this point a failed init() is cleaned up by hand.
    node->autorelease();
    return node;
}

float TitleCelebration::holdSeconds(Outcome outcome)
{
    switch (outcome) {
    case Outcome::kGold:
        return 2.8f;
    case Outcome::kSilver:
        return 2.2f;
    case Outcome::kBronze:
        return 2.0f;
    case Outcome::kLost:
        break;
    }
    return 1.3f;
}

bool TitleCelebration::init(Outcome outcome, int team)
{
    if (!Node::init()) {
        return false;
    }
    const stage::Size win = stage::Director::getInstance()->getWinSize();
    // Positions are given on a 720 by 480 layout and stretched by sx and sy, while sizes use the
    // smaller factor so that pictures keep their shape. A window of 1440 by 1080 gives sx 2, sy
    // 2.25 and s 2.
    const float sx = win.width / 720;
    const float sy = win.height / 480;
    const float s = std::min(sx, sy);
    const Look look = lookOf(outcome);
    const float hold = holdSeconds(outcome);
    // The closing fade runs on this node alone; without the cascade the children would stay opaque
    // and vanish at once on removal.
    setCascadeOpacityEnabled(true);

    // The screen darkens behind the moment, less for a defeat.
    if (stage::Sprite* shade = stage::Sprite::create("2x2-white.png")) {
        shade->setAnchorPoint(stage::Vec2(0, 0));
        shade->setScaleX(win.width / shade->getContentSize().width);
        shade->setScaleY(win.height / shade->getContentSize().height);
        shade->setColor(stage::Color3B{8, 16, 34});
        shade->setOpacity(0);
        shade->runAction(stage::FadeTo::create(0.25f, outcome == Outcome::kLost ? 110 : 215));
        addChild(shade, 0);
    }

    const char* title = Localizer::instance()->get(look.titleKey);
    if (outcome == Outcome::kLost) {
        stage::Node* word = moments::displayText(title, 40, stage::Color3B{255, 255, 255}, stage::Color3B{18, 32, 62});
        // The word gets its full size unless it would be wider than 640 layout units. With s and
        // sx at 1, a word 800 wide is scaled to 0.8, one 400 wide would allow 1.6 and is held at
        // 1.1. The lower bound of 1 keeps an empty word from dividing by zero.
        const float fit = std::min(1.1f * s, 640 * sx / std::max(1.0f, word->getContentSize().width));
        word->setPosition(360 * sx, 250 * sy);
        word->setScale(fit * 0.85f);
        word->setOpacity(0);
        word->runAction(stage::Spawn::create(stage::FadeIn::create(0.3f),
                                             stage::EaseBackOut::create(stage::ScaleTo::create(0.3f, fit)), nullptr));
        addChild(word, 3);
    } else {
        const stage::Vec2 centre(360 * sx, 275 * sy);
        // A glow of the medal's colour behind the cup.
        if (stage::Sprite* glow = stage::Sprite::create("spark.png")) {
            glow->setPosition(centre);
            glow->setColor(look.metal);
            glow->setScale(0);
            glow->runAction(stage::EaseBackOut::create(
                stage::ScaleTo::create(0.5f, 260 * s / glow->getContentSize().width)));
            addChild(glow, 1);
        }
        if (stage::Sprite* cup = stage::Sprite::create("cup.png")) {
            cup->setPosition(centre);
            cup->setColor(look.metal);
            cup->setScale(0);
            // After growing for half a second the cup rocks once. The middle swing covers 12
            // degrees in 0.24 s and the outer ones 6 in 0.12 s, so it turns at an even 50 degrees
            // a second and comes to rest upright after 0.98 s.
            cup->runAction(stage::Sequence::create(
                stage::EaseBackOut::create(stage::ScaleTo::create(0.5f, look.cupScale * s)),
                stage::RotateTo::create(0.12f, -6), stage::RotateTo::create(0.24f, 6), stage::RotateTo::create(0.12f, 0),
                nullptr));
            addChild(cup, 3);
        }
        stage::Node* word = moments::displayText(title, 40, look.metal, stage::Color3B{18, 32, 62});
        const float fit = std::min(1.6f * s, 660 * sx / std::max(1.0f, word->getContentSize().width));
        word->setPosition(360 * sx, 95 * sy);
        word->setScale(0);
        word->runAction(stage::Sequence::create(stage::DelayTime::create(0.25f),
                                                stage::EaseBackOut::create(stage::ScaleTo::create(0.35f, fit)),
                                                nullptr));
        addChild(word, 3);
        // The shells' share lowers both numbers passed on. At s = 1 the first is 1.6 for gold,
        // about 1.46 for silver and 1.38 for bronze; the second is 3.4, 2.14 and 1.7.
        moments::fireworks(this, stage::Rect(60 * sx, 190 * sy, 600 * sx, 260 * sy), fireworkColours(team, look.metal),
                           1.6f * s * (0.7f + 0.3f * look.shellsShare), hold * look.shellsShare + 0.6f, 2);
        if (outcome == Outcome::kGold) {
            for (float x : {150.0f, 360.0f, 570.0f}) {
                moments::particles(this, "confetti.plist", stage::Vec2(x * sx, 40 * sy), look.metal, 1.5f * s, 4);
            }
        }
    }
    // The removal comes last because it ends the node's time in the scene. A gold moment lasts 2.8
    // + 0.4 = 3.2 s in all.
    runAction(stage::Sequence::create(stage::DelayTime::create(hold), stage::FadeTo::create(kFadeSeconds, 0),
                                      stage::RemoveSelf::create(), nullptr));
    return true;
}
