#pragma once

namespace stage {
class Scene;
}

namespace desktop {

/// The match scene as the catalogue opens it: in play, and with the pause menu open (as after a
/// return from the background).
stage::Scene* matchScene();
stage::Scene* matchPauseScene();

/// The match at one of its moments, staged once play runs (about two seconds in): the puck put
/// where such a shot ends and the judgement the world would give it, so that a screenshot a few
/// frames later shows the moment. The shot in attack and in defence are real ones: the skater
/// swings at the first pass, the opponent shoots at its first set-up.
enum class MatchMoment { kGoal, kSave, kFrame, kWide, kShotInAttack, kShotInDefence };
stage::Scene* matchMomentScene(MatchMoment moment);

} // namespace desktop
