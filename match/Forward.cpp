/*
 * Draws a skater as a stack of layers that change frame together, and plays its shots as sequences
 * of frames. The frame it rests on decides whether shoot starts a slap shot or a wrist shot, and
 * changeStick moves from one rest to the other. Shots and stick changes set a state that lasts
 * until setReady ends their sequence. The physics body calls followBlade, which reads that state
 * and the frame to place the blade.
 */
#include "match/Forward.h"

#include "core/TeamKits.h"
#include "core/Teams.h"
#include "match/Physics.h"
#include "match/PhysicsCalls.h"
#include "stage/action/Actions.h"
#include "stage/base/Log.h"
#include "stage/core/Director.h"
#include "stage/render/SpriteFrame.h"
#include "stage/render/SpriteFrameCache.h"
#include "stage/scene/Sprite.h"
#include "ui/Initialised.h"

#include <algorithm>
#include <string>

namespace {

const char* const kAtlas = "ForwardList(2).plist";
const char* const kTag = "Forward";

// Indexes kLayerSpecs, mFrames and mLayers alike, so a new or moved entry needs its row in
// kLayerSpecs at the same place.
enum Layer : int {
    kHelmet,
    kFace,
    kJersey,
    kBands1,
    kBands2,
    kEdge,
    kPants,
    kHands,
    kLegs,
    kLegBands,
    kUpper,
    kSkates,
    kStick,
    kPlaceholder,
};

struct LayerSpec {
    /// Frame k is this name followed by k + 1 and ".png"; null: "empty.png" in every frame.
    const char* stem;
    stage::Vec2 offset;
    int z;
};

constexpr LayerSpec kLayerSpecs[Forward::kLayerCount] = {
    {"helmet", {73, 247}, 2},   {"face", {73, 248}, 0},     {"jersey", {-6, 156}, 4}, {"bands1-", {-6, 156}, 5},
    {"bands2-", {-6, 156}, 5},  {"edge", {-6, 156}, 5},     {"pants", {0, 109}, 2},   {"hands", {80, 161}, 3},
    {"legs", {17, 42}, 1},      {"legbands", {17, 42}, 2},  {"upper", {17, 42}, 2},   {"skates", {0, 0}, 2},
    {"stick1-", {77, 59}, 1},   {nullptr, {0, 0}, 3},
};
const char* const kProStickStem = "stick2-";

/// The tinted layers, in the order of a kit's skater tints.
constexpr int kTintedLayers[kKitLayerCount] = {kHelmet, kJersey, kEdge, kBands1, kBands2, kUpper, kLegBands, kPants, kLegs};

/// The blade, in the stick layer's units.
constexpr stage::Vec2 kBlade[4] = {{70, -10}, {70, 17}, {150, 17}, {150, -10}};

// How far the blade sweeps on each physics step while a shot sits on frame 0.
constexpr float kSweepX = 25;
constexpr float kSweepY = 62;
constexpr float kSweepTurn = 10 * 0.125f;
// Share of the sweep added per step: at scale 1 a wrist shot moves the blade by (3.125, 7.75) each
// step, a slap shot by twice that.
constexpr float kWristSweep = 0.125f;
constexpr float kSlapSweep = 0.25f;

/// The frames of one layer; false when the atlas lacks one (logged by the cache).
bool loadFrames(const char* stem, std::array<stage::RefPtr<stage::SpriteFrame>, Forward::kFrameCount>& frames)
{
    stage::SpriteFrameCache* cache = stage::SpriteFrameCache::getInstance();
    for (int k = 0; k < Forward::kFrameCount; ++k) {
        std::string name = stem ? stem + std::to_string(k + 1) + ".png" : "empty.png";
        frames[std::size_t(k)] = cache->spriteFrameByName(name);
        if (!frames[std::size_t(k)]) {
            return false;
        }
    }
    return true;
}

} // namespace

Forward::Forward(Physics& world) : mWorld(world) {}

Forward* Forward::create(Physics& world, int team)
{
    return initialised(new Forward(world), [&](Forward* forward) { return forward->init(team); });
}

// Makes a skater without the blade's body and shape. init takes no alternate kit, so setTeam runs
// again after it. autorelease waits for success, as a failed object is deleted here directly.
Forward* Forward::createFigure(Physics& world, int team, bool alternate)
{
    auto* forward = new Forward(world);
    if (!forward->init(team, false)) {
        delete forward;
        return nullptr;
    }
    forward->setTeam(team, alternate);
    forward->autorelease();
    return forward;
}

