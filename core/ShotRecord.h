#pragma once

#include <vector>

/// How the physics world judged a shot.
enum class ShotResult : int {
    kGoal = 0,
    kSave = 1,  ///< a goalie part was within reach
    kFrame = 2, ///< a post or the crossbar was within reach (counted as a save)
    kWide = 3,
};

/// One shot of the current match: who shot, where it reached the goal's plane and how it was
/// judged. The place is measured in the goal mouth, so that a shot looks the same at every window
/// size: `across` is 0 at the left post's inner edge and 1 at the right one's, `up` 0 at the ice
/// line and 1 under the crossbar (a wide shot lies outside 0..1 across).
struct ShotRecord {
    bool byUser = true;
    ShotResult result = ShotResult::kGoal;
    float across = 0;
    float up = 0;

    bool operator==(const ShotRecord& other) const = default;
};

/// The most shots one match keeps: three regular periods at the longest period length and a run
/// of overtimes fit well within it. Later shots are still counted by the statistics, not drawn.
constexpr int kShotRecordCapacity = 160;

/// A shot kept in the saved record as one whole number, in decimal places that read as they are:
/// kind (side × 4 + result) · 10^8 + across · 10^4 + up, where across and up are in thousandths of
/// the goal mouth, 1000 added so that the places from -1 to 9 stay positive.
int encodeShot(const ShotRecord& shot);
/// The shot a stored number holds; any number from 0 to kShotCodeLimit gives a shot, the places
/// kept to -1..9.
ShotRecord decodeShot(int code);
/// The largest stored number of a shot.
constexpr int kShotCodeLimit = 799999999;

/// Saves per shot on goal, in percent; 100 with no shot on goal.
float savesPercentage(int saves, int shotsOnGoal);

/// One side's shots: how many there were, how many reached the goal (goals, saves and frame hits)
/// and how many went in.
struct ShotTally {
    int shots = 0;
    int onGoal = 0;
    int goals = 0;

    /// Goals per shot, cut to whole percent; 0 with no shot.
    int scoringPercent() const;
    /// The defending goalie's saves (frame hits too) per shot on goal, cut to whole percent, as
    /// the match statistics count it.
    int savePercent() const;
};

/// The tally of the user's shots (`byUser`) or the opponent's.
ShotTally tallyShots(const std::vector<ShotRecord>& shots, bool byUser);
