#pragma once

#include <cstdint>
#include <string>

namespace leaderboard {

/// Random bytes from the kernel (getrandom); false when it cannot give them.
bool randomBytes(void* out, std::size_t size);
/// A fresh secret player id: 128 random bits as 32 lower-case hex digits; empty on failure.
std::string newSecretId();
/// True for text shaped like a secret id (32 lower-case hex digits).
bool isSecretIdShape(const std::string& text);
/// SHA-256 of `text`, as 64 lower-case hex digits.
std::string sha256Hex(const std::string& text);
/// HMAC-SHA-256 of `message` under `key`, cut to 32 hex digits so it looks like any other id.
std::string hmacId(const std::string& key, const std::string& message);

/// The UTC day of a time in milliseconds since the epoch (days since 1970-01-01).
int dayOf(int64_t ms);

/// The id other players see for `playerId` on `day`: the keyed hash of both, so the same all
/// day for every reader, and unrelated from one day to the next.
std::string publicPlayerId(const std::string& key, int day, int64_t playerId);

/// Reads the key file, or makes one of 32 random bytes (mode 0600) when it does not exist.
/// False with the reason in `error` when it cannot be read, made, or is too short.
bool loadOrCreateKey(const std::string& path, std::string& key, std::string& error);

} // namespace leaderboard
