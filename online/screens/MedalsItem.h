#pragma once

#include "online/screens/LeaderboardRow.h"

/// A row of the daily medal table: rank, flag, name and the gold, silver and bronze counts
/// under the three cups.
class MedalsItem : public LeaderboardRow {
public:
    /// Null when the row's pictures or font are missing.
    static MedalsItem* create(const std::string& name, const std::string& country, int gold, int silver, int bronze,
                              int rank);
    bool init(const std::string& name, const std::string& country, int gold, int silver, int bronze, int rank);

protected:
    MedalsItem() = default;
};
