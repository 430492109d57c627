// The full-figure players: one "p<code>.png" per nation for the championship menu's team choice
// (210 × 230 points, shown at scale s centred at (201.6, 360), so it stands on the red-blue panel
// below it), and the game's own player "player_1.png" (280 × 400 points) winding up a slap shot
// in the main menu (scale 0.8 k at the bottom) and the options menu (scale s at the right edge).
//
// The sixteen nations are one drawing: the skater in the colour row of its team.

#include "tools/assetgen/art/ArtRegistry.h"
#include "tools/assetgen/art/figures/SkaterFigure.h"

#include <string>

namespace assetgen::figures {

namespace {

constexpr double kTeamWidth = 210;
constexpr double kTeamHeight = 230;
// One figure unit in points, and the outline that shows 2 points wide at scale s.
constexpr double kTeamScale = 1.42;

constexpr double kBrandWidth = 280;
constexpr double kBrandHeight = 400;
constexpr double kBrandScale = 2.3;

void drawTeamPlayer(cairo_t* cr, int team)
{
    const double feetX = kTeamWidth * 0.5 - 8 * kTeamScale;
    const double feetY = kTeamHeight - 8;
    iceShadow(cr, feetX + 6 * kTeamScale, feetY - 2, 76 * kTeamScale, 7);
    iceSpray(cr, feetX - 40 * kTeamScale, feetY - 6, -26, 22, 7u + team);
    cairo_save(cr);
    placeFigure(cr, feetX, feetY, kTeamScale, false);
    drawSkater(cr, match::teamKit(team), stridePose(), 2.0 / kTeamScale);
    cairo_restore(cr);
}

void drawBrandPlayer(cairo_t* cr)
{
    const double feetX = kBrandWidth * 0.5 + 22 * kBrandScale;
    const double feetY = kBrandHeight - 14;
    iceShadow(cr, feetX - 8 * kBrandScale, feetY - 2, 66 * kBrandScale, 12);
    iceSpray(cr, feetX + 18 * kBrandScale, feetY - 6, 40, 30, 3u);
    cairo_save(cr);
    placeFigure(cr, feetX, feetY, kBrandScale, false);
    drawSkater(cr, match::brandKit(), windUpPose(), 2.4 / kBrandScale);
    cairo_restore(cr);
}

void registerTeamPlayers()
{
    for (int team = 0; team < match::kTeamCount; ++team) {
        addPicture({std::string("p") + match::teamCodeLower(team) + ".png", kTeamWidth, kTeamHeight, "",
            [team](cairo_t* cr) { drawTeamPlayer(cr, team); }});
    }
    addPicture({"player_1.png", kBrandWidth, kBrandHeight, "", drawBrandPlayer});
}

} // namespace

ASSETGEN_REGISTER(registerTeamPlayers)

} // namespace assetgen::figures
