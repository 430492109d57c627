#pragma once

#include <string>

/// The player's user id is all the leaderboard server asks for to post a result in the player's
/// name, so it works as a password: log lines show only how long it is. Texts that carry user ids
/// (the server's answers, the posted body) are logged by their size alone.

/// "" for an empty or null id, else "<hidden, N chars>".
std::string redactedUserId(const char* userid);
/// "<N bytes>".
std::string redactedText(const std::string& text);
