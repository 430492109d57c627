#pragma once

#include "tools/assetgen/art/Palette.h"


namespace assetgen::match {

/// The colours each nation plays in, by team id 0–15. The skater's row is the tint the game
/// multiplies into the skater's layers; the goalie's kit follows the goalie's arm tint (its main
/// colour) with the nation's stripe and trim colours taken from the skater's row.

/// The tint of each tinted skater layer.
struct SkaterKit {
    Rgb helmet;
    Rgb jersey;
    Rgb edge;
    Rgb bands1;
    Rgb bands2;
    Rgb upper;
    Rgb legBands;
    Rgb pants;
    Rgb legs;
};

/// The goalie's national jersey: main colour, the stripes across it and the trim round the
/// edges and the crest.
struct GoalieKit {
    Rgb main;
    Rgb stripe;
    Rgb trim;
};

/// Teams are numbered 0 … kTeamCount − 1, as everywhere in the game.
constexpr int kTeamCount = 16;

/// Upper-case three-letter code of a team ("CAN" for 0 … "KAZ" for 15).
const char* teamCode(int team);
/// Lower-case code, for the file names that use it ("can" … "kaz").
const char* teamCodeLower(int team);
/// The skater's tint row of a team.
const SkaterKit& skaterKit(int team);
/// The goalie's national jersey colours of a team.
const GoalieKit& goalieKit(int team);
/// The game's own colours, for the figures that stand for no nation (menus, pause corner).
const SkaterKit& brandSkaterKit();

} // namespace assetgen::match
