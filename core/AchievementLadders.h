#pragma once

// The totals at which the three steps of the goal and of the shutout achievements are reached
// (the reports after each match, and the achievements a record from before they were kept has
// already reached).
inline constexpr int kGoalsLadder[3] = {100, 500, 1000};
inline constexpr int kShutoutsLadder[3] = {1, 10, 30};
