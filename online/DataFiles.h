#pragma once

#include <string>

// Whole files in the writable directory, for the leaderboard cache. `name` is a plain file name
// chosen by the game, never outside input.

/// The writable directory followed directly by `name`.
std::string getFilePath(const char* name);
/// Writes `text` to the file (truncating); logs and does nothing else when it cannot.
void saveData(const char* name, const std::string& text);
/// The whole file, or "" when it is missing or unreadable.
std::string readData(const char* name);
/// Deletes the file.
void removeFile(const char* name);
/// Size in bytes of the file at `path`, or -1 when it is missing.
long long fileSize(const char* path);
