#pragma once

#include "stage/base/Ref.h"
#include "stage/base/Selectors.h"
#include "stage/scene/Node.h"

#include <chipmunk/chipmunk.h>

#include <array>
#include <initializer_list>
#include <vector>

class Physics;

namespace stage {
class FiniteTimeAction;
class Sprite;
class SpriteFrame;
}

/// What the forward is doing.
enum ForwardState : int {
    kForwardReady = 0,
    kForwardChangingStick = 1,
    kForwardSlapShot = 2,
    kForwardWristShot = 3,
};

enum StickType : int {
    kStickBasic = 0,
    kStickProfessional = 1,
};

/// The user's skater at the bottom of the rink: fourteen picture layers that change together
/// through a seven-frame shooting animation, nine of them in the team's colours. Its stick blade
/// is a sensor in the physics world that sweeps up and forward during a shot, so a tap at the
/// right moment meets the passed puck. The basic stick shoots wrist shots (rest on frame 0),
/// the professional stick slap shots (rest on frame 5, stick raised). One forward at a time; its
/// blade lies in the space of the world it is made with.
class Forward : public stage::Node {
public:
    static constexpr int kLayerCount = 14;
    static constexpr int kFrameCount = 7;
    /// The frames a ready forward rests on.
    static constexpr int kWristRestFrame = 0;
    static constexpr int kSlapRestFrame = 5;

    /// Null when the forward cannot be built (its atlas or a frame is missing).
    static Forward* create(Physics& world, int team);
    /// A skater that only shows: no blade in `world` (the opponent's shooter in defence), in
    /// `team`'s own kit or its alternate.
    static Forward* createFigure(Physics& world, int team, bool alternate);
    bool init(int team, bool withBlade = true);

    /// The team's colours, its own kit or its alternate; an id outside 0–15 changes nothing.
    void setTeam(int team, bool alternate = false);
    int getState() const { return mState; }
    void setReady() { mState = kForwardReady; }
    int getStickType() const { return mStickType; }
    /// The animation frame shown now (0–6).
    int getFrame() const { return mFrame; }
    /// Shows `frame` on every layer (the stick layer from the current stick's set).
    void updateFrame(int frame);
    /// Shows the current frame of the current stick on the stick layer.
    void setStick();
    /// The user's tap: when ready, a slap shot on frame 5, a wrist shot on frame 0.
    void shoot();
    void shotWrist();
    void shotSlap();
    /// Swaps the stick with an animation that ends on the other rest frame, then calls
    /// `callback` on `target` (either may be null). Only a ready forward changes its stick.
    void changeStick(stage::Ref* target, stage::SEL_CallFunc callback);
    /// Hides (shows) every layer; the forward stays in the scene.
    void hide();
    void show();
    /// Fades the whole skater to `opacity` in `seconds` (over what hide and show set), so that
    /// the shot it covers can be seen.
    void fadeTo(float seconds, uint8_t opacity);
    /// Raises the stick from the wrist-shot rest to the slap-shot one over `seconds` (the wind-up
    /// of a shot to come); the stick and the state stay as they are.
    void windUp(float seconds);
    /// Holds (releases) a running animation.
    void pause();
    void resume();

    /// The blade's body in the physics world.
    cpBody* getBody() const { return mBody; }
    /// The middle of the blade (what the puck must touch), in the world's space as of its last
    /// step; the body's own position is the stick's, well short of it.
    stage::Vec2 bladeCentre() const;
    /// Frees the blade's shape and body (also done when the forward goes).
    void physicsFree();

    /// Picture layer `index` (0–13), for the scene's layout and for tests.
    stage::Sprite* getLayer(int index) const { return mLayers[std::size_t(index)]; }

protected:
    explicit Forward(Physics& world);
    ~Forward() override;

private:
    struct FrameStep {
        int frame;
        /// Seconds on that frame before the next step; 0 goes straight on.
        float wait;
    };
    /// Appends the steps of an animation to `actions`.
    void appendFrames(std::vector<stage::FiniteTimeAction*>& actions, std::initializer_list<FrameStep> steps);
    /// Runs `actions` on the node, and then the forward is ready.
    void runToReady(std::vector<stage::FiniteTimeAction*> actions);
    stage::SpriteFrame* stickFrame(int frame) const;
    /// Places the blade's body on every physics step: on the stick layer, swept while a shot
    /// is on frame 0.
    static void followBlade(cpBody* body, cpFloat dt);

    Physics& mWorld;
    int mStickType = kStickBasic;
    int mState = kForwardReady;
    int mFrame = 0;
    std::array<stage::RefPtr<stage::SpriteFrame>, kFrameCount> mProStickFrames;
    std::array<std::array<stage::RefPtr<stage::SpriteFrame>, kFrameCount>, kLayerCount> mFrames;
    std::array<stage::Sprite*, kLayerCount> mLayers = {};
    /// The blade's sweep away from the stick layer: offset in scene units, turn in clockwise degrees.
    stage::Vec2 mSweepOffset;
    float mSweepAngle = 0;
    cpBody* mBody = nullptr;
    cpShape* mShape = nullptr;
};
