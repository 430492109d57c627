#pragma once

#include "server/src/Database.h"
#include "server/src/Settings.h"

#include <cstdint>
#include <string>

namespace leaderboard {

/// Runs an operator command (ban, reset-name) on the player that `publicId` names on the
/// tables of the day of `nowMs` or of the day before. Prints what it did to `out`; false when
/// no such player is found or the database cannot be reached.
bool runOperatorCommand(SettingsAction action, const std::string& publicId, Database& database,
                        const std::string& hmacKey, int64_t nowMs, std::string& out);

} // namespace leaderboard
