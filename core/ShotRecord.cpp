/*
 * Packs shots into whole numbers for the saved record, unpacks them and works out percentages from
 * them. Encoding and decoding share the units and the offset below, so changing one of these
 * alters the meaning of numbers already stored.
 */
#include "core/ShotRecord.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kKindUnit = 100000000;
constexpr int kAcrossUnit = 10000;
constexpr int kPlaceOffset = 1000;
constexpr int kPlaceLimit = kAcrossUnit - 1;
constexpr int kResults = 4;

int placeCode(float place)
{
    // Infinity and NaN have no rounded value, so they are stored as place 0.
    if (!std::isfinite(place)) {
        return kPlaceOffset;
    }
    const long code = std::lround(place * 1000) + kPlaceOffset;
    return int(std::clamp<long>(code, 0, kPlaceLimit));
}

float placeOf(int code)
{
    return float(code - kPlaceOffset) / 1000;
}

} // namespace

int encodeShot(const ShotRecord& shot)
{
    const int kind = (shot.byUser ? 0 : kResults) + int(shot.result);
    // An opponent's save at 0.25 across and 0.5 up has kind 5 and places 1250 and 1500, giving
    // 512501500.
    return kind * kKindUnit + placeCode(shot.across) * kAcrossUnit + placeCode(shot.up);
}

ShotRecord decodeShot(int code)
{
    // With the code held in range the kind is at most 7, so the remainder below is one of the four
    // results.
    code = std::clamp(code, 0, kShotCodeLimit);
    const int kind = code / kKindUnit;
    ShotRecord shot;
    shot.byUser = kind < kResults;
    shot.result = ShotResult(kind % kResults);
    shot.across = placeOf(code / kAcrossUnit % kAcrossUnit);
    shot.up = placeOf(code % kAcrossUnit);
    return shot;
}

float savesPercentage(int saves, int shotsOnGoal)
{
    if (shotsOnGoal == 0) {
        return 100.0f;
    }
    return static_cast<float>(saves) / static_cast<float>(shotsOnGoal) * 100.0f;
}

int ShotTally::scoringPercent() const
{
    return shots == 0 ? 0 : int(float(goals) / float(shots) * 100.0f);
}

int ShotTally::savePercent() const
{
    return int(savesPercentage(onGoal - goals, onGoal));
}

ShotTally tallyShots(const std::vector<ShotRecord>& shots, bool byUser)
{
    ShotTally tally;
    for (const ShotRecord& shot : shots) {
        if (shot.byUser != byUser) {
            continue;
        }
        ++tally.shots;
        tally.onGoal += shot.result != ShotResult::kWide;
        tally.goals += shot.result == ShotResult::kGoal;
    }
    return tally;
}
