/*
 * Supplies each team's colours and decides when the away side has to change. The own kits are
 * built once from the table below. The alternates start as a copy of them and are overwritten team
 * by team from a property list, which is read on first demand and tried again on later demands
 * until it has content. A team without a complete alternate therefore still gets a full kit, and
 * teamKit() has a kit to return for any number.
 */
#include "core/TeamKits.h"

#include "core/ColourVision.h"
#include "core/Teams.h"
#include "stage/base/Log.h"
#include "stage/io/PropertyList.h"

#include <cstdlib>
#include <string>

namespace {

const char* const kTag = "TeamKits";
const char* const kAlternatesFile = "kits.plist";

// Each cast keeps the low eight bits, so 0xA50000 becomes red 165, green 0, blue 0.
constexpr stage::Color3B rgb(uint32_t value)
{
    return {uint8_t(value >> 16), uint8_t(value >> 8), uint8_t(value)};
}

/// The teams' own kits: the skater's tints (helmet, jersey, edge, bands 1, bands 2, upper, leg
/// bands, pants, legs) and the goalie's arm tint.
constexpr uint32_t kOwnKits[kTeamCount][kKitLayerCount + 1] = {
    /* CAN */ {0x4D4D4D, 0xFFFFFF, 0xA50000, 0xA50000, 0xA50000, 0xA50000, 0xA50000, 0x252525, 0xFFFFFF, 0xFFFFFF},
    /* CZE */ {0x3442B9, 0xFFFFFF, 0x0000B3, 0x0000B3, 0xB41917, 0x0000B3, 0xB41917, 0xB41917, 0xFFFFFF, 0xFFFFFF},
    /* FIN */ {0x144391, 0xFFFFFF, 0x144391, 0x144391, 0x144391, 0x144391, 0x144391, 0x1B2743, 0xFFFFFF, 0x114D85},
    /* GER */ {0x4B433F, 0x1E1C1B, 0xFFCE00, 0xDD0000, 0xFFCE00, 0xDD0000, 0xFFCE00, 0x3C3632, 0x1E1C1B, 0x0A0A0A},
    /* NOR */ {0xFFFFFF, 0xD63018, 0x224887, 0x224887, 0xFFFFFF, 0x224887, 0xFFFFFF, 0x244680, 0xD63018, 0xFFFFFF},
    /* RUS */ {0xB20000, 0xAF1805, 0x2C4EB0, 0x2C4EB0, 0xFFFFFF, 0x2C4EB0, 0xFFFFFF, 0x801316, 0xAF1805, 0xC21616},
    /* SWE */ {0x1A3675, 0xF7BA1C, 0x1A3675, 0x1A3675, 0x1A3675, 0x1A3675, 0x1A3675, 0x1A3675, 0xF7BA1C, 0xDB9D00},
    /* USA */ {0xFFFFFF, 0x13214A, 0xFFFFFF, 0xC11219, 0xFFFFFF, 0xC11219, 0xFFFFFF, 0x13214A, 0x13214A, 0x101150},
    /* LAT */ {0x302C2B, 0x7D1825, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0x1E1C1B, 0x7D1825, 0xF8F8F8},
    /* DEN */ {0xB3261F, 0xB3261F, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xB3261F, 0xB3261F, 0xCC1618},
    /* SVK */ {0x142A6A, 0xFFFFFF, 0x13214A, 0xD63018, 0x13214A, 0xD63018, 0x13214A, 0x13214A, 0xFFFFFF, 0xFFFFFF},
    /* SUI */ {0x37312E, 0xFFFFFF, 0xC11219, 0xC11219, 0xC11219, 0x1E1C1B, 0xC11219, 0x1E1C1B, 0xFFFFFF, 0xB60E0E},
    /* BLR */ {0xCD0502, 0xCD0502, 0x005B2F, 0xFFFFFF, 0x005B2F, 0xFFFFFF, 0x005B2F, 0xCD0502, 0xCD0502, 0xAA292D},
    /* FRA */ {0xFFFFFF, 0x242568, 0xFFFFFF, 0xFFFFFF, 0xAE0A0B, 0xFFFFFF, 0xAE0A0B, 0x242568, 0x242568, 0x070784},
    /* UKR */ {0x035690, 0xF1C814, 0x035690, 0x035690, 0x035690, 0x035690, 0x035690, 0x035690, 0xF1C814, 0xF1C814},
    /* KAZ */ {0x0A4EC0, 0x0A4EC0, 0xC7A20F, 0xC7A20F, 0xC7A20F, 0xC7A20F, 0xC7A20F, 0x0A4EC0, 0x0A4EC0, 0xFFFFFF},
};

/// The keys of a kit in the alternates' file, in the order of TeamKit::skater, then the arm.
const char* const kKitKeys[kKitLayerCount + 1] = {
    "helmet", "jersey", "edge", "bands1", "bands2", "upper", "legBands", "pants", "legs", "goalieArm"};

std::array<TeamKit, kTeamCount> ownKits()
{
    std::array<TeamKit, kTeamCount> kits;
    for (int team = 0; team < kTeamCount; ++team) {
        for (int layer = 0; layer < kKitLayerCount; ++layer) {
            kits[team].skater[layer] = rgb(kOwnKits[team][layer]);
        }
        // The last column of a row, after the skater's layers, is the goalie's arm.
        kits[team].goalieArm = rgb(kOwnKits[team][kKitLayerCount]);
    }
    return kits;
}

// Built on the first call and kept until the program ends, so references into it stay valid.
const std::array<TeamKit, kTeamCount>& own()
{
    static const std::array<TeamKit, kTeamCount> kits = ownKits();
    return kits;
}

/// "RRGGBB" as a colour; false for anything else.
bool parseColour(const stage::Value& value, stage::Color3B& colour)
{
    // The type is tested before asString() is used, so a value of another kind in the file is
    // refused and not converted.
    if (value.getType() != stage::Value::Type::kString) {
        return false;
    }
    const std::string& text = value.asString();
    char* end = nullptr;
    const unsigned long number = std::strtoul(text.c_str(), &end, 16);
    // Both tests are needed: "FFF" fails on its length, and "12G456" fails because strtoul() stops
    // at the G. The colour passed in is left untouched on failure.
    if (text.size() != 6 || *end != '\0') {
        return false;
    }
    colour = rgb(uint32_t(number));
    return true;
}

/// The alternates as the asset generator wrote them; a team missing from the file (or a file
/// that cannot be read) keeps its own kit.
struct Alternates {
    // Filled with the own kits from the start, so the fallback is in place before the file is read
    // and for each team it leaves out.
    std::array<TeamKit, kTeamCount> kits = own();
    bool loaded = false;
    bool missingLogged = false;

