#include "tools/assetgen/art/match/TeamKits.h"

#include "tools/assetgen/art/match/MatchDraw.h"

#include <array>
#include <cassert>
#include <optional>

namespace assetgen::match {

namespace {

// The position is the team id, so a new order here also needs the same order in the lower-case
// codes and both colour tables. Too many entries fail to compile, but a missing one would leave a
// null pointer at the end.
constexpr std::array<const char*, kTeamCount> kCodes = {
    "CAN", "CZE", "FIN", "GER", "NOR", "RUS", "SWE", "USA", "LAT", "DEN", "SVK", "SUI", "BLR", "FRA", "UKR", "KAZ"};
// Written out as separate literals, so teamCodeLower can return a pointer that stays valid for the
// whole run.
constexpr std::array<const char*, kTeamCount> kLowerCodes = {
    "can", "cze", "fin", "ger", "nor", "rus", "swe", "usa", "lat", "den", "svk", "sui", "blr", "fra", "ukr", "kaz"};

// Each channel holds 1.0, not 255, because rgb255 divides by 255.
constexpr Rgb kWhite255 = rgb255(255, 255, 255);

// helmet, jersey, edge, bands 1, bands 2, upper, leg bands, pants, legs: the game's tint rows.
const std::array<SkaterKit, kTeamCount> kSkaterKits = {{
    {rgb255(77, 77, 77), kWhite255, rgb255(165, 0, 0), rgb255(165, 0, 0), rgb255(165, 0, 0), rgb255(165, 0, 0),
        rgb255(165, 0, 0), rgb255(37, 37, 37), kWhite255},
    {rgb255(52, 66, 185), kWhite255, rgb255(0, 0, 179), rgb255(0, 0, 179), rgb255(180, 25, 23), rgb255(0, 0, 179),
        rgb255(180, 25, 23), rgb255(180, 25, 23), kWhite255},
    {rgb255(20, 67, 145), kWhite255, rgb255(20, 67, 145), rgb255(20, 67, 145), rgb255(20, 67, 145),
        rgb255(20, 67, 145), rgb255(20, 67, 145), rgb255(27, 39, 67), kWhite255},
    {rgb255(75, 67, 63), rgb255(30, 28, 27), rgb255(255, 206, 0), rgb255(221, 0, 0), rgb255(255, 206, 0),
        rgb255(221, 0, 0), rgb255(255, 206, 0), rgb255(60, 54, 50), rgb255(30, 28, 27)},
    {kWhite255, rgb255(214, 48, 24), rgb255(34, 72, 135), rgb255(34, 72, 135), kWhite255, rgb255(34, 72, 135),
        kWhite255, rgb255(36, 70, 128), rgb255(214, 48, 24)},
    {rgb255(178, 0, 0), rgb255(175, 24, 5), rgb255(44, 78, 176), rgb255(44, 78, 176), kWhite255,
        rgb255(44, 78, 176), kWhite255, rgb255(128, 19, 22), rgb255(175, 24, 5)},
    {rgb255(26, 54, 117), rgb255(247, 186, 28), rgb255(26, 54, 117), rgb255(26, 54, 117), rgb255(26, 54, 117),
        rgb255(26, 54, 117), rgb255(26, 54, 117), rgb255(26, 54, 117), rgb255(247, 186, 28)},
    {kWhite255, rgb255(19, 33, 74), kWhite255, rgb255(193, 18, 25), kWhite255, rgb255(193, 18, 25), kWhite255,
        rgb255(19, 33, 74), rgb255(19, 33, 74)},
    {rgb255(48, 44, 43), rgb255(125, 24, 37), kWhite255, kWhite255, kWhite255, kWhite255, kWhite255,
        rgb255(30, 28, 27), rgb255(125, 24, 37)},
    {rgb255(179, 38, 31), rgb255(179, 38, 31), kWhite255, kWhite255, kWhite255, kWhite255, kWhite255,
        rgb255(179, 38, 31), rgb255(179, 38, 31)},
    {rgb255(20, 42, 106), kWhite255, rgb255(19, 33, 74), rgb255(214, 48, 24), rgb255(19, 33, 74),
        rgb255(214, 48, 24), rgb255(19, 33, 74), rgb255(19, 33, 74), kWhite255},
    {rgb255(55, 49, 46), kWhite255, rgb255(193, 18, 25), rgb255(193, 18, 25), rgb255(193, 18, 25),
        rgb255(30, 28, 27), rgb255(193, 18, 25), rgb255(30, 28, 27), kWhite255},
    {rgb255(205, 5, 2), rgb255(205, 5, 2), rgb255(0, 91, 47), kWhite255, rgb255(0, 91, 47), kWhite255,
        rgb255(0, 91, 47), rgb255(205, 5, 2), rgb255(205, 5, 2)},
    {kWhite255, rgb255(36, 37, 104), kWhite255, kWhite255, rgb255(174, 10, 11), kWhite255, rgb255(174, 10, 11),
        rgb255(36, 37, 104), rgb255(36, 37, 104)},
    {rgb255(3, 86, 144), rgb255(241, 200, 20), rgb255(3, 86, 144), rgb255(3, 86, 144), rgb255(3, 86, 144),
        rgb255(3, 86, 144), rgb255(3, 86, 144), rgb255(3, 86, 144), rgb255(241, 200, 20)},
    {rgb255(10, 78, 192), rgb255(10, 78, 192), rgb255(199, 162, 15), rgb255(199, 162, 15), rgb255(199, 162, 15),
        rgb255(199, 162, 15), rgb255(199, 162, 15), rgb255(10, 78, 192), rgb255(10, 78, 192)},
}};

// The goalie's arm tints (the game's), the trims, and the chests that set apart the nations
// whose colours are close (the white kits of the Czech Republic, Slovakia and Switzerland beside
// Canada's and Finland's; Norway and Denmark beside Russia; Sweden and Ukraine; the United States
// and France). No chest colour: the jersey's own.
struct KitExtras {
    Rgb goalieArm;
    Rgb trim;
    std::optional<Rgb> yoke;
};

// Rows pair with kSkaterKits by position alone. A swapped row still compiles and gives one nation
// the goalie colours of another.
const std::array<KitExtras, kTeamCount> kKitExtras = {{
    {kWhite255, rgb255(37, 37, 37), {}},                                 // CAN
    {kWhite255, rgb255(0, 0, 179), rgb255(0, 0, 179)},                   // CZE
    {rgb255(17, 77, 133), rgb255(20, 67, 145), {}},                      // FIN
    {rgb255(10, 10, 10), rgb255(221, 0, 0), {}},                         // GER
    {kWhite255, rgb255(34, 72, 135), rgb255(34, 72, 135)},               // NOR
    {rgb255(194, 22, 22), rgb255(44, 78, 176), {}},                      // RUS
    {rgb255(219, 157, 0), rgb255(26, 54, 117), {}},                      // SWE
    {rgb255(16, 17, 80), rgb255(193, 18, 25), {}},                       // USA
    {rgb255(248, 248, 248), kWhite255, {}},                              // LAT
    {rgb255(204, 22, 24), kWhite255, kWhite255},                         // DEN
    {kWhite255, rgb255(214, 48, 24), rgb255(19, 33, 74)},                // SVK
    {rgb255(182, 14, 14), rgb255(193, 18, 25), rgb255(193, 18, 25)},     // SUI
    {rgb255(170, 41, 45), kWhite255, {}},                                // BLR
    {rgb255(7, 7, 132), kWhite255, kWhite255},                           // FRA
    {rgb255(241, 200, 20), rgb255(3, 86, 144), rgb255(3, 86, 144)},      // UKR
    {kWhite255, rgb255(199, 162, 15), {}},                               // KAZ
}};

// Built once during static initialisation, from the two tables above. It must stay below them,
// since objects in one source file are initialised in the order they are defined.
const std::array<TeamKit, kTeamCount> kTeamKits = [] {
    std::array<TeamKit, kTeamCount> kits;
    for (int team = 0; team < kTeamCount; ++team) {
        const KitExtras& extras = kKitExtras[team];
        const SkaterKit& skater = kSkaterKits[team];
        // An empty yoke is resolved here, so readers of TeamKit need no special case. Team 0 has
        // none and gets its white jersey colour; team 1 keeps its own (0, 0, 179).
        kits[team] = {skater, extras.goalieArm, extras.trim, extras.yoke.value_or(skater.jersey)};
    }
    return kits;
}();

// The alternates: the dark nations in white with their own colours as trims, the white and yellow
// ones in their darker colour. Skater rows as above (helmet, jersey, edge, bands 1, bands 2,
// upper, leg bands, pants, legs), then the goalie's arm tint, the trim and the chest.
const std::array<TeamKit, kTeamCount> kAlternateKits = {{
    // CAN: red.
    {{rgb255(77, 77, 77), rgb255(165, 0, 0), kWhite255, kWhite255, kWhite255, kWhite255, kWhite255,
         rgb255(37, 37, 37), rgb255(165, 0, 0)},
        rgb255(165, 0, 0), kWhite255, rgb255(165, 0, 0)},
    // CZE: blue.
    {{rgb255(52, 66, 185), rgb255(26, 42, 150), kWhite255, kWhite255, rgb255(180, 25, 23), kWhite255,
         rgb255(180, 25, 23), rgb255(180, 25, 23), rgb255(26, 42, 150)},
        rgb255(26, 42, 150), rgb255(180, 25, 23), rgb255(26, 42, 150)},
    // FIN: blue.
    {{rgb255(20, 67, 145), rgb255(20, 67, 145), kWhite255, kWhite255, kWhite255, kWhite255, kWhite255,
         rgb255(27, 39, 67), rgb255(20, 67, 145)},
        rgb255(17, 77, 133), kWhite255, rgb255(20, 67, 145)},
    // GER: white with black, red and gold.
    {{rgb255(75, 67, 63), kWhite255, rgb255(30, 28, 27), rgb255(221, 0, 0), rgb255(255, 206, 0),
         rgb255(30, 28, 27), rgb255(221, 0, 0), rgb255(60, 54, 50), kWhite255},
        kWhite255, rgb255(30, 28, 27), kWhite255},
    // NOR: white with red and blue.
    {{kWhite255, kWhite255, rgb255(34, 72, 135), rgb255(214, 48, 24), rgb255(34, 72, 135),
         rgb255(214, 48, 24), rgb255(34, 72, 135), rgb255(36, 70, 128), kWhite255},
        kWhite255, rgb255(214, 48, 24), kWhite255},
    // RUS: white with blue and red.
    {{rgb255(178, 0, 0), kWhite255, rgb255(44, 78, 176), rgb255(175, 24, 5), rgb255(44, 78, 176),
         rgb255(175, 24, 5), rgb255(44, 78, 176), rgb255(128, 19, 22), kWhite255},
        kWhite255, rgb255(175, 24, 5), kWhite255},
    // SWE: blue with yellow.
    {{rgb255(26, 54, 117), rgb255(26, 54, 117), rgb255(247, 186, 28), rgb255(247, 186, 28), rgb255(247, 186, 28),
         rgb255(247, 186, 28), rgb255(247, 186, 28), rgb255(26, 54, 117), rgb255(26, 54, 117)},
        rgb255(26, 54, 117), rgb255(247, 186, 28), rgb255(26, 54, 117)},
    // USA: white with navy and red.
    {{kWhite255, kWhite255, rgb255(19, 33, 74), rgb255(193, 18, 25), rgb255(19, 33, 74), rgb255(193, 18, 25),
         rgb255(19, 33, 74), rgb255(19, 33, 74), kWhite255},
        kWhite255, rgb255(193, 18, 25), kWhite255},
    // LAT: white with maroon.
    {{rgb255(48, 44, 43), kWhite255, rgb255(125, 24, 37), rgb255(125, 24, 37), rgb255(125, 24, 37),
         rgb255(125, 24, 37), rgb255(125, 24, 37), rgb255(30, 28, 27), kWhite255},
        kWhite255, rgb255(125, 24, 37), kWhite255},
    // DEN: white with red.
    {{rgb255(179, 38, 31), kWhite255, rgb255(179, 38, 31), rgb255(179, 38, 31), rgb255(179, 38, 31),
         rgb255(179, 38, 31), rgb255(179, 38, 31), rgb255(179, 38, 31), kWhite255},
        kWhite255, rgb255(179, 38, 31), kWhite255},
    // SVK: blue with red.
    {{rgb255(20, 42, 106), rgb255(20, 42, 106), kWhite255, rgb255(214, 48, 24), kWhite255, rgb255(214, 48, 24),
         kWhite255, rgb255(19, 33, 74), rgb255(20, 42, 106)},
        rgb255(20, 42, 106), rgb255(214, 48, 24), rgb255(20, 42, 106)},
    // SUI: red.
    {{rgb255(55, 49, 46), rgb255(193, 18, 25), kWhite255, kWhite255, kWhite255, kWhite255, kWhite255,
         rgb255(30, 28, 27), rgb255(193, 18, 25)},
        rgb255(182, 14, 14), kWhite255, rgb255(193, 18, 25)},
    // BLR: white with red and green.
    {{rgb255(205, 5, 2), kWhite255, rgb255(0, 91, 47), rgb255(205, 5, 2), rgb255(0, 91, 47), rgb255(205, 5, 2),
         rgb255(0, 91, 47), rgb255(205, 5, 2), kWhite255},
        kWhite255, rgb255(205, 5, 2), kWhite255},
    // FRA: white with navy and red.
    {{kWhite255, kWhite255, rgb255(36, 37, 104), rgb255(174, 10, 11), rgb255(36, 37, 104), rgb255(174, 10, 11),
         rgb255(36, 37, 104), rgb255(36, 37, 104), kWhite255},
        kWhite255, rgb255(174, 10, 11), kWhite255},
    // UKR: blue with yellow.
    {{rgb255(3, 86, 144), rgb255(3, 86, 144), rgb255(241, 200, 20), rgb255(241, 200, 20), rgb255(241, 200, 20),
         rgb255(241, 200, 20), rgb255(241, 200, 20), rgb255(3, 86, 144), rgb255(3, 86, 144)},
        rgb255(3, 86, 144), rgb255(241, 200, 20), rgb255(3, 86, 144)},
    // KAZ: white with blue and gold.
    {{rgb255(10, 78, 192), kWhite255, rgb255(10, 78, 192), rgb255(199, 162, 15), rgb255(10, 78, 192),
         rgb255(199, 162, 15), rgb255(10, 78, 192), rgb255(10, 78, 192), kWhite255},
        kWhite255, rgb255(10, 78, 192), kWhite255},
}};

// Filled by position: the nine skater tints in the order of SkaterKit, then goalie arm, trim and
// yoke. The yoke repeats the jersey colour, as it does for a nation without a chest colour.
const TeamKit kBrandKit = {{palette::kBlue, palette::kBlueLight, palette::kWhite, palette::kRed, palette::kWhite,
                               palette::kRed, palette::kWhite, palette::kBlueDark, palette::kBlueLight},
    palette::kBlueLight, palette::kRed, palette::kBlueLight};

bool sameColor(const Rgb& a, const Rgb& b)
{
    // Exact comparison is enough because equal 0–255 inputs go through the same division and give
    // equal results. There is no tolerance: colours one step apart count as different.
    return a.r == b.r && a.g == b.g && a.b == b.b;
}

int checkedTeam(int team)
{
    // The assert disappears when NDEBUG is defined, and the id then goes straight to the array
    // index, so callers must keep to 0–15 themselves.
    assert(team >= 0 && team < kTeamCount && "team ids run from 0 to 15");
    return team;
}

} // namespace

const char* teamCode(int team)
{
    return kCodes[checkedTeam(team)];
}

const char* teamCodeLower(int team)
{
    return kLowerCodes[checkedTeam(team)];
}

const TeamKit& teamKit(int team)
{
    // The reference points into the static table, so it stays valid after the call and nobody has
    // to free it.
    return kTeamKits[checkedTeam(team)];
}

const TeamKit& alternateKit(int team)
{
    return kAlternateKits[checkedTeam(team)];
}

GoalieKit goalieKit(int team, bool alternate)
{
    const TeamKit& kit = alternate ? alternateKit(team) : teamKit(team);
    const SkaterKit& skater = kit.skater;
    // The skater's chest stripes; where they are the jersey's own colour, its edge instead.
    const Rgb& stripe = sameColor(skater.bands2, skater.jersey) ? skater.edge : skater.bands2;
    return {skater.jersey, stripe, kit.trim, kit.goalieArm, kit.yoke};
}

const TeamKit& brandKit()
{
    return kBrandKit;
}

} // namespace assetgen::match