bool Forward::init(int team, bool withBlade)
{
    if (!Node::init()) {
        return false;
    }
    stage::Size window = stage::Director::getInstance()->getWinSize();
    float s = std::min(window.width / 720, window.height / 480);
    setAnchorPoint(stage::Vec2(0, 0));
    // The atlas has to be in the cache before its frames are looked up, and no layer is built
    // until every frame is there.
    bool complete = stage::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kAtlas)
                    && loadFrames(kProStickStem, mProStickFrames);
    for (int i = 0; complete && i < kLayerCount; ++i) {
        complete = loadFrames(kLayerSpecs[i].stem, mFrames[std::size_t(i)]);
    }
    if (!complete) {
        stage::logInfo(kTag, "init: the skater's atlas \"%s\" is incomplete", kAtlas);
        return false;
    }
    for (int i = 0; i < kLayerCount; ++i) {
        const LayerSpec& spec = kLayerSpecs[i];
        stage::Sprite* layer = stage::Sprite::createWithSpriteFrame(mFrames[std::size_t(i)][0].get());
        layer->setAnchorPoint(stage::Vec2(0, 0));
        layer->setPosition(spec.offset);
        addChild(layer, spec.z);
        mLayers[std::size_t(i)] = layer;
    }
    mFrame = 0;
    // Set before the blade is made, because its polygon is built with this scale.
    setScale(s);
    setTeam(team);
    setCascadeOpacityEnabled(true);
    if (!withBlade) {
        return true;
    }

    cpSpace* space = mWorld.getSpace();
    mBody = physics::addBody(space, mLayers[kStick], followBlade);
    mShape = physics::addSensorPolygon(space, mBody, kBlade, 4, getScale(), kCollisionStickBlade);
    return true;
}

Forward::~Forward()
{
    physicsFree();
}

// The shape hangs on the body, so it goes first. The body refers to the stick layer and has to be
// gone before the base destructor lets go of the children.
void Forward::physicsFree()
{
    physics::freeShape(mShape);
    physics::freeBody(mBody);
}

void Forward::setTeam(int team, bool alternate)
{
    if (!isValidTeam(team)) {
        return;
    }
    const TeamKit& kit = teamKit(team, alternate);
    for (int layer = 0; layer < kKitLayerCount; ++layer) {
        mLayers[std::size_t(kTintedLayers[layer])]->setColor(kit.skater[std::size_t(layer)]);
    }
}

stage::SpriteFrame* Forward::stickFrame(int frame) const
{
    const auto& frames = mStickType == kStickProfessional ? mProStickFrames : mFrames[kStick];
    return frames[std::size_t(frame)].get();
}

// A frame out of range changes nothing. The stick goes through stickFrame, so the chosen stick is
// kept through the animations.
void Forward::updateFrame(int frame)
{
    if (frame < 0 || frame >= kFrameCount) {
        return;
    }
    mFrame = frame;
    for (int i = 0; i < kLayerCount; ++i) {
        stage::SpriteFrame* shown = i == kStick ? stickFrame(frame) : mFrames[std::size_t(i)][std::size_t(frame)].get();
        mLayers[std::size_t(i)]->setDisplayFrame(shown);
    }
}

void Forward::setStick()
{
    mLayers[kStick]->setDisplayFrame(stickFrame(mFrame));
}

// Ignored unless ready, so a second call can't restart a running shot; on a frame between the two
// rests it does nothing either.
void Forward::shoot()
{
    if (mState != kForwardReady) {
        return;
    }
    if (mFrame == kSlapRestFrame) {
        shotSlap();
    } else if (mFrame == kWristRestFrame) {
        shotWrist();
    }
}

// The frame is copied into the callback, since the list of steps is gone by the time the action
// runs. A wait of 0 adds no delay.
void Forward::appendFrames(std::vector<stage::FiniteTimeAction*>& actions, std::initializer_list<FrameStep> steps)
{
    for (const FrameStep& step : steps) {
        int frame = step.frame;
        actions.push_back(stage::CallFunc::create([this, frame] { updateFrame(frame); }));
        if (step.wait > 0) {
            actions.push_back(stage::DelayTime::create(step.wait));
        }
    }
}

void Forward::runToReady(std::vector<stage::FiniteTimeAction*> actions)
{
    actions.push_back(stage::CallFunc::create([this] { setReady(); }));
    runAction(stage::Sequence::create(actions));
}

void Forward::shotWrist()
{
    mState = kForwardWristShot;
    std::vector<stage::FiniteTimeAction*> actions;
    appendFrames(actions, {{0, 0.03f}, {0, 0.03f}, {6, 1.0f}, {6, 0.05f}, {0, 0.05f}, {0, 0}});
    runToReady(std::move(actions));
}

// Reaches frame 6 after 0.06 seconds, holds it for 1 second and steps from 0 back to 5 in 0.25:
// 1.31 seconds until ready.
void Forward::shotSlap()
{
    mState = kForwardSlapShot;
    std::vector<stage::FiniteTimeAction*> actions;
    appendFrames(actions, {{5, 0.03f}, {0, 0.03f}, {6, 1.0f}, {0, 0.05f}, {1, 0.05f}, {2, 0.05f}, {3, 0.05f},
                           {4, 0.05f}, {5, 0}});
    runToReady(std::move(actions));
}

