/*
 * Paints figure parts in layers: lit fill, clipped decoration, then outline. paintLimb is
 * paintPart with a capsule as its path, and bandAcross suits the decorate step, whose clip trims
 * the band to the part. placeFigure leaves the context's mapping changed, so a caller that needs
 * the old one must save it first.
 */
#include "tools/assetgen/art/figures/FigureDraw.h"

#include "tools/assetgen/art/match/MatchDraw.h"

#include <cmath>

namespace assetgen::figures {

void paintPart(cairo_t* cr, const std::function<void()>& path, const Rgb& base, double outline,
    const std::function<void()>& decorate)
{
    cairo_save(cr);
    cairo_new_path(cr);
    path();
    double x1, y1, x2, y2;
    cairo_path_extents(cr, &x1, &y1, &x2, &y2);
    // Filling consumes the current path, and cairo_save does not keep it, so both the clip and the
    // outline are rebuilt from this copy.
    cairo_path_t* shape = cairo_copy_path(cr);
    fillLit(cr, base, y1, y2, false);
    if (decorate) {
        cairo_save(cr);
        cairo_append_path(cr, shape);
        cairo_clip(cr);
        decorate();
        cairo_restore(cr);
    }
    if (outline > 0) {
        // Starts from an empty path because decorate may leave one behind, and runs after the clip
        // is lifted so that the outline is not cut at the shape's edge.
        cairo_new_path(cr);
        cairo_append_path(cr, shape);
        match::strokeOutline(cr, outline);
    }
    cairo_path_destroy(shape);
    cairo_restore(cr);
}

void paintLimb(cairo_t* cr, Point a, Point b, double radius, const Rgb& base, double outline,
    const std::function<void()>& decorate)
{
    paintPart(cr, [&] { match::capsulePath(cr, a.x, a.y, b.x, b.y, radius); }, base, outline, decorate);
}

void bandAcross(cairo_t* cr, Point a, Point b, double t, double width, const Rgb& color)
{
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    const double length = std::hypot(dx, dy);
    // Coinciding ends give no direction, and the division below would fail.
    if (length <= 0) {
        return;
    }
    const double ux = dx / length;
    const double uy = dy / length;
    const double cx = a.x + dx * t;
    const double cy = a.y + dy * t;
    // Far longer than any limb is thick, so the clip decides where the band ends.
    const double reach = 200;
    // (-uy, ux) is the limb's direction turned by 90 degrees: for a limb along x the band runs
    // along y.
    cairo_move_to(cr, cx - uy * reach, cy + ux * reach);
    cairo_line_to(cr, cx + uy * reach, cy - ux * reach);
    setColor(cr, color);
    cairo_set_line_width(cr, width);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    cairo_stroke(cr);
}

void iceShadow(cairo_t* cr, double cx, double cy, double rx, double ry)
{
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    // The unit circle and its gradient are stretched together into the ellipse, so neither rx nor
    // ry may be 0.
    cairo_scale(cr, rx, ry);
    cairo_pattern_t* shade = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(shade, 0, palette::kOutline.r, palette::kOutline.g, palette::kOutline.b, 0.35);
    cairo_pattern_add_color_stop_rgba(shade, 0.7, palette::kOutline.r, palette::kOutline.g, palette::kOutline.b, 0.18);
    cairo_pattern_add_color_stop_rgba(shade, 1, palette::kOutline.r, palette::kOutline.g, palette::kOutline.b, 0);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_set_source(cr, shade);
    cairo_fill(cr);
    cairo_pattern_destroy(shade);
    cairo_restore(cr);
}

void iceSpray(cairo_t* cr, double x, double y, double dx, double size, unsigned seed)
{
    match::Sequence random(seed);
    const double direction = dx < 0 ? -1 : 1;
    for (int i = 0; i < 14; ++i) {
        const double along = random.next();
        const double spread = random.next();
        // Flakes further along can rise higher, and they shrink and fade: the white alpha is 0.95
        // at along 0 and 0.45 at 1.
        const double px = x + direction * along * std::fabs(dx);
        const double py = y - spread * size * (0.4 + along);
        const double r = size * (0.06 + 0.1 * random.next()) * (1.2 - along * 0.6);
        cairo_arc(cr, px, py, r, 0, 2 * M_PI);
        setColor(cr, palette::kIceShadow, 0.9 - along * 0.5);
        cairo_fill_preserve(cr);
        setColor(cr, palette::kWhite, 0.95 - along * 0.5);
        cairo_new_path(cr);
        cairo_arc(cr, px - r * 0.15, py - r * 0.15, r * 0.75, 0, 2 * M_PI);
        cairo_fill(cr);
    }
}

void placeFigure(cairo_t* cr, double x, double y, double scale, bool mirror)
{
    // With the translation first, x and y are not scaled: at scale 0.5 the figure point (10, -50)
    // lands on (x + 5, y - 25), or x - 5 when mirrored.
    cairo_translate(cr, x, y);
    cairo_scale(cr, mirror ? -scale : scale, scale);
}

} // namespace assetgen::figures
