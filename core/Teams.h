#pragma once

#include <cstdint>

/// A national team: an index 0–15 into the catalogue below.
using TeamId = int32_t;

/// How many teams the game knows.
constexpr int kTeamCount = 16;

/// True for the ids 0–15.
constexpr bool isValidTeam(int team)
{
    return team >= 0 && team < kTeamCount;
}

/// The three-letter code of each team, in id order ("CAN", "CZE", ...); shown as is in every
/// language. Index only with valid ids.
extern const char kTeamCodes[kTeamCount][4];

/// The team's three-letter code, or "???" for an invalid id (a record read from outside may hold one).
const char* getTeamCode(int team);

/// The localisation key of the team's long name, or null for an invalid id (core/text/LocalizedNames.h
/// gives its text).
const char* getTeamNameKey(int team);

/// Picture file names of the team, or null for an invalid id: the 110 × 110 flag, the 32 × 32
/// flag, the full-figure player of the team choice, the goalie's team-coloured body.
const char* getTeamFlagBigFile(int team);
const char* getTeamFlagSmallFile(int team);
const char* getTeamPlayerFile(int team);
const char* getTeamGoalieBodyFile(int team);
