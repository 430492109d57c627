/*
 * Opens the qualification dialog and the play-off grid in their before and after forms, and
 * supplies the saved states of one championship. The states are a chain of texts, each the
 * previous one with lines appended, and a reader must let the last line for a key win. A change to
 * an early text therefore reaches every later moment unless a later line replaces it.
 */
#include "app/desktop/catalogue/ChampionshipScenes.h"

#include "championship/PreMatchGrid.h"
#include "championship/QualificationDialog.h"

#include <string>

namespace desktop {

stage::Scene* qualificationBeforeScene()
{
    return QualificationDialog::scene(false);
}

stage::Scene* qualificationAfterScene()
{
    return QualificationDialog::scene(true);
}

stage::Scene* gridBeforeScene()
{
    return PreMatchGrid::scene(false);
}

stage::Scene* gridAfterScene()
{
    return PreMatchGrid::scene(true);
}

// The strings are built once, on the first call, and stay unchanged, so the returned pointer
// remains valid and belongs to this function.
const char* championshipState(ChampionshipMoment moment)
{
    // Each moment is the one before it with what changed since; a later line for a key wins.
    static const std::string choice = "lang = 1\ncoins = 120\nchampionshipTeam1 = 2\n";
    // team1 joins championshipTeam1 here: the team is now chosen, not just shown.
    static const std::string drawn = choice + "team1 = 2\nchampRound = 1\nchampOver = true\n";
    // Slots 0–7 and 8–15 are two groups, each ordered by score, 15 down to 8 and 21 down to 3. The
    // quarter-final pairs below depend on this order: first meets fourth of the other group (0
    // against 11, 14 against 7) and second meets third (2 against 3, 9 against 6).
    static const std::string played =
        drawn +
        "champOver = false\nmatchRound = 1\nsceneID = 512\nteam2 = 15\nteam1Goals = 3\nteam2Goals = 1\n"
        "periodNum = 3\nperiodTimer = 0.0\nuserTotalScoreBeginner = 20\n"
        "roundRobinTeam0 = 0\n" "roundRobinTeam1 = 2\n" "roundRobinTeam2 = 9\n" "roundRobinTeam3 = 7\n"
        "roundRobinTeam4 = 5\n" "roundRobinTeam5 = 12\n" "roundRobinTeam6 = 4\n" "roundRobinTeam7 = 15\n"
        "roundRobinTeam8 = 14\n" "roundRobinTeam9 = 6\n" "roundRobinTeam10 = 3\n" "roundRobinTeam11 = 11\n"
        "roundRobinTeam12 = 1\n" "roundRobinTeam13 = 8\n" "roundRobinTeam14 = 13\n" "roundRobinTeam15 = 10\n"
        "roundRobinTeam0Score = 15\n" "roundRobinTeam1Score = 12\n" "roundRobinTeam2Score = 11\n"
        "roundRobinTeam3Score = 10\n" "roundRobinTeam4Score = 10\n" "roundRobinTeam5Score = 9\n"
        "roundRobinTeam6Score = 9\n" "roundRobinTeam7Score = 8\n" "roundRobinTeam8Score = 21\n"
        "roundRobinTeam9Score = 12\n" "roundRobinTeam10Score = 12\n" "roundRobinTeam11Score = 12\n"
        "roundRobinTeam12Score = 9\n" "roundRobinTeam13Score = 9\n" "roundRobinTeam14Score = 6\n"
        "roundRobinTeam15Score = 3\n";
    // Every play-off result is drawn with the bracket; the user's own ones are entered as played.
    static const std::string quarter =
        played +
        "champRound = 2\nsceneID = 1024\nteam2 = 3\n"
        "quarterTeam0 = 2\n" "quarterTeam1 = 3\n" "quarterTeam2 = 14\n" "quarterTeam3 = 7\n"
        "quarterTeam4 = 0\n" "quarterTeam5 = 11\n" "quarterTeam6 = 9\n" "quarterTeam7 = 6\n"
        "quarterTeam0Score = 2\n" "quarterTeam1Score = 1\n" "quarterTeam2Score = 2\n" "quarterTeam3Score = 4\n"
        "quarterTeam4Score = 5\n" "quarterTeam5Score = 6\n" "quarterTeam6Score = 6\n" "quarterTeam7Score = 3\n"
        "semiTeam0Score = 5\n" "semiTeam1Score = 4\n" "semiTeam2Score = 6\n" "semiTeam3Score = 5\n"
        "finalTeam0Score = 3\n" "finalTeam1Score = 6\n" "bronzeTeam0Score = 2\n" "bronzeTeam1Score = 5\n";
    // The user's drawn 2–1 is replaced by the played 4–2. The semi-final teams must be the winners
    // under the scores above: 2, then 7 (4–2), 11 (6–5) and 9 (6–3).
    static const std::string semi =
        quarter +
        "champRound = 3\nmatchRound = 2\nteam2 = 7\nteam1Goals = 4\nteam2Goals = 2\nuserTotalScoreBeginner = 40\n"
        "quarterTeam0Score = 4\n" "quarterTeam1Score = 2\n"
        "semiTeam0 = 2\n" "semiTeam1 = 7\n" "semiTeam2 = 11\n" "semiTeam3 = 9\n";
    // The semi-final winners, 2 and 11, fill the final, and the losers, 7 and 9, the bronze match.
    static const std::string finalGame =
        semi +
        "champRound = 4\nmatchRound = 3\nteam2 = 11\nteam1Goals = 2\nteam2Goals = 1\nuserTotalScoreBeginner = 50\n"
        "semiTeam0Score = 2\n" "semiTeam1Score = 1\n"
        "finalTeam0 = 2\n" "finalTeam1 = 11\n" "bronzeTeam0 = 7\n" "bronzeTeam1 = 9\n";
    // Only finalTeam1Score needs replacing: finalTeam0Score was already drawn as 3, which makes
    // the final 3–2.
    static const std::string afterFinal =
        finalGame + "matchRound = 4\nchampOver = true\nteam1Goals = 3\nteam2Goals = 2\nfinalTeam1Score = 2\n"
                "userTotalScoreBeginner = 60\ngold = 1\n";

    switch (moment) {
    case ChampionshipMoment::kTeamChoice:
        return choice.c_str();
    case ChampionshipMoment::kGroupsDrawn:
        return drawn.c_str();
    case ChampionshipMoment::kGroupsPlayed:
        return played.c_str();
    case ChampionshipMoment::kBeforeQuarterfinal:
        return quarter.c_str();
    case ChampionshipMoment::kBeforeSemifinal:
        return semi.c_str();
    case ChampionshipMoment::kBeforeFinal:
        return finalGame.c_str();
    case ChampionshipMoment::kAfterFinal:
        return afterFinal.c_str();
    }
    // Reached only by a value outside the enumerators. The switch has no default, so compilers can
    // warn when a new moment is not handled.
    return choice.c_str();
}

} // namespace desktop
