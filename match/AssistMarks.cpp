/*
 * Works out every frame, from where the puck, the skater and the goalie are, which aid the player
 * sees. update() leaves the ring's state in fields that draw() only reads, while the side arrows
 * are child sprites that are moved and shown or hidden. The mode set through setKeeperMode() lets
 * only one of the two appear. The three watched parts are held as plain pointers and used
 * unchecked after init(), so they have to outlive this node.
 */
#include "match/AssistMarks.h"

#include "match/Forward.h"
#include "match/Goalie.h"
#include "match/Puck.h"
#include "stage/core/Director.h"
#include "stage/render/Renderer.h"
#include "stage/scene/Sprite.h"
#include "ui/Initialised.h"

#include <algorithm>
#include <chipmunk/chipmunk.h>
#include <cmath>

using namespace stage;

namespace {

// update() ignores its dt, so the puck's step is turned into a speed by taking each frame as this
// long.
constexpr float kFrameSeconds = 1.0f / 60;
// The ring round the puck: its radius at the moment, and how much wider it starts.
constexpr float kRingRadius = 26;
constexpr float kRingGrowth = 2.5f;
constexpr float kRingWidth = 4;
constexpr int kRingSegments = 40;
const Color4B kRingWaiting{255, 255, 255, 200};
const Color4B kRingNow{60, 230, 90, 255};
// The side marker: the arrow picture beside the goalie, in layout units from its middle.
constexpr float kMarkerOffset = 95;
constexpr float kMarkerY = 300;
constexpr float kMarkerScale = 0.6f;
const Color3B kMarkerTint{255, 220, 60};

} // namespace

AssistMarks* AssistMarks::create(Puck* puck, Forward* forward, Goalie* goalie)
{
    return initialised(new AssistMarks(), [&](AssistMarks* marks) { return marks->init(puck, forward, goalie); });
}

bool AssistMarks::init(Puck* puck, Forward* forward, Goalie* goalie)
{
    if (!Node::init() || !puck || !forward || !goalie) {
        return false;
    }
    mPuck = puck;
    mForward = forward;
    mGoalie = goalie;
    const Size window = Director::getInstance()->getWinSize();
    mSx = window.width / 720;
    mSy = window.height / 480;
    mS = std::min(mSx, mSy);
    mLeftMarker = Sprite::create("control_left.png");
    mRightMarker = Sprite::create("control_left.png");
    if (!mLeftMarker || !mRightMarker) {
        return false;
    }
    mRightMarker->setFlipX(true);
    for (Sprite* marker : {mLeftMarker, mRightMarker}) {
        marker->setScale(kMarkerScale * mS);
        marker->setColor(kMarkerTint);
        marker->setVisible(false);
        addChild(marker);
    }
    scheduleUpdate();
    return true;
}

int AssistMarks::getMarkedSide() const
{
    return mLeftMarker->isVisible() ? -1 : mRightMarker->isVisible() ? 1 : 0;
}

void AssistMarks::update(float)
{
    updateRing();
    updateMarker();
}

