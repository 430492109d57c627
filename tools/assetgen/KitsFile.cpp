/*
 * Builds one property list of the alternate kits, a dictionary keyed by team code whose entries
 * map ten layer names to colour strings, and hands it to the output folder in a single write,
 * which also notes a failure.
 */
#include "tools/assetgen/KitsFile.h"

#include "tools/assetgen/PlistWriter.h"
#include "tools/assetgen/art/match/TeamKits.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <utility>

namespace assetgen {

namespace {

// Clamping to 0..1 keeps each channel at two digits, so six digits and the terminator exactly fill
// the 8 bytes. A channel of 0.5 becomes 127.5, rounds to 128 and prints as "80".
std::string hex(const Rgb& colour)
{
    auto channel = [](double value) { return int(std::lround(std::clamp(value, 0.0, 1.0) * 255)); };
    char text[8];
    std::snprintf(text, sizeof text, "%02X%02X%02X", channel(colour.r), channel(colour.g), channel(colour.b));
    return text;
}

} // namespace

bool writeKits(OutputFolder& out)
{
    PlistWriter plist;
    plist.beginDict();
    for (int team = 0; team < match::kTeamCount; ++team) {
        const match::TeamKit& kit = match::alternateKit(team);
        const match::SkaterKit& skater = kit.skater;
        // The keys the game reads, in the order of its tinted layers.
        const std::pair<const char*, const Rgb*> colours[] = {{"helmet", &skater.helmet}, {"jersey", &skater.jersey},
            {"edge", &skater.edge}, {"bands1", &skater.bands1}, {"bands2", &skater.bands2}, {"upper", &skater.upper},
            {"legBands", &skater.legBands}, {"pants", &skater.pants}, {"legs", &skater.legs},
            {"goalieArm", &kit.goalieArm}};
        plist.key(match::teamCode(team));
        plist.beginDict();
        for (const auto& [key, colour] : colours) {
            plist.key(key);
            plist.string(hex(*colour));
        }
        plist.endDict();
    }
    plist.endDict();
    return out.writeText("kits.plist", plist.finish());
}

} // namespace assetgen
