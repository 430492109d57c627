#pragma once

#include <chipmunk/chipmunk.h>

/// Collision types of the match's shapes.
enum CollisionType : int {
    kCollisionPuck = 0,
    kCollisionStickBlade = 1,
    kCollisionLeftPost = 2,
    kCollisionCrossbar = 3,
    kCollisionRightPost = 4,
    /// 5–19: the goalie's fifteen parts.
    kCollisionGoalieFirst = 5,
    kCollisionGoalieLast = 19,
};

/// The space the match's objects put their shapes in, and the one way they tell the world that
/// judges it (Physics) that they are going. The objects stand below the world: they know the
/// space, the world knows them.
class PhysicsSpace {
public:
    /// The space, created on the first call.
    static cpSpace* get();
    /// Takes every shape and body out of the space and frees it; their owners free them later.
    static void release();

    /// Called with each object that goes; set by the world while it lives.
    using ForgetFunction = void (*)(const void* object);
    static void setForgetFunction(ForgetFunction forget) { sForget = forget; }
    /// Tells the world, if there is one, that `object` is going away.
    static void forget(const void* object);

private:
    static cpSpace* sSpace;
    static ForgetFunction sForget;
};
