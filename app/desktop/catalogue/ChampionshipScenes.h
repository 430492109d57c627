#pragma once

// The championship's screens as the runner opens them (--scene), and the saved states they are
// shown in: one championship of Finland, drawn by the tournament engine and played on from the
// groups (won 3–1) through the quarter-final (4–2) and the semi-final (2–1) to a won final (3–2).

namespace stage {
class Scene;
}

namespace desktop {

stage::Scene* qualificationBeforeScene();
stage::Scene* qualificationAfterScene();
stage::Scene* gridBeforeScene();
stage::Scene* gridAfterScene();

/// The saved state of each moment of that championship, written as a --state file is.
enum class ChampionshipMoment {
    kTeamChoice,         ///< browsing the teams, Finland shown
    kGroupsDrawn,        ///< play pressed with Finland: round 1 begins
    kGroupsPlayed,       ///< the group match won 3–1, the tables simulated
    kBeforeQuarterfinal, ///< the bracket drawn, Finland against Germany
    kBeforeSemifinal,    ///< the quarter-final won 4–2, against the United States
    kBeforeFinal,        ///< the semi-final won 2–1, against Switzerland
    kAfterFinal,         ///< the final won 3–2: gold
};
const char* championshipState(ChampionshipMoment moment);

} // namespace desktop
