#pragma once

#include <string>

/// The day's challenge as the service gives it: the same match for every player of the day.
struct ChallengeData {
    /// The UTC day number; -1 while none is known.
    int day = -1;
    int team = 0;
    int opponent = 0;
    /// The period length code ("duration": 0, 1 or 2).
    int duration = 0;
    /// Seeds the match's random draws, so that passes and shots are everybody's.
    unsigned seed = 0;
};

/// Where the player's counted challenge stands among the day's, as the service answers a post.
struct ChallengeStandingData {
    /// False when the day's result was posted before: this attempt did not count.
    bool counted = false;
    /// The player's counted result.
    int goals = 0;
    int against = 0;
    /// Results of the day, and the share of the others the player did better than (per cent).
    int players = 0;
    int better = 0;
    std::string bestName;
    std::string bestCountry;
    int bestGoals = 0;
    int bestAgainst = 0;
};
