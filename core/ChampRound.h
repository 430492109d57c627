#pragma once

/// The championship round, as saved in "champRound".
enum ChampRound : int {
    kChampRoundNone = 0,          ///< no championship was ever started
    kChampRoundQualification = 1, ///< the user's one group match; the rest of both groups is simulated
    kChampRoundQuarterfinal = 2,
    kChampRoundSemifinal = 3,
    kChampRoundFinal = 4,         ///< entered by winning the semi-final
    kChampRoundBronze = 5,        ///< entered by losing the semi-final
};
