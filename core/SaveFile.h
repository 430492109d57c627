#pragma once

#include <string>

/// The whole saved record as one file that moves between machines: a JSON object with the format's
/// name, its version, every stored key with its value, and a checksum over the values, so a file
/// damaged on the way is told from a sound one. Main thread only.
namespace savefile {

/// The version this game writes; a file of a newer one is refused. Values added to the record
/// since a file was written are taken from the rest (the unlocked achievements from the totals)
/// or else are a fresh install's, so the version changes only when a value changes its meaning.
constexpr int kVersion = 1;

/// The record in memory (the game's, or the saved one once Preferences::read() has run), as the
/// file's text; "" (with a log line) when the settings store is unavailable. Writes that record to
/// the store first, so the file holds what is saved, whole.
std::string exportRecord();

/// Checks a file's text without changing anything: true when it can be imported; else `why`
/// says what is wrong (not a save of this game, damaged, made by a newer version, a value the
/// game cannot produce or does not know). A value the file lacks (it was written before the
/// value existed) is imported as a fresh install's.
bool check(const std::string& text, std::string& why);

/// Replaces the saved record by the file's, in one write, and reads it into memory; nothing
/// changes and `why` says why when check() refuses the file or the store cannot be written.
bool importRecord(const std::string& text, std::string& why);

/// Whether this machine already holds progress an import would replace (anything beyond a fresh
/// install's record), with a short account of it in `summary` ("85 coins, 1 gold medal, ...").
bool hasProgress(std::string& summary);

} // namespace savefile
