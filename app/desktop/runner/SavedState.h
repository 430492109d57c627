#pragma once

#include <string>
#include <variant>
#include <vector>

namespace stage {
class UserDefault;
}

namespace desktop {

/// One key of the user-default store and the value a saved state gives it.
struct StateEntry {
    std::string key;
    std::variant<int, float, bool, std::string> value;
};

/// Reads a saved state, the text of a --state file or of a scene's built-in state:
///   # a comment line; blank lines are skipped
///   coins = 120                an integer
///   periodTimer = 600.0        a float (a point or an exponent)
///   music = false              a boolean
///   username = "Ice \"Wolf\""  a text in double quotes (\" and \\ inside)
/// Keys are the store's names (letters, digits, "_"); a later line for a key wins. A "#" after
/// the value starts a comment. False with "line N: reason" in `error` for the first malformed
/// line, leaving `entries` empty.
bool parseSavedState(const std::string& text, std::vector<StateEntry>& entries, std::string& error);

/// Sets every entry in `store` and flushes it, so the game reads them as saved values.
void applySavedState(const std::vector<StateEntry>& entries, stage::UserDefault& store);

} // namespace desktop
