/*
 * Builds the goalkeeper from separate part pictures and moves them between fixed poses, with
 * physics bodies that copy the pictures' places. Control runs from a save method through
 * animateSave to pose, which starts a short move on every part; followPart then carries each body
 * along as its picture moves. The mReadyForSave flag admits one save at a time and is set again at
 * the end of the pose sequence. The pad type picks both pictures and polygons, so it has to be set
 * before setPads or makePartShape runs. physicsCreate needs the parts from init and the goalie's
 * final scale.
 */
#include "match/Goalie.h"

#include "core/TeamKits.h"
#include "core/Teams.h"
#include "match/Physics.h"
#include "match/PhysicsCalls.h"
#include "stage/action/Actions.h"
#include "stage/base/Log.h"
#include "stage/core/Director.h"
#include "stage/render/TextureCache.h"
#include "stage/scene/Sprite.h"
#include "ui/Initialised.h"

#include <cstdlib>
#include <string>

namespace {

const char* const kTag = "Goalie";
// Marks pose moves, so that pose can stop an earlier one without also stopping the pads' swelling,
// which runs untagged on the same sprites.
constexpr int kPoseActionTag = 0x601;
// The 0.1 s delay before ready() in animateSave matches this time; change them together, or a new
// save could be admitted before the goalie is back in idle.
constexpr float kPoseTime = 0.1f;

/// The pictures at creation (the Canadian team's), in part order.
const char* const kPictures[kPartCount] = {
    "pantL.png",   "pantL.png",  "CAN_handL(1).png", "CAN_handL.png", "CAN_handR(1).png", "CAN_handR.png",
    "CAN_body.png", "skateL.png", "skateR.png",       "padLeft.png",   "padRight.png",     "stick.png",
    "face.png",    "helmet.png", "blocker.png",      "glove.png",
};

} // namespace

Goalie* Goalie::create(Physics& world)
{
    return initialised(new Goalie(world), [](Goalie* goalie) { return goalie->init(); });
}

bool Goalie::init()
{
    if (!Node::init()) {
        return false;
    }
    stage::Size window = stage::Director::getInstance()->getWinSize();
    // The layout is 720 by 480 units: a window 1440 wide gives mSx = 2. These factors serve the
    // slides only; the part places depend on the node's scale instead.
    mSx = window.width / 720;
    mSy = window.height / 480;
    for (int part = 0; part < kPartCount; ++part) {
        stage::Sprite* sprite = stage::Sprite::create(kPictures[part]);
        if (!sprite) {
            return false;
        }
        // Pose places and polygon corners are measured from a picture's lower left, and its turn
        // is about that corner, so another anchor would shift pictures away from their shapes.
        sprite->setAnchorPoint(stage::Vec2(0, 0));
        addChild(sprite);
        mParts[std::size_t(part)] = sprite;
        const PartPlace& place = kGoaliePoses[part][kGoalieIdle];
        sprite->setPosition(place.position);
        sprite->setRotation(place.rotation);
    }
    mParts[kPartLeftArmOuter]->setColor(stage::Color3B::white());
    mParts[kPartRightArmOuter]->setColor(stage::Color3B::white());
    return true;
}

Goalie::~Goalie()
{
    physicsFree();
}

// --- physics ----------------------------------------------------------------------------------

void Goalie::physicsCreate()
{
    // Clears the earlier set first, since makePartShape overwrites its slots without freeing what
    // they held.
    physicsFree();
    for (int i = 0; i < kGoalieShapeCount; ++i) {
        makePartShape(i);
    }
}

void Goalie::makePartShape(int index)
{
    // The polygon depends on the pad type at this moment; a later change of type reaches the world
    // only when the shape is made again.
    const PartShape& shape = goalieShape(index, mPadsType);
    cpSpace* space = mWorld.getSpace();
    // The part sprite travels as the body's user data, which is how followPart finds its picture
    // again.
    mBodies[std::size_t(index)] = physics::addBody(space, mParts[std::size_t(shape.part)], followPart);
    // The goalie's scale is fixed into the polygon here, whereas followPart reads the scale afresh
    // for the position.
    mShapes[std::size_t(index)] =
        physics::addSensorPolygon(space, mBodies[std::size_t(index)], shape.vertices, 4, getScale(), shape.type);
}