    void load()
    {
        const stage::ValueMap file = stage::PropertyList::readDictionary(kAlternatesFile);
        if (file.empty()) {
            // Not there (yet): the asset folder may be set only after the first look.
            if (!missingLogged) {
                stage::logInfo(kTag, "%s cannot be read; every team wears its own kit", kAlternatesFile);
                missingLogged = true;
            }
            return;
        }
        // Set before the entries are looked at: a file that has content is read once, even if some
        // of its kits turn out incomplete.
        loaded = true;
        int read = 0;
        for (int team = 0; team < kTeamCount; ++team) {
            auto entry = file.find(kTeamCodes[team]);
            if (entry == file.end() || entry->second.getType() != stage::Value::Type::kMap) {
                continue;
            }
            const stage::ValueMap& kit = entry->second.asValueMap();
            // Colours go into a working copy that replaces the team's kit only when all of them
            // were read, so a half-read entry cannot mix two kits.
            TeamKit alternate = own()[team];
            bool complete = true;
            // Runs one past the skater's layers, because the last key is the goalie's arm. The
            // first missing or malformed colour ends the loop.
            for (int i = 0; i <= kKitLayerCount && complete; ++i) {
                auto colour = kit.find(kKitKeys[i]);
                stage::Color3B& slot = i < kKitLayerCount ? alternate.skater[i] : alternate.goalieArm;
                complete = colour != kit.end() && parseColour(colour->second, slot);
            }
            if (complete) {
                kits[team] = alternate;
                ++read;
            }
        }
        if (read < kTeamCount) {
            stage::logInfo(kTag, "%s gives %d of %d alternate kits; the others wear their own", kAlternatesFile, read,
                           kTeamCount);
        }
    }
};

Alternates& alternates()
{
    static Alternates table;
    // An empty read leaves the flag unset, so each further request for an alternate tries the file
    // again.
    if (!table.loaded) {
        table.load();
    }
    return table;
}

} // namespace

// A number that is no valid team gets the kit of team 0. The reference points into a static table
// and stays valid, but an alternate's colours can still change behind it when a later call manages
// to load the file.
const TeamKit& teamKit(int team, bool alternate)
{
    const int id = isValidTeam(team) ? team : 0;
    // A request for an own kit does not touch the alternates' file.
    return alternate ? alternates().kits[id] : own()[id];
}

bool awayWearsAlternate(int homeTeam, int awayTeam)
{
    // Has to come before the comparison, where teamKit() would put team 0 in place of an invalid
    // number and compare the wrong colours.
    if (!isValidTeam(homeTeam) || !isValidTeam(awayTeam)) {
        return false;
    }
    // Compares the main colours of both own kits, whatever the alternate looks like. A distance
    // exactly at the limit is no clash, so the away team then keeps its own kit.
    return smallestDeltaE2000(teamKit(homeTeam, false).mainColour(), teamKit(awayTeam, false).mainColour())
           < kKitClashDeltaE;
}

// Both results are string literals, so the caller may keep the pointer and has nothing to free.
const char* kitPictureSuffix(bool alternate)
{
    return alternate ? "_alt" : "";
}
