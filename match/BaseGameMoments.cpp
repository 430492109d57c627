// The match scene's moments: what it lays over play when a shot is set up, shot and judged.

#include "core/Preferences.h"
#include "core/TeamKits.h"
#include "match/BaseGame.h"
#include "match/Forward.h"
#include "match/MatchMoments.h"
#include "match/OpponentShooter.h"
#include "match/CollisionType.h"
#include "match/Puck.h"
#include "stage/scene/Sprite.h"

namespace {

// The user's skater while its shot flies: faint enough to see the goal through.
constexpr uint8_t kShotOpacity = 80;
constexpr float kFadeOut = 0.12f;
constexpr float kFadeBack = 0.25f;
// The opponent's wind-up fills the set-up's second before the shot.
constexpr float kWindUp = 0.8f;
constexpr int kZMoments = 11;
constexpr int kZShooter = 10;

bool awayInAlternate()
{
    const Preferences& prefs = *Preferences::sharedPreferences();
    return awayWearsAlternate(prefs.team1, prefs.team2);
}

/// The colours of a kit for its celebration: the main one first, then its trims.
std::vector<stage::Color3B> celebrationColours(const TeamKit& kit)
{
    std::vector<stage::Color3B> colours{kit.mainColour()};
    for (int layer : {kKitEdge, kKitBands2, kKitBands1, kKitPants}) {
        const stage::Color3B& colour = kit.skater[std::size_t(layer)];
        bool known = false;
        for (const stage::Color3B& seen : colours) {
            known = known || seen == colour;
        }
        if (!known) {
            colours.push_back(colour);
        }
    }
    return colours;
}

} // namespace

void BaseGame::buildMoments()
{
    mMoments = MatchMoments::create(mGoal);
    if (mMoments) {
        mMoments->setTag(kMatchTagMoments);
        addChild(mMoments, kZMoments);
    }
    mShooter = OpponentShooter::create(*mPhysics, Preferences::sharedPreferences()->team2, awayInAlternate());
    if (mShooter) {
        mShooter->setTag(kMatchTagShooter);
        addChild(mShooter, kZShooter);
    }
}

void BaseGame::momentOfShot()
{
    mForward->fadeTo(kFadeOut, kShotOpacity);
}

void BaseGame::momentOfGoal()
{
    if (mMoments) {
        const Preferences& prefs = *Preferences::sharedPreferences();
        const TeamKit& kit = mKeeperMode ? teamKit(prefs.team2, awayInAlternate()) : teamKit(prefs.team1, false);
        mMoments->goal(mPuck->getSprite()->getPosition(), celebrationColours(kit), !mKeeperMode);
    }
    endMoment();
}

void BaseGame::momentOfSave(int kind)
{
    if (mMoments) {
        const stage::Vec2 puck = mPuck->getSprite()->getPosition();
        if (kind >= kCollisionGoalieFirst) {
            mMoments->save(puck, mKeeperMode);
        } else {
            mMoments->frameHit(puck, kind);
        }
    }
    endMoment();
}

void BaseGame::momentOfWide()
{
    if (mMoments) {
        mMoments->wide(mPuck->getSprite()->getPosition());
    }
    endMoment();
}

void BaseGame::momentOfSetUp()
{
    if (mShooter) {
        mShooter->setUp(mPuck->getSprite()->getPosition(), kWindUp);
    }
}

void BaseGame::followOpponentShot()
{
    if (mShooter && mShooter->isWaiting() && mPuck->getState() == kPuckShot) {
        mShooter->shoot();
    }
}

void BaseGame::endMoment()
{
    if (mShooter) {
        mShooter->leave();
    }
    mForward->fadeTo(kFadeBack, 255);
}
