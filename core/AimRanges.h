#pragma once

/// Where shots are aimed: the ranges the puck draws each shot's aim from, for the user's stick
/// and against the user's goalie. The match draws from them; the shop works out from the same
/// ranges what the professional stick and pads change.

/// A goal mouth: between the posts' inner edges (x1 < x2), above the ice line and under the
/// crossbar (y1 < y2), and the goal's scale, in the units the caller measures in (scene pixels
/// in a match, the goal picture's own units at scale 1 for the shop).
struct GoalMouth {
    float x1, x2, y1, y2, scale;

    float width() const { return x2 - x1; }
    float height() const { return y2 - y1; }
    /// Halfway up.
    float middle() const { return y1 + height() * 0.5f; }
};

/// The goal mouth in the goal picture's own units.
inline constexpr GoalMouth kGoalPictureMouth{6, 239, 6, 179, 1};

/// A range of aims: x across (the point the shot flies towards) and the hit level up (the height
/// at which it reaches the goal).
struct AimBox {
    float xLo, xHi, yLo, yHi;

    float width() const { return xHi - xLo; }
    float height() const { return yHi - yLo; }
    float area() const { return width() * height(); }
};

/// How far inside the posts (and under the crossbar) the professional stick, and a pressed
/// opponent, aim: in goal units, times the goal's scale.
inline constexpr float kPostInset = 6;
/// How far inside the posts the opponent aims at a goalie in professional pads.
inline constexpr float kPadsPostInset = 12;
/// Against professional pads one shot in this many is drawn low...
inline constexpr int kLowShotOdds = 2;
/// ...its top at (kLowShotLowestPercent + a draw below kLowShotPercentDraws) % of the goal's height.
inline constexpr int kLowShotLowestPercent = 10;
inline constexpr int kLowShotPercentDraws = 15;

/// The late play-off games' pressure on a user who leads: sharper shots at the user's goalie.
enum class ShotPressure {
    kNone,
    kEarlyPeriods, ///< periods 1 and 2: aimed between the posts
    kLatePeriods,  ///< period 3 and overtime: inside the posts, high
};

/// The user's shot: with the professional stick inside the posts and in the upper half, with
/// the basic one up to half a goal width wide of either post and in the lower half.
AimBox userShotBox(const GoalMouth& mouth, bool professionalStick);
/// The opponent's shot before the pads' low-shot draw (opponentShotMayGoLow, lowShotTop).
AimBox opponentShotBox(const GoalMouth& mouth, ShotPressure pressure, bool professionalPads);
/// The pads may lower the opponent's shot: they are on and the shot is not already aimed high.
bool opponentShotMayGoLow(ShotPressure pressure, bool professionalPads);
/// The top of a low shot at `percent` % of the goal's height.
float lowShotTop(const GoalMouth& mouth, int percent);
