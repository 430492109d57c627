#pragma once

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
