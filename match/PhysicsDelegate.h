#pragma once

/// Receives the judgements of the match's physics world (the match scene implements it).
class PhysicsDelegate {
public:
    virtual ~PhysicsDelegate() = default;

    /// The user's stick touches the puck; comes once per physics step of the touch, so several
    /// times in a row for one swing.
    virtual void onPuck() = 0;
    /// The judged shot is a goal.
    virtual void onGoal() = 0;
    /// A shot judged wide has reached the boards.
    virtual void onRink() = 0;
    /// The judged shot met a shape: `kind` is its collision type (2–4 the frame, 5–19 the goalie).
    virtual void onSave(int kind) = 0;
};