void Goalie::physicsFree()
{
    // All shapes go before any body, because each shape is attached to one.
    for (cpShape*& shape : mShapes) {
        physics::freeShape(shape);
    }
    for (cpBody*& body : mBodies) {
        physics::freeBody(body);
    }
}

void Goalie::physicsUpdatePads()
{
    // No bodies exist before physicsCreate, and nothing needs doing then: physicsCreate reads the
    // current pad type itself.
    if (!mBodies[kLeftPadShape]) {
        return;
    }
    for (int index : {kLeftPadShape, kRightPadShape}) {
        // The old pointers are kept aside because makePartShape overwrites both slots; without
        // them the old shape and body could no longer be freed.
        cpShape* oldShape = mShapes[std::size_t(index)];
        cpBody* oldBody = mBodies[std::size_t(index)];
        makePartShape(index);
        physics::freeShape(oldShape);
        physics::freeBody(oldBody);
    }
}

void Goalie::followPart(cpBody* body, cpFloat)
{
    // Adds the part's scaled offset to the goalie's position. With the goalie at (360, 300) and
    // scale 0.5, a part at (-120, -202) puts its body at (300, 199). Reading the parent on each
    // call makes the bodies follow a slide too. Only the part's own turn is used, so the goalie
    // node itself must stay unrotated.
    auto* part = static_cast<stage::Sprite*>(physics::userDataOf(body));
    stage::Node* goalie = part->getParent();
    physics::placeBody(body, goalie->getPosition() + part->getPosition() * goalie->getScale(), part->getRotation());
}

// --- looks ------------------------------------------------------------------------------------

void Goalie::showPicture(int part, const std::string& file)
{
    stage::Texture2D* texture = stage::TextureCache::getInstance()->addImage(file);
    if (!texture) {
        stage::logInfo(kTag, "the picture \"%s\" is missing, the old one stays", file.c_str());
        return;
    }
    mParts[std::size_t(part)]->setTexture(texture);
}

void Goalie::setTeam(int team, bool alternate)
{
    // The team indexes kTeamCodes below, so a bad id must stop here.
    if (!isValidTeam(team)) {
        return;
    }
    // The outer arms use the same two pictures for every team and get their team look from the
    // tint alone; the other parts changed here have a picture per team and kit.
    showPicture(kPartLeftArmOuter, "CAN_handL(1).png");
    showPicture(kPartRightArmOuter, "CAN_handR(1).png");
    const stage::Color3B& arm = teamKit(team, alternate).goalieArm;
    mParts[kPartLeftArmOuter]->setColor(arm);
    mParts[kPartRightArmOuter]->setColor(arm);
    const std::string code = kTeamCodes[team];
    const std::string suffix = std::string(kitPictureSuffix(alternate)) + ".png";
    showPicture(kPartBody, code + "_body" + suffix);
    showPicture(kPartLeftArm, code + "_handL" + suffix);
    showPicture(kPartRightArm, code + "_handR" + suffix);
    // The mask is painted in the kit's colours too.
    showPicture(kPartHelmet, code + "_helmet" + suffix);
}

// --- poses and saves --------------------------------------------------------------------------

void Goalie::pose(int animationId)
{
    // The id changes at once, while the pictures take kPoseTime to arrive. It is also the column
    // of kGoaliePoses, so it must be 0 to 3.
    mAnimationId = animationId;
    for (int part = 0; part < kPartCount; ++part) {
        const PartPlace& place = kGoaliePoses[part][animationId];
        stage::Sprite* sprite = mParts[std::size_t(part)];
        // A new pose takes over from one still under way.
        sprite->stopActionByTag(kPoseActionTag);
        stage::Action* move = stage::Spawn::create(stage::RotateTo::create(kPoseTime, place.rotation),
                                                   stage::MoveTo::create(kPoseTime, place.position), nullptr);
        move->setTag(kPoseActionTag);
        sprite->runAction(move);
    }
}

void Goalie::idle()
{
    pose(kGoalieIdle);
}

void Goalie::down()
{
    pose(kGoalieDown);
}

void Goalie::left()
{
    pose(kGoalieLeft);
}

void Goalie::right()
{
    pose(kGoalieRight);
}

