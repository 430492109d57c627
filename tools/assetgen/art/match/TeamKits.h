#pragma once

#include "tools/assetgen/art/Palette.h"


namespace assetgen::match {

/// The colours each nation plays in, by team id 0–15: one kit per nation, from which the match
/// skater (through the game's tints), the goalie's jersey and the menu figure are all drawn, so
/// that the three pictures of a team cannot drift apart.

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

/// A nation's kit: the skater's tint row and the goalie's arm tint as the game applies them, a
/// trim colour for the crests, and the colour of the goalie's chest above the crest (the jersey's
/// own colour for most; another one tells apart nations whose colours are close).
struct TeamKit {
    SkaterKit skater;
    Rgb goalieArm;
    Rgb trim;
    Rgb yoke;
};

/// The goalie's national jersey as derived from the kit: the skater's jersey colour, its chest
/// stripes, the trim, and the arm tint where the sleeve meets the game-tinted outer arm piece.
struct GoalieKit {
    Rgb main;
    Rgb stripe;
    Rgb trim;
    Rgb armEnd;
    Rgb yoke;
};

/// Teams are numbered 0 … kTeamCount − 1, as everywhere in the game.
constexpr int kTeamCount = 16;

/// Upper-case three-letter code of a team ("CAN" for 0 … "KAZ" for 15).
const char* teamCode(int team);
/// Lower-case code, for the file names that use it ("can" … "kaz").
const char* teamCodeLower(int team);
/// The kit of a team.
const TeamKit& teamKit(int team);
/// The alternate kit a nation wears away from home when its own colours look too close to the
/// home side's: light where its own kit is dark, dark where it is light, so that it stands apart
/// from any kit its own one resembles, to every kind of colour vision.
const TeamKit& alternateKit(int team);
/// The goalie's national jersey colours of a team, derived from its kit (or its alternate).
GoalieKit goalieKit(int team, bool alternate = false);
/// The game's own colours, for the figures that stand for no nation (menus, pause corner).
const TeamKit& brandKit();

} // namespace assetgen::match
