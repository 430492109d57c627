#pragma once

#include "stage/base/Color.h"
#include "stage/base/Geometry.h"
#include "stage/scene/Node.h"

#include <vector>

class GoalNet;

/// What the match shows when a shot is judged, laid over play: a goal gets a big "GOAL!", a
/// flash, confetti in the scoring team's colours and a shaking net (the score pops on the board
/// as ever); a save "SAVE!" and a burst where the puck struck; a post or the crossbar a ring and
/// sparks at the frame; a wide shot a short "WIDE". Every moment is over within kLongestMoment,
/// inside the second the match leaves before the next duel; none touches the judgement, the
/// clock or the puck's path.
class MatchMoments : public stage::Node {
public:
    static constexpr float kLongestMoment = 1.1f;

    static MatchMoments* create(GoalNet* goal);
    bool init(GoalNet* goal);

    /// A goal with the puck at `puck`, by a team wearing `colours` (the first its main one);
    /// `byUser` when the user scored.
    void goal(const stage::Vec2& puck, const std::vector<stage::Color3B>& colours, bool byUser);
    /// A goalie's save with the puck at `puck`; `byUser` when the user's goalie made it.
    void save(const stage::Vec2& puck, bool byUser);
    /// The puck at `puck` struck the frame: `kind` is its collision type (left post, crossbar,
    /// right post).
    void frameHit(const stage::Vec2& puck, int kind);
    /// A shot wide of the goal, last seen at `puck`.
    void wide(const stage::Vec2& puck);

private:
    /// Where a moment's word stands for a puck at `puck`.
    stage::Vec2 besideGoal(const stage::Vec2& puck) const;

    GoalNet* mGoal = nullptr;
    float mSx = 1;
    float mSy = 1;
    float mS = 1;
};
