/*
 * Turns ids from the saved record and the running scene into the fixed texts that analytics events
 * carry. The lookups have a default for unknown values, so match can fill its record without
 * checking the state first.
 */
#include "core/AnalyticsFacts.h"

#include "core/ChampRound.h"
#include "core/Preferences.h"
#include "core/SceneId.h"
#include "core/Teams.h"
#include "platform/RunningScene.h"

namespace {

// The team's code, or the catalogue's placeholder for an id the saved state should never hold.
const char* teamCode(int team)
{
    return isValidTeam(team) ? kTeamCodes[team] : "XYZ";
}

} // namespace

const char* AnalyticsFacts::sceneName(int sceneId)
{
    switch (sceneId) {
    case kSceneIdAbout:
        return "About scene";
    case kSceneIdChampionship:
        return "Championship scene";
    case kSceneIdMainMenu:
        return "Main scene";
    case kSceneIdHowToPlay:
        return "Howto scene";
    case kSceneIdOptions:
        return "Options scene";
    case kSceneIdMatch:
        return "Match scene";
    case kSceneIdSplash:
        return "Splash scene";
    case kSceneIdQualification:
        return "Qualification dialog scene";
    case kSceneIdPreMatchGrid:
        return "Prematch grid scene";
    case kSceneIdBeforeMatch:
        return "Before match scene";
    case kSceneIdAfterMatch:
        return "After match scene";
    case kSceneIdAfterPeriod:
        return "After perdiod scene";
    default:
        return "Unknown scene";
    }
}

const char* AnalyticsFacts::runningSceneName()
{
    // Relies on sceneName's default when the running scene's id is not one of those listed.
    return sceneName(runningSceneId());
}

const char* AnalyticsFacts::roundName(int champRound)
{
    switch (champRound) {
    case kChampRoundQuarterfinal:
        return "Quarterfinal";
    case kChampRoundSemifinal:
        return "Semifinal";
    case kChampRoundFinal:
        return "Final";
    case kChampRoundBronze:
        return "Bronze";
    // Rounds 0 and 1 both end here, so a championship never started is reported like the group
    // match.
    default:
        return "Qualification";
    }
}

Analytics::Match AnalyticsFacts::match()
{
    // Takes a snapshot: later changes to the preferences need a new call.
    const Preferences& p = *Preferences::sharedPreferences();
    Analytics::Match match;
    match.round = roundName(p.champRound);
    match.period = p.periodNum;
    // team1 is the user's side throughout, so its goals must go to userScore and those of team2 to
    // vsScore.
    match.userTeam = teamCode(p.team1);
    match.vsTeam = teamCode(p.team2);
    match.userScore = p.team1Goals;
    match.vsScore = p.team2Goals;
    match.coins = p.coins;
    match.stick = p.stick;
    match.pads = p.pads;
    return match;
}
