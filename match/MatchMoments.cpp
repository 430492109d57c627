/*
 * Plays the short effects that announce how a shot ended. Each public method is called with the
 * puck's place and starts its flashes, rings, particles and words as effects on this node, keeping
 * no record of them, so calls need no order among themselves. Goals and frame hits also shake the
 * goal's picture, and frame hits read the goal's edges to find the part that was struck. Positions
 * use the separate width and height factors; sizes use the smaller of the two.
 */
#include "match/MatchMoments.h"

#include "core/text/Localizer.h"
#include "match/GoalNet.h"
#include "match/CollisionType.h"
#include "stage/core/Director.h"
#include "ui/MomentEffects.h"

#include <algorithm>

namespace {

const stage::Color3B kGold{255, 206, 64};
const stage::Color3B kWhite{255, 255, 255};
const stage::Color3B kIce{206, 232, 255};
const stage::Color3B kSteel{198, 208, 222};

// The effects' order among the moment's own children: sparks over the flash, texts on top.
constexpr int kZFlash = 0;
constexpr int kZSparks = 1;
constexpr int kZText = 2;

const char* text(const char* key)
{
    return Localizer::instance()->get(key);
}

} // namespace

MatchMoments* MatchMoments::create(GoalNet* goal)
{
    auto* moments = new MatchMoments();
    // Fails for a null goal as well as for a node that cannot start; the object is then deleted
    // here, before autorelease has taken charge of it.
    if (!moments->init(goal)) {
        delete moments;
        return nullptr;
    }
    moments->autorelease();
    return moments;
}

bool MatchMoments::init(GoalNet* goal)
{
    if (!Node::init() || !goal) {
        return false;
    }
    // Kept as a plain pointer that goal() and frameHit() follow without a check, so the goal must
    // live as long as this node is used.
    mGoal = goal;
    const stage::Size win = stage::Director::getInstance()->getWinSize();
    mSx = win.width / 720;
    mSy = win.height / 480;
    // The smaller factor keeps effects in proportion: a 1440 by 480 window gives mSx = 2, mSy = 1
    // and mS = 1.
    mS = std::min(mSx, mSy);
    return true;
}

void MatchMoments::goal(const stage::Vec2& puck, const std::vector<stage::Color3B>& colours, bool byUser)
{
    moments::flash(this, byUser ? kWhite : kIce, byUser ? 170 : 110, 0.25f, kZFlash);
    // The net takes the puck: its picture shakes (the goal's frame in the world stays put).
    if (!mGoal->getChildren().empty()) {
        // The first child is the picture added in GoalNet::init. Shaking the goal node instead
        // would move the mouth limits that its getters report.
        moments::shake(mGoal->getChildren().front(), 7 * mS, 0.45f);
    }
    const stage::Vec2 net(360 * mSx, 300 * mSy);
    // At least one burst, in gold if no colours came, and at most three; further colours are
    // ignored.
    const std::size_t count = std::max<std::size_t>(colours.size(), 1);
    for (std::size_t i = 0; i < std::min<std::size_t>(count, 3); ++i) {
        const stage::Color3B colour = colours.empty() ? kGold : colours[i];
        // The bursts stand at 300, 360 and 420 layout units for the first, second and third
        // colour.
        const float spread = (float(i) - 1) * 60 * mSx;
        moments::particles(this, "confetti.plist", net + stage::Vec2(spread, 0), colour, mS, kZSparks);
    }
    moments::particles(this, "burst.plist", puck, colours.empty() ? kGold : colours.front(), 1.4f * mS, kZSparks);
    moments::popText(this, text("LOC_MOMENT_GOAL"), stage::Vec2(360 * mSx, 215 * mSy), 2.4f * mS,
                     byUser ? kGold : kWhite, kLongestMoment, kZText);
}

// A puck at layout x 300 puts the word at 165; one at exactly 360 counts as the right side and
// gives 555. The height is the same for both.
stage::Vec2 MatchMoments::besideGoal(const stage::Vec2& puck) const
{
    // Clear of the goal and the scoreboard, on the side the puck went.
    return stage::Vec2(puck.x < 360 * mSx ? 165 * mSx : 555 * mSx, 330 * mSy);
}

void MatchMoments::save(const stage::Vec2& puck, bool byUser)
{
    moments::ring(this, puck, kWhite, 80 * mS, 0.4f, kZSparks);
    moments::particles(this, "burst.plist", puck, kIce, 1.5f * mS, kZSparks);
    moments::particles(this, "burst.plist", puck, kWhite, mS, kZSparks);
    moments::popText(this, text("LOC_MOMENT_SAVE"), besideGoal(puck), 1.4f * mS, byUser ? kGold : kWhite, 0.9f,
                     kZText);
}

void MatchMoments::frameHit(const stage::Vec2& puck, int kind)
{
    // The part that rang: a post at its own x, the crossbar at its own height.
    stage::Vec2 at = puck;
    if (kind == kCollisionLeftPost) {
        // Three picture units outward from the mouth's edge, scaled with the goal, so the ring
        // sits on the frame rather than in the opening. The other coordinate stays the puck's.
        at.x = mGoal->getLeftPostX() - 3 * mGoal->getScale();
    } else if (kind == kCollisionRightPost) {
        at.x = mGoal->getRightPostX() + 3 * mGoal->getScale();
    } else {
        at.y = mGoal->getTopPostY() + 3 * mGoal->getScale();
    }
    moments::ring(this, at, kSteel, 90 * mS, 0.45f, kZSparks);
    moments::ring(this, at, kGold, 45 * mS, 0.3f, kZSparks);
    moments::particles(this, "burst.plist", at, kGold, 1.2f * mS, kZSparks);
    if (!mGoal->getChildren().empty()) {
        moments::shake(mGoal->getChildren().front(), 3 * mS, 0.25f);
    }
    const char* key = kind == kCollisionCrossbar ? "LOC_MOMENT_CROSSBAR" : "LOC_MOMENT_POST";
    // The side is chosen from the struck point, so a left post always has its word on the left
    // while the goal stands mid-window.
    moments::popText(this, text(key), besideGoal(at), 1.2f * mS, kSteel, 0.9f, kZText);
}

void MatchMoments::wide(const stage::Vec2& puck)
{
    // Keeps the word on screen however far the puck went: in a 720-wide window a puck at 700 shows
    // it at 630.
    const float x = std::clamp(puck.x, 90 * mSx, 630 * mSx);
    moments::popText(this, text("LOC_MOMENT_WIDE"), stage::Vec2(x, 330 * mSy), 1.0f * mS, kSteel, 0.7f, kZText);
}
