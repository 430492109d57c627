// The goal, "goalnet.png": 246 × 186 points, the front of the frame with the net behind. The
// posts and the crossbar are drawn exactly over the game's frame polygons (y up from the
// picture's lower left): left post x 0–11, right post x 234–245, crossbar y 174–185. The match
// shows the goal at 0.6 × s, so outlines are about 3 points wide.

#include "tools/assetgen/art/ArtRegistry.h"
#include "tools/assetgen/art/match/MatchDraw.h"

#include <cmath>

namespace assetgen::match {

namespace {

constexpr double kWidth = 246;
constexpr double kHeight = 186;
constexpr double kOutline = 3.0;

// The goal mouth between the frame's inner edges.
constexpr double kInnerLeft = 11;
constexpr double kInnerRight = 234;
constexpr double kInnerTop = 174;
constexpr double kBase = 2;

// The back of the net as seen through the mouth: a smaller frame further away.
constexpr double kBackLeft = 38;
constexpr double kBackRight = 207;
constexpr double kBackBottom = 26;
constexpr double kBackTop = 128;

void mouthPath(cairo_t* cr)
{
    cairo_rectangle(cr, kInnerLeft, kBase, kInnerRight - kInnerLeft, kInnerTop - kBase);
}

void drawNet(cairo_t* cr)
{
    cairo_save(cr);
    mouthPath(cr);
    cairo_clip(cr);

    // Shade deepest under the crossbar, where the roof of the net hangs.
    cairo_pattern_t* depth = cairo_pattern_create_linear(0, kInnerTop, 0, kBase);
    cairo_pattern_add_color_stop_rgba(depth, 0, 0.10, 0.14, 0.22, 0.38);
    cairo_pattern_add_color_stop_rgba(depth, 0.45, 0.55, 0.65, 0.78, 0.16);
    cairo_pattern_add_color_stop_rgba(depth, 1, 0.85, 0.92, 0.98, 0.2);
    mouthPath(cr);
    cairo_set_source(cr, depth);
    cairo_fill(cr);
    cairo_pattern_destroy(depth);

    // The back panel, a little brighter: the net is lit from the arena roof.
    roundedRectPath(cr, kBackLeft, kBackBottom, kBackRight - kBackLeft, kBackTop - kBackBottom, 6);
    setColor(cr, palette::kIceLight, 0.16);
    cairo_fill(cr);

    // Diamond mesh over the whole mouth.
    const double cell = 11;
    cairo_set_line_width(cr, 1.1);
    for (double d = -kHeight; d < kWidth + kHeight; d += cell) {
        cairo_move_to(cr, d, 0);
        cairo_line_to(cr, d + kHeight, kHeight);
        cairo_move_to(cr, d, kHeight);
        cairo_line_to(cr, d + kHeight, 0);
    }
    setColor(cr, palette::kWhite, 0.62);
    cairo_stroke(cr);

    // Seams where the side and roof panels meet the back panel.
    const Points seams = {{kInnerLeft, kInnerTop}, {kBackLeft, kBackTop}, {kInnerRight, kInnerTop},
        {kBackRight, kBackTop}, {kInnerLeft, kBase}, {kBackLeft, kBackBottom}, {kInnerRight, kBase},
        {kBackRight, kBackBottom}};
    for (std::size_t i = 0; i < seams.size(); i += 2) {
        cairo_move_to(cr, seams[i].first, seams[i].second);
        cairo_line_to(cr, seams[i + 1].first, seams[i + 1].second);
    }
    cairo_move_to(cr, kBackLeft, kBackTop);
    cairo_line_to(cr, kBackRight, kBackTop);
    cairo_move_to(cr, kBackLeft, kBackBottom);
    cairo_line_to(cr, kBackLeft, kBackTop);
    cairo_move_to(cr, kBackRight, kBackBottom);
    cairo_line_to(cr, kBackRight, kBackTop);
    strokeColor(cr, palette::kWhite, 1.8, 0.85);

    // The net's base frame on the ice: a white tube sweeping back from each post.
    cairo_move_to(cr, kInnerLeft - 2, kBase + 3);
    cairo_curve_to(cr, kBackLeft - 14, kBase + 6, kBackLeft - 8, kBackBottom, kBackLeft + 6, kBackBottom);
    cairo_line_to(cr, kBackRight - 6, kBackBottom);
    cairo_curve_to(cr, kBackRight + 8, kBackBottom, kBackRight + 14, kBase + 6, kInnerRight + 2, kBase + 3);
    cairo_path_t* tube = cairo_copy_path(cr);
    strokeColor(cr, palette::kOutline, 6.5);
    cairo_append_path(cr, tube);
    strokeColor(cr, palette::kIceLight, 3.5);
    cairo_path_destroy(tube);

    // The shadow of the net on the ice.
    cairo_save(cr);
    cairo_translate(cr, kWidth / 2, kBase + 6);
    cairo_scale(cr, (kInnerRight - kInnerLeft) / 2, 12);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    setColor(cr, palette::kBlueDark, 0.18);
    cairo_fill(cr);

    cairo_restore(cr);
}

void framePath(cairo_t* cr)
{
    const double r = 5;
    cairo_new_sub_path(cr);
    cairo_move_to(cr, 0, kBase);
    cairo_line_to(cr, 0, kHeight - 1 - r);
    cairo_arc_negative(cr, r, kHeight - 1 - r, r, M_PI, M_PI / 2);
    cairo_line_to(cr, kWidth - 1 - r, kHeight - 1);
    cairo_arc_negative(cr, kWidth - 1 - r, kHeight - 1 - r, r, M_PI / 2, 0);
    cairo_line_to(cr, kWidth - 1, 3);
    cairo_line_to(cr, kInnerRight, 3);
    cairo_line_to(cr, kInnerRight, kInnerTop);
    cairo_line_to(cr, kInnerLeft, kInnerTop);
    cairo_line_to(cr, kInnerLeft, kBase);
    cairo_close_path(cr);
}

void drawFrame(cairo_t* cr)
{
    framePath(cr);
    setColor(cr, palette::kRed);
    cairo_fill(cr);

    // Round tubes: a light stripe and a dark side along each bar.
    cairo_save(cr);
    framePath(cr);
    cairo_clip(cr);
    setColor(cr, palette::kRedLight, 0.9);
    cairo_rectangle(cr, 2, kBase, 3, kHeight);
    cairo_rectangle(cr, kInnerRight + 2, kBase, 3, kHeight);
    cairo_rectangle(cr, 0, kHeight - 5, kWidth, 2.5);
    cairo_fill(cr);
    setColor(cr, palette::kRedDark, 0.8);
    cairo_rectangle(cr, 8, kBase, 3, kHeight);
    cairo_rectangle(cr, kWidth - 4, kBase, 3, kHeight);
    cairo_rectangle(cr, 0, kInnerTop, kWidth, 3);
    cairo_fill(cr);
    setColor(cr, palette::kWhite, 0.55);
    cairo_rectangle(cr, 3, kBase + 10, 1.2, kInnerTop - 20);
    cairo_rectangle(cr, kInnerRight + 3, kBase + 10, 1.2, kInnerTop - 20);
    cairo_rectangle(cr, 12, kHeight - 4, kWidth - 24, 1.2);
    cairo_fill(cr);
    cairo_restore(cr);

    framePath(cr);
    strokeOutline(cr, kOutline);
}

void drawGoal(cairo_t* cr)
{
    flipToYUp(cr, kHeight);
    drawNet(cr);
    drawFrame(cr);
}

void registerGoalArt()
{
    addPicture({"goalnet.png", kWidth, kHeight, "", drawGoal});
}

} // namespace

ASSETGEN_REGISTER(registerGoalArt)

} // namespace assetgen::match
