#pragma once

#include "stage/base/Geometry.h"
#include "stage/scene/Node.h"

class Forward;
class Goalie;
class Puck;

namespace stage {
class Sprite;
}

/// The assist's marks over the match. In attack a ring round the passed puck closes in as it
/// nears the skater's blade and turns green in the moment a tap meets it; in defence an arrow
/// beside the goalie points to the side of the opponent's coming shot from a moment before it
/// (Puck::isShotAnnounced), the side to dive to. Made by the match scene only while the assist
/// is on; it looks at the puck, the skater and the goalie every frame.
class AssistMarks : public stage::Node {
public:
    /// How long before the puck reaches the blade a tap meets it, and how far either side of
    /// that the ring stays green, in seconds.
    static constexpr float kTapLead = 4.0f / 60;
    static constexpr float kTapWindow = 3.0f / 60;
    /// The ring starts closing in this long before the moment.
    static constexpr float kRingWarning = 0.6f;

    static AssistMarks* create(Puck* puck, Forward* forward, Goalie* goalie);
    bool init(Puck* puck, Forward* forward, Goalie* goalie);
    void update(float dt) override;
    /// Defence (the marker) or attack (the ring).
    void setKeeperMode(bool keeper) { mKeeperMode = keeper; }

    /// The ring shows; it is green (the moment to shoot).
    bool isRingShown() const { return mRingShown; }
    bool isRingGreen() const { return mRingGreen; }
    /// The side the marker points to: -1 left, 1 right, 0 not shown.
    int getMarkedSide() const;

    void draw(stage::Renderer& renderer, const stage::AffineTransform& transform, uint8_t displayedOpacity,
              const stage::Color3B& displayedColor) override;

protected:
    AssistMarks() = default;

private:
    void updateRing();
    void updateMarker();

    Puck* mPuck = nullptr;
    Forward* mForward = nullptr;
    Goalie* mGoalie = nullptr;
    stage::Sprite* mLeftMarker = nullptr;
    stage::Sprite* mRightMarker = nullptr;
    stage::Vec2 mLastPuck;
    bool mSeenPuck = false;
    bool mKeeperMode = false;
    bool mRingShown = false;
    bool mRingGreen = false;
    /// The ring's centre and radius, in this node's space.
    stage::Vec2 mRingCentre;
    float mRingRadius = 0;
    float mRingWidth = 0;
    float mS = 1;
    float mSx = 1;
    float mSy = 1;
};
