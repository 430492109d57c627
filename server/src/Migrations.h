#pragma once

#include <cstddef>

namespace leaderboard {

/// One step of the schema, from server/sql/NNN_name.sql (compiled in by the build).
struct Migration {
    int version;
    const char* name;
    const char* sql;
};

/// The steps in ascending version.
extern const Migration kMigrations[];
extern const std::size_t kMigrationCount;

} // namespace leaderboard
