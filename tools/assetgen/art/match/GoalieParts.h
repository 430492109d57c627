#pragma once

#include "tools/assetgen/art/ArtRegistry.h"
#include "tools/assetgen/art/match/MatchDraw.h"
#include "tools/assetgen/art/match/TeamKits.h"

#include <cairo.h>

namespace assetgen::match {

/// The goalie's part pictures. Every draw function works in the part picture's own grid, y up
/// from its lower left (the grid of the game's hit polygons), so the caller flips first. The
/// match shows the goalie at a quarter of its size, hence the thick outline.
constexpr double kGoalieOutline = 8.0;

struct PartSize {
    double width;
    double height;
};

constexpr PartSize kGoalieLegSize{140, 140};
constexpr PartSize kGoalieSkateSize{124, 64};
constexpr PartSize kGoaliePadLeftSize{222, 282};
constexpr PartSize kGoaliePadRightSize{202, 272};
constexpr PartSize kGoalieProPadLeftSize{228, 292};
constexpr PartSize kGoalieProPadRightSize{210, 294};
constexpr PartSize kGoalieStickSize{440, 480};
constexpr PartSize kGoalieFaceSize{84, 80};
constexpr PartSize kGoalieMaskSize{90, 150};
constexpr PartSize kGoalieBlockerSize{106, 164};
constexpr PartSize kGoalieGloveSize{152, 176};
constexpr PartSize kGoalieArmLeftSize{114, 146};
constexpr PartSize kGoalieArmRightSize{124, 148};
constexpr PartSize kGoalieOuterArmLeftSize{92, 82};
constexpr PartSize kGoalieOuterArmRightSize{84, 82};
constexpr PartSize kGoalieBodySize{210, 210};

/// A picture of its own file whose draw function works y up, as every part does.
PictureSpec goaliePartPicture(const char* name, PartSize size, std::function<void(cairo_t*)> draw);

void drawGoalieLeg(cairo_t* cr);
void drawGoalieSkate(cairo_t* cr, bool left);
void drawGoaliePad(cairo_t* cr, bool left, bool professional);
void drawGoalieStick(cairo_t* cr);
void drawGoalieFace(cairo_t* cr);
void drawGoalieMask(cairo_t* cr);
void drawGoalieBlocker(cairo_t* cr);
void drawGoalieGlove(cairo_t* cr);
/// The outer arm piece; the game tints it, so its registered picture uses a light neutral base.
void drawGoalieOuterArm(cairo_t* cr, bool left, const Rgb& base);
/// The upper arm in the nation's colours.
void drawGoalieArm(cairo_t* cr, bool left, const GoalieKit& kit);
/// The jersey in the nation's colours with its code on the crest.
void drawGoalieBody(cairo_t* cr, const GoalieKit& kit, const char* code);

} // namespace assetgen::match
