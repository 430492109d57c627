#pragma once

#include "match/GoalieParts.h"
#include "stage/base/Selectors.h"
#include "stage/scene/Node.h"

#include <chipmunk/chipmunk.h>

#include <array>
#include <string>

class Physics;

namespace stage {
class Sprite;
}

/// The goalkeeper in front of the goal, in the opponent's colours while the user attacks and
/// in the user's while the user defends. Sixteen part pictures move between four poses (idle,
/// down, left, right); fifteen of them carry a sensor polygon in the physics world, so a save
/// is a part lying within reach of the puck when the shot reaches the goal. Professional pads
/// are larger pictures with larger polygons. One goalie at a time; its bodies lie in the space
/// of the world it is made with.
class Goalie : public stage::Node {
public:
    static Goalie* create(Physics& world);
    /// Builds the parts in the idle pose with the Canadian pictures; false when a picture is missing.
    bool init() override;

    /// Makes the fifteen part shapes; call it once the goalie has its scale.
    void physicsCreate();
    /// Frees the shapes and bodies (also done when the goalie goes).
    void physicsFree();
    /// Remakes the two pad shapes for the current pads.
    void physicsUpdatePads();
    /// The part bodies, in shape order (null before physicsCreate).
    cpBody* const* getBody() const { return mBodies.data(); }
    int getShapeCount() const { return kGoalieShapeCount; }

    int getAnimationId() const { return mAnimationId; }
    int getPadsType() const { return mPadsType; }
    bool isReadyForSave() const { return mReadyForSave; }
    stage::Sprite* getPart(int part) const { return mParts[std::size_t(part)]; }

    /// Dresses the goalie in a team's pictures and colours, its own kit or its alternate (team
    /// 0–15; others change nothing).
    void setTeam(int team, bool alternate = false);

    /// Moves every part into a pose in 0.1 s.
    void idle();
    void down();
    void left();
    void right();

    /// A save movement: the pose, half a second, back to idle, ready again 0.6 s after the
    /// start; ignored while one is running. `shift` slides the whole goalie out and back.
    void animateDown(bool shift);
    void animateLeft(bool shift);
    void animateRight(bool shift);
    /// The computer goalie dives at random when the user shoots.
    void makeSave();
    /// The user's goalie dives where the user says, without sliding.
    void saveLeft();
    void saveRight();
    void saveCenter();
    void ready() { mReadyForSave = true; }

    /// Basic pad pictures and type; the pad shapes stay until physicsUpdatePads.
    void setBasicPads();
    /// The pad pictures of the current type.
    void setPads();
    /// The pads swell and shrink back, to show a change.
    void scalePads();
    /// Swaps basic and professional pads (pictures and shapes) with an animation, then calls
    /// `callback` on `target` (either may be null).
    void changePads(stage::Ref* target, stage::SEL_CallFunc callback);

    /// Holds (releases) the save movement and every part's animation.
    void pause();
    void resume();

protected:
    explicit Goalie(Physics& world) : mWorld(world) {}
    ~Goalie() override;

private:
    void pose(int animationId);
    void animateSave(int animationId, const stage::Vec2& slide, bool shift);
    /// Makes shape `index` on a new body that follows its part.
    void makePartShape(int index);
    /// Shows `file` on a part; a missing picture leaves the old one.
    void showPicture(int part, const std::string& file);
    /// Places a part's body on every physics step.
    static void followPart(cpBody* body, cpFloat dt);

    Physics& mWorld;
    bool mReadyForSave = true;
    int mAnimationId = kGoalieIdle;
    int mPadsType = kPadsBasic;
    std::array<stage::Sprite*, kPartCount> mParts = {};
    std::array<cpBody*, kGoalieShapeCount> mBodies = {};
    std::array<cpShape*, kGoalieShapeCount> mShapes = {};
    /// Window pixels per layout unit across and up.
    float mSx = 1;
    float mSy = 1;
};
