/*
 * Acts out the opponent's shot with a skater figure that has no say in the outcome. setUp() poses
 * the figure at the puck and arms it, shoot() swings once and queues a fade, and leave() disarms
 * and hides it. The figure runs its own moves while this node runs the delayed fade, so pausing
 * has to reach both.
 */
#include "match/OpponentShooter.h"

#include "match/Forward.h"
#include "stage/action/Actions.h"

namespace {

// Where the blade meets the puck, in the skater's own units: the middle of the stick's blade.
const stage::Vec2 kBladeMiddle(187, 62);
constexpr float kArrive = 0.15f;
constexpr uint8_t kFadedOpacity = 70;
constexpr float kFadeAfterShot = 0.2f;
constexpr float kFadeSeconds = 0.15f;

} // namespace

OpponentShooter* OpponentShooter::create(Physics& world, int team, bool alternate)
{
    auto* shooter = new OpponentShooter();
    if (!shooter->init(world, team, alternate)) {
        delete shooter;
        return nullptr;
    }
    shooter->autorelease();
    return shooter;
}

bool OpponentShooter::init(Physics& world, int team, bool alternate)
{
    if (!Node::init()) {
        return false;
    }
    mFigure = Forward::createFigure(world, team, alternate);
    if (!mFigure) {
        return false;
    }
    addChild(mFigure);
    mFigure->setOpacity(0);
    return true;
}

void OpponentShooter::setUp(const stage::Vec2& puck, float seconds)
{
    mWaiting = true;
    mFigure->stopAllActions();
    mFigure->updateFrame(Forward::kWristRestFrame);
    mFigure->setReady();
    // The offset grows with the figure's scale: at 0.5 a puck at (300, 100) puts the figure at
    // (206.5, 69).
    mFigure->setPosition(puck - kBladeMiddle * mFigure->getScale());
    mFigure->fadeTo(kArrive, 255);
    mFigure->windUp(seconds);
}

void OpponentShooter::shoot()
{
    // A second call, or one after leave(), does nothing.
    if (!mWaiting) {
        return;
    }
    mWaiting = false;
    mFigure->stopAllActions();
    // The shot may cut the fade-in short, so full opacity is set outright.
    mFigure->setOpacity(255);
    // From the raised stick: through the puck, and held in the follow-through.
    mFigure->updateFrame(Forward::kSlapRestFrame);
    mFigure->setReady();
    mFigure->shoot();
    runAction(stage::Sequence::create(stage::DelayTime::create(kFadeAfterShot),
                                      stage::CallFunc::create([this] { mFigure->fadeTo(kFadeSeconds, kFadedOpacity); }),
                                      nullptr));
}

void OpponentShooter::leave()
{
    mWaiting = false;
    // Drops the fade queued by shoot(), which would bring the figure back to opacity 70.
    stopAllActions();
    mFigure->fadeTo(kFadeSeconds, 0);
}

void OpponentShooter::pause()
{
    pauseSchedulerAndActions();
    mFigure->pause();
}

void OpponentShooter::resume()
{
    resumeSchedulerAndActions();
    mFigure->resume();
}
