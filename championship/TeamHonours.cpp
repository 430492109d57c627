#include "championship/TeamHonours.h"

#include "core/Teams.h"

namespace {

// In team-id order: CAN, CZE, FIN, GER, NOR, RUS, SWE, USA, LAT, DEN, SVK, SUI, BLR, FRA, UKR, KAZ.
const TeamHonours kHonours[kTeamCount] = {
    {27, 16, 9, 3495}, {12, 13, 22, 3210}, {4, 9, 3, 3355}, {0, 2, 2, 2815},
    {0, 0, 0, 2765},   {27, 10, 10, 3380}, {11, 19, 17, 3275}, {2, 9, 9, 3290},
    {0, 0, 0, 2730},   {0, 0, 0, 2700},    {1, 2, 1, 2870},   {0, 3, 8, 2910},
    {0, 0, 0, 2820},   {0, 0, 0, 2655},    {0, 0, 0, 2105},   {0, 0, 0, 2470},
};
const TeamHonours kNone = {0, 0, 0, 0};

} // namespace

const TeamHonours& getTeamHonours(int team)
{
    return isValidTeam(team) ? kHonours[team] : kNone;
}