void AssistMarks::updateRing()
{
    const Vec2 puck = mPuck->getSprite()->getPosition();
    const Vec2 velocity = (puck - mLastPuck) / kFrameSeconds;
    // On the first frame mLastPuck is still the origin and the step from it means nothing, hence
    // mSeenPuck. The position is stored before the early returns below, so the speed is right on
    // the first frame of a pass too.
    const bool moved = mSeenPuck && puck.distance(mLastPuck) > 0.01f;
    mLastPuck = puck;
    mSeenPuck = true;
    // The ring is hidden first, so that each early return leaves it off.
    mRingShown = false;
    mRingGreen = false;
    if (mKeeperMode || mPuck->getState() != kPuckPassing || !moved) {
        return;
    }
    const Vec2 blade = mForward->bladeCentre();
    // Seconds until the puck reaches the blade's line: down to it, or across to it.
    float toBlade = 0;
    // A puck 150 above the blade and falling 5 units a frame has a speed of -300 and arrives in
    // 0.5 s. The limits of 1 keep the divisors away from zero; a time below zero means the puck is
    // already past the blade.
    if (velocity.y < -1) {
        toBlade = (puck.y - blade.y) / -velocity.y;
    } else if (std::fabs(velocity.x) > 1) {
        toBlade = (blade.x - puck.x) / velocity.x;
    } else {
        return;
    }
    // With a lead of 4/60 s and a window of 3/60 s the ring is green from 7/60 to 1/60 s before
    // the puck arrives, then goes. It first shows about 0.67 s before arrival.
    const float untilMoment = toBlade - kTapLead;
    if (untilMoment < -kTapWindow || untilMoment > kRingWarning) {
        return;
    }
    mRingShown = true;
    mRingGreen = std::fabs(untilMoment) <= kTapWindow;
    // The share runs from 1 to 0, so at mS = 1 the radius shrinks from 26 * 3.5 = 91 to 26,
    // passing 58.5 halfway. Past the moment the clamp holds it at 26.
    const float closing = std::clamp(untilMoment / kRingWarning, 0.0f, 1.0f);
    mRingCentre = puck;
    mRingRadius = kRingRadius * mS * (1 + kRingGrowth * closing);
    mRingWidth = kRingWidth * mS * (mRingGreen ? 1.5f : 1);
}

void AssistMarks::updateMarker()
{
    int side = 0;
    if (mKeeperMode && mPuck->isShotAnnounced()) {
        // The side to dive to: where the shot crosses, seen from where the goalie stands now.
        side = mPuck->getAnnouncedShotX() < mGoalie->getPositionX() ? -1 : 1;
    }
    const float x = mGoalie->getPositionX();
    mLeftMarker->setPosition(Vec2(x - kMarkerOffset * mSx, kMarkerY * mSy));
    mRightMarker->setPosition(Vec2(x + kMarkerOffset * mSx, kMarkerY * mSy));
    mLeftMarker->setVisible(side < 0);
    mRightMarker->setVisible(side > 0);
}

void AssistMarks::draw(Renderer& renderer, const AffineTransform& transform, uint8_t, const Color3B&)
{
    if (!mRingShown) {
        return;
    }
    const Color4B colour = mRingGreen ? kRingNow : kRingWaiting;
    Vertex vertices[2 * (kRingSegments + 1)];
    uint16_t indices[6 * kRingSegments];
    // One pair of points more than there are segments: the last pair repeats the first angle,
    // which closes the ring without wrapping the indices.
    for (int i = 0; i <= kRingSegments; ++i) {
        const float angle = float(i) / kRingSegments * 2 * float(M_PI);
        const Vec2 direction(std::cos(angle), std::sin(angle));
        const Vec2 outer = transform.apply(mRingCentre + direction * (mRingRadius + mRingWidth / 2));
        const Vec2 inner = transform.apply(mRingCentre + direction * (mRingRadius - mRingWidth / 2));
        vertices[2 * i] = Vertex{outer.x, outer.y, 0, 0, colour};
        vertices[2 * i + 1] = Vertex{inner.x, inner.y, 0, 0, colour};
    }
    for (int i = 0; i < kRingSegments; ++i) {
        // Even vertices lie on the outer edge, odd ones on the inner. Segment 0 joins pairs 0 and
        // 1 with the triangles 0, 1, 2 and 1, 3, 2.
        const uint16_t a = uint16_t(2 * i);
        const uint16_t quad[6] = {a, uint16_t(a + 1), uint16_t(a + 2), uint16_t(a + 1), uint16_t(a + 3), uint16_t(a + 2)};
        std::copy(std::begin(quad), std::end(quad), indices + 6 * i);
    }
    renderer.drawTriangles(nullptr, vertices, 2 * (kRingSegments + 1), indices, 6 * kRingSegments);
}
