/*
 * Holds the fixed catalogue of national teams in two constant tables, one of short codes and one
 * of text keys and picture names, both indexed by team id. The getters check the id before they
 * touch a table, so a bad id gives a fallback and not a read past the end. The code getter reads
 * its table directly, while the others ask teamFiles() for the row and pick one field. The
 * returned strings last as long as the program.
 */
#include "core/Teams.h"

// The position is the team id, and kTeams below must keep the same order: id 2 is "FIN" here and
// the Finnish row there. Four chars hold three letters and the closing zero.
const char kTeamCodes[kTeamCount][4] = {
    "CAN",
    "CZE",
    "FIN",
    "GER",
    "NOR",
    "RUS",
    "SWE",
    "USA",
    "LAT",
    "DEN",
    "SVK",
    "SUI",
    "BLR",
    "FRA",
    "UKR",
    "KAZ",
};

namespace {

struct TeamFiles {
    const char* nameKey;
    const char* flagBig;
    const char* flagSmall;
    const char* player;
    const char* goalieBody;
};

const TeamFiles kTeams[kTeamCount] = {
    {"LOC_CANADA", "team_can_110x110.png", "team_can_32x32.png", "pcan.png", "CAN_body.png"},
    {"LOC_CZECH_REPUBLIC", "team_cze_110x110.png", "team_cze_32x32.png", "pcze.png", "CZE_body.png"},
    {"LOC_FINLAND", "team_fin_110x110.png", "team_fin_32x32.png", "pfin.png", "FIN_body.png"},
    {"LOC_GERMANY", "team_ger_110x110.png", "team_ger_32x32.png", "pger.png", "GER_body.png"},
    {"LOC_NORWAY", "team_nor_110x110.png", "team_nor_32x32.png", "pnor.png", "NOR_body.png"},
    {"LOC_RUSSIA", "team_rus_110x110.png", "team_rus_32x32.png", "prus.png", "RUS_body.png"},
    {"LOC_SWEDEN", "team_swe_110x110.png", "team_swe_32x32.png", "pswe.png", "SWE_body.png"},
    {"LOC_UNITED_STATES", "team_usa_110x110.png", "team_usa_32x32.png", "pusa.png", "USA_body.png"},
    {"LOC_LATVIA", "team_lat_110x110.png", "team_lat_32x32.png", "plat.png", "LAT_body.png"},
    {"LOC_DENMARK", "team_den_110x110.png", "team_den_32x32.png", "pden.png", "DEN_body.png"},
    {"LOC_SLOVAKIA", "team_svk_110x110.png", "team_svk_32x32.png", "psvk.png", "SVK_body.png"},
    {"LOC_SWITZERLAND", "team_sui_110x110.png", "team_sui_32x32.png", "psui.png", "SUI_body.png"},
    {"LOC_BELARUS", "team_blr_110x110.png", "team_blr_32x32.png", "pblr.png", "BLR_body.png"},
    {"LOC_FRANCE", "team_fra_110x110.png", "team_fra_32x32.png", "pfra.png", "FRA_body.png"},
    {"LOC_UKRAINE", "team_ukr_110x110.png", "team_ukr_32x32.png", "pukr.png", "UKR_body.png"},
    {"LOC_KAZAKHSTAN", "team_kaz_110x110.png", "team_kaz_32x32.png", "pkaz.png", "KAZ_body.png"},
};

// Gives null for ids such as -1 or 16, so callers must test the row before they read a field.
const TeamFiles* teamFiles(int team)
{
    return isValidTeam(team) ? &kTeams[team] : nullptr;
}

} // namespace

const char* getTeamCode(int team)
{
    // Unlike the getters below, this one has a printable fallback, so its answer is never null.
    return isValidTeam(team) ? kTeamCodes[team] : "???";
}

const char* getTeamNameKey(int team)
{
    const TeamFiles* files = teamFiles(team);
    return files ? files->nameKey : nullptr;
}

const char* getTeamFlagBigFile(int team)
{
    const TeamFiles* files = teamFiles(team);
    return files ? files->flagBig : nullptr;
}

const char* getTeamFlagSmallFile(int team)
{
    const TeamFiles* files = teamFiles(team);
    return files ? files->flagSmall : nullptr;
}

const char* getTeamPlayerFile(int team)
{
    const TeamFiles* files = teamFiles(team);
    return files ? files->player : nullptr;
}

const char* getTeamGoalieBodyFile(int team)
{
    const TeamFiles* files = teamFiles(team);
    return files ? files->goalieBody : nullptr;
}
