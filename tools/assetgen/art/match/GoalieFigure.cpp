#include "tools/assetgen/art/match/GoalieParts.h"

#include <cmath>
#include <functional>

namespace assetgen::match {

namespace {

// One part of the assembled goalie: its resting place (lower left corner, goalie units) and
// turn (degrees clockwise), in the order the match stacks them.
struct PlacedPart {
    double x;
    double y;
    double rotation;
    std::function<void(cairo_t*)> draw;
};

} // namespace

void drawGoalieFigure(cairo_t* cr, const GoalieKit& kit, const char* code)
{
    const PlacedPart parts[] = {
        {-120, -202, -5, drawGoalieLeg},
        {-19, -198, 0, drawGoalieLeg},
        {-201, -81, 0, [&kit](cairo_t* c) { drawGoalieOuterArm(c, true, kitBaseColor(kit)); }},
        {-169.3, -48, 0, [&kit](cairo_t* c) { drawGoalieArm(c, true, kit); }},
        {101, -83, 0, [&kit](cairo_t* c) { drawGoalieOuterArm(c, false, kitBaseColor(kit)); }},
        {51, -46, 0, [&kit](cairo_t* c) { drawGoalieArm(c, false, kit); }},
        {-106, -107, 0, [&kit, code](cairo_t* c) { drawGoalieBody(c, kit, code); }},
        {-200, -386, 0, [](cairo_t* c) { drawGoalieSkate(c, true); }},
        {132, -373, 0, [](cairo_t* c) { drawGoalieSkate(c, false); }},
        {-233, -392, 0, [](cairo_t* c) { drawGoaliePad(c, true, false); }},
        {0, -383, 0, [](cairo_t* c) { drawGoaliePad(c, false, false); }},
        {-280, -420, 0, drawGoalieStick},
        {-38.3, 78.8, 0, drawGoalieFace},
        {-42, 40, 0, drawGoalieMask},
        {-205, -215, 0, drawGoalieBlocker},
        {105, -200, 0, drawGoalieGlove},
    };
    for (const PlacedPart& part : parts) {
        cairo_save(cr);
        cairo_translate(cr, part.x, part.y);
        // Clockwise on screen is a negative turn in this y-up space.
        cairo_rotate(cr, -part.rotation * M_PI / 180);
        part.draw(cr);
        cairo_restore(cr);
    }
}

} // namespace assetgen::match
