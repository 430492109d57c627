#pragma once

#include <string>

namespace desktop {

/// Watches the saved record while championships are played and says at once when it breaks the
/// game's rules: coins or equipment uses below zero; totals (score, medals, shut-outs) that
/// change anywhere but in the one processing of a match result, or by anything but that result's
/// worth; a match processed twice; a bracket whose pairs do not come from the right slots (the
/// group tables' places, the winners and losers of the round before), that holds a team twice in
/// a round, or whose user's results are not those played. It prints a line for the record it
/// starts from, each processed match and each championship's outcome.
class ChampionshipReferee {
public:
    /// Looks at the record after a frame; false (with the reason in failure()) once it broke a rule.
    bool observe();
    const std::string& failure() const { return mFailure; }
    /// Championships played to their end (the medals or an elimination) so far.
    int finished() const { return mFinished; }

private:
    struct Totals {
        int score = 0;
        int gold = 0;
        int silver = 0;
        int bronze = 0;
        int shutouts = 0;
        bool operator==(const Totals& other) const = default;
    };
    static Totals totalsNow();
    bool fail(const std::string& reason);
    bool checkProcessing(const Totals& before);
    bool checkBracket();
    void printOutcome();

    bool mStarted = false;
    Totals mTotals;
    int mMatchRound = 0;
    int mChampRound = 0;
    bool mOver = true;
    int mChampionship = 0;
    int mMatchInChampionship = 0;
    int mFinished = 0;
    /// The user's results in this run by round (goals for, against; -1: not seen played).
    int mPlayed[6][2] = {};
    std::string mFailure;
};

} // namespace desktop