void Goalie::animateSave(int animationId, const stage::Vec2& slide, bool shift)
{
    if (!mReadyForSave) {
        return;
    }
    // Cleared before anything runs, so a second call is turned away at once. The sequence poses at
    // 0 s, returns to idle from 0.5 s and calls ready() at 0.6 s.
    mReadyForSave = false;
    runAction(stage::Sequence::create(stage::CallFunc::create([this, animationId] { pose(animationId); }),
                                      stage::DelayTime::create(0.5f), stage::CallFunc::create([this] { idle(); }),
                                      stage::DelayTime::create(0.1f), stage::CallFunc::create([this] { ready(); }),
                                      nullptr));
    if (shift) {
        // Runs beside the pose sequence on the goalie node: half a second out, then the opposite
        // move back to where it started.
        runAction(stage::Sequence::create(stage::EaseExponentialOut::create(stage::MoveBy::create(0.5f, slide)),
                                          stage::EaseExponentialOut::create(stage::MoveBy::create(0.5f, -slide)),
                                          nullptr));
    }
}

void Goalie::animateDown(bool shift)
{
    // In a 1440 by 960 window both factors are 2, so this slide is 20 right and 20 down.
    animateSave(kGoalieDown, stage::Vec2(10 * mSx, -10 * mSy), shift);
}

void Goalie::animateLeft(bool shift)
{
    animateSave(kGoalieLeft, stage::Vec2(-40 * mSx, 0), shift);
}

void Goalie::animateRight(bool shift)
{
    animateSave(kGoalieRight, stage::Vec2(25 * mSx, 0), shift);
}

void Goalie::makeSave()
{
    // 0 is down, 1 left, 2 right. A dive drawn while a save is running is dropped by animateSave.
    int r = std::rand() % 3;
    if (r == 1) {
        animateLeft(true);
    } else if (r == 2) {
        animateRight(true);
    } else {
        animateDown(true);
    }
}

void Goalie::saveLeft()
{
    animateLeft(false);
}

void Goalie::saveRight()
{
    animateRight(false);
}

void Goalie::saveCenter()
{
    animateDown(false);
}

// --- pads -------------------------------------------------------------------------------------

void Goalie::setPads()
{
    // Changes pictures only; mPadsType must already hold the wanted type.
    bool professional = mPadsType == kPadsProfessional;
    showPicture(kPartLeftPad, professional ? "propadLeft.png" : "padLeft.png");
    showPicture(kPartRightPad, professional ? "propadRight.png" : "padRight.png");
}

void Goalie::setBasicPads()
{
    mPadsType = kPadsBasic;
    setPads();
}

void Goalie::scalePads()
{
    for (int part : {kPartLeftPad, kPartRightPad}) {
        stage::Sprite* pad = mParts[std::size_t(part)];
        // The scale read here is the one the pad returns to, so the pads must be at rest when this
        // is called. From 1 a pad grows to 1.1 and is back after 0.5 s.
        float scale = pad->getScale();
        pad->runAction(stage::Sequence::create(stage::ScaleTo::create(0.25f, 1.1f * scale),
                                               stage::ScaleTo::create(0.25f, scale), nullptr));
    }
}

void Goalie::changePads(stage::Ref* target, stage::SEL_CallFunc callback)
{
    // The type flips at once, before the sequence starts, so its steps and getPadsType all see the
    // new pads.
    mPadsType = mPadsType == kPadsBasic ? kPadsProfessional : kPadsBasic;
    std::vector<stage::FiniteTimeAction*> actions = {
        stage::CallFunc::create([this] { setPads(); }),
        stage::CallFunc::create([this] { scalePads(); }),
        stage::CallFunc::create([this] { physicsUpdatePads(); }),
        stage::DelayTime::create(0.5f),
        stage::DelayTime::create(0.5f),
    };
    // The callback comes after both delays, one second after the change and well past the 0.5 s
    // swell.
    if (target && callback) {
        actions.push_back(stage::CallFunc::create(target, callback));
    }
    runAction(stage::Sequence::create(actions));
}

void Goalie::pause()
{
    pauseSchedulerAndActions();
    // The parts run their own pose and pad actions, so holding the goalie node alone would leave
    // them moving.
    for (stage::Sprite* part : mParts) {
        part->pauseSchedulerAndActions();
    }
}

void Goalie::resume()
{
    resumeSchedulerAndActions();
    for (stage::Sprite* part : mParts) {
        part->resumeSchedulerAndActions();
    }
}