void Forward::changeStick(stage::Ref* target, stage::SEL_CallFunc callback)
{
    // Only a resting stick can be swapped: anywhere else the animation has no way to the
    // other rest frame.
    if (mFrame != kSlapRestFrame && mFrame != kWristRestFrame) {
        stage::logInfo(kTag, "changeStick: not at rest (frame %d), stick kept", mFrame);
        return;
    }
    mState = kForwardChangingStick;
    mStickType = mStickType == kStickBasic ? kStickProfessional : kStickBasic;
    std::vector<stage::FiniteTimeAction*> actions;
    actions.push_back(stage::CallFunc::create([this] { setStick(); }));
    actions.push_back(stage::DelayTime::create(0.25f));
    // Ends on the other rest frame: a swap from 5 stops at 0, so the next shoot is a wrist shot.
    // The pause and five waits of 0.05 make half a second.
    if (mFrame == kSlapRestFrame) {
        appendFrames(actions, {{5, 0.05f}, {4, 0.05f}, {3, 0.05f}, {2, 0.05f}, {1, 0.05f}, {0, 0}});
    } else {
        appendFrames(actions, {{0, 0.05f}, {1, 0.05f}, {2, 0.05f}, {3, 0.05f}, {4, 0.05f}, {5, 0}});
    }
    // Comes before setReady, so a shoot called from this callback is still refused.
    if (target && callback) {
        actions.push_back(stage::CallFunc::create(target, callback));
    }
    runToReady(std::move(actions));
}

// Works on each layer's own opacity. fadeTo sets the node's instead, which reaches the layers
// through the cascading turned on in init.
void Forward::hide()
{
    for (stage::Sprite* layer : mLayers) {
        layer->setOpacity(0);
    }
}

void Forward::show()
{
    for (stage::Sprite* layer : mLayers) {
        layer->setOpacity(255);
    }
}

// The tag ends an earlier fade, so two don't pull at the opacity at once, and leaves a running
// shot alone.
void Forward::fadeTo(float seconds, uint8_t opacity)
{
    constexpr int kFadeTag = 0xFADE;
    stopActionByTag(kFadeTag);
    if (seconds <= 0) {
        setOpacity(opacity);
        return;
    }
    stage::Action* fade = stage::FadeTo::create(seconds, opacity);
    fade->setTag(kFadeTag);
    runAction(fade);
}

// Leaves the state alone and ends on 5, so a shoot from ready is then a slap shot. With the rests
// at 0 and 5, 0.8 seconds make five waits of 0.16.
void Forward::windUp(float seconds)
{
    const float step = seconds / float(kSlapRestFrame - kWristRestFrame);
    std::vector<stage::FiniteTimeAction*> actions;
    appendFrames(actions, {{0, step}, {1, step}, {2, step}, {3, step}, {4, step}, {5, 0}});
    runAction(stage::Sequence::create(actions));
}

void Forward::pause()
{
    pauseSchedulerAndActions();
}

void Forward::resume()
{
    resumeSchedulerAndActions();
}

// The centre of the shape's bounding box as the physics last updated it, so a later move doesn't
// show yet. Without a blade it is the skater's own position.
stage::Vec2 Forward::bladeCentre() const
{
    if (!mShape) {
        return getPosition();
    }
    const cpBB box = cpShapeGetBB(mShape);
    return stage::Vec2(float(box.l + box.r) * 0.5f, float(box.b + box.t) * 0.5f);
}

// The position is built afresh from the node on each call, so the blade goes along with a moved
// skater; only the sweep adds up. The time step is ignored, so the sweep depends on the number of
// steps, not on seconds. At scale 2 the stick's offset (77, 59) becomes (154, 118).
void Forward::followBlade(cpBody* body, cpFloat)
{
    auto* stick = static_cast<stage::Sprite*>(physics::userDataOf(body));
    auto* forward = static_cast<Forward*>(stick->getParent());
    float scale = forward->getScale();
    stage::Vec2 position = forward->getPosition() + stick->getPosition() * scale;
    // Being ready puts the blade back on the stick; on a shot's other frames the sweep stays where
    // it got to.
    if (forward->mState == kForwardReady) {
        forward->mSweepOffset = stage::Vec2();
        forward->mSweepAngle = 0;
    } else if (forward->mFrame == 0) {
        float share = forward->mState == kForwardWristShot ? kWristSweep : kSlapSweep;
        forward->mSweepOffset += stage::Vec2(kSweepX * scale * share, kSweepY * scale * share);
        forward->mSweepAngle -= kSweepTurn * scale;
    }
    physics::placeBody(body, position + forward->mSweepOffset, forward->mSweepAngle);
}
