#pragma once

#include "online/screens/LeaderboardRow.h"

/// A row of the daily score table: rank, flag, name and the score in the score column.
class ScoresItem : public LeaderboardRow {
public:
    /// Null when the row's pictures or font are missing.
    static ScoresItem* create(const std::string& name, const std::string& country, int score, int rank);
    bool init(const std::string& name, const std::string& country, int score, int rank);

protected:
    ScoresItem() = default;
};
