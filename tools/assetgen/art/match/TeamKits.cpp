#include "tools/assetgen/art/match/TeamKits.h"

#include "tools/assetgen/art/match/MatchDraw.h"

#include <array>
#include <cassert>

namespace assetgen::match {

namespace {

constexpr std::array<const char*, kTeamCount> kCodes = {
    "CAN", "CZE", "FIN", "GER", "NOR", "RUS", "SWE", "USA", "LAT", "DEN", "SVK", "SUI", "BLR", "FRA", "UKR", "KAZ"};
constexpr std::array<const char*, kTeamCount> kLowerCodes = {
    "can", "cze", "fin", "ger", "nor", "rus", "swe", "usa", "lat", "den", "svk", "sui", "blr", "fra", "ukr", "kaz"};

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

// Main colour = the goalie's arm tint of the nation; stripes and trim from its skater colours.
const std::array<GoalieKit, kTeamCount> kGoalieKits = {{
    {kWhite255, rgb255(200, 16, 30), rgb255(165, 0, 0)},          // CAN
    {kWhite255, rgb255(200, 30, 36), rgb255(20, 50, 160)},        // CZE
    {rgb255(17, 77, 133), kWhite255, kWhite255},                  // FIN
    {rgb255(10, 10, 10), rgb255(221, 0, 0), rgb255(255, 206, 0)}, // GER
    {kWhite255, rgb255(214, 48, 24), rgb255(34, 72, 135)},        // NOR
    {rgb255(194, 22, 22), kWhite255, rgb255(44, 78, 176)},        // RUS
    {rgb255(219, 157, 0), rgb255(26, 54, 117), rgb255(26, 54, 117)}, // SWE
    {rgb255(16, 17, 80), rgb255(193, 18, 25), kWhite255},         // USA
    {rgb255(248, 248, 248), rgb255(125, 24, 37), rgb255(125, 24, 37)}, // LAT
    {rgb255(204, 22, 24), kWhite255, kWhite255},                  // DEN
    {kWhite255, rgb255(19, 33, 74), rgb255(214, 48, 24)},         // SVK
    {rgb255(182, 14, 14), kWhite255, kWhite255},                  // SUI
    {rgb255(170, 41, 45), rgb255(0, 91, 47), kWhite255},          // BLR
    {rgb255(7, 7, 132), kWhite255, rgb255(174, 10, 11)},          // FRA
    {rgb255(241, 200, 20), rgb255(3, 86, 144), rgb255(3, 86, 144)}, // UKR
    {kWhite255, rgb255(10, 78, 192), rgb255(199, 162, 15)},       // KAZ
}};

const SkaterKit kBrandSkaterKit = {palette::kBlue, palette::kBlueLight, palette::kWhite, palette::kRed,
    palette::kWhite, palette::kRed, palette::kWhite, palette::kBlueDark, palette::kBlueLight};

int checkedTeam(int team)
{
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

const SkaterKit& skaterKit(int team)
{
    return kSkaterKits[checkedTeam(team)];
}

const GoalieKit& goalieKit(int team)
{
    return kGoalieKits[checkedTeam(team)];
}

const SkaterKit& brandSkaterKit()
{
    return kBrandSkaterKit;
}

} // namespace assetgen::match
