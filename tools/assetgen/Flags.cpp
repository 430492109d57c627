/*
 * Registers pictures whose callbacks draw national flags from SVG files inside a common frame.
 * Registration only checks the folders and collects paths; an SVG is opened when its callback
 * runs, so an unreadable file shows up as a log line at drawing time and not as a failed
 * registration. The neutral flag is drawn from plain shapes and registered separately, without
 * needing the SVG folder.
 */
#include "tools/assetgen/Flags.h"

#include "tools/assetgen/art/ArtRegistry.h"
#include "tools/assetgen/art/Draw.h"

#include "stage/base/Log.h"

#include <librsvg/rsvg.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <vector>

namespace assetgen {

namespace {

constexpr const char* kTag = "assetgen";

// Links the two code systems, which often differ: "sui" maps to "ch", so the team's pictures are
// drawn from 1x1/ch.svg.
struct TeamFlag {
    const char* team; // the game's three-letter code, lower case
    const char* iso;  // the country's two-letter code
};

// In team-id order.
constexpr TeamFlag kTeamFlags[] = {
    {"can", "ca"}, {"cze", "cz"}, {"fin", "fi"}, {"ger", "de"}, {"nor", "no"}, {"rus", "ru"},
    {"swe", "se"}, {"usa", "us"}, {"lat", "lv"}, {"den", "dk"}, {"svk", "sk"}, {"sui", "ch"},
    {"blr", "by"}, {"fra", "fr"}, {"ukr", "ua"}, {"kaz", "kz"},
};

// Draws the SVG stretched over the rectangle; nothing (and a log line) when it cannot be read.
void drawSvg(cairo_t* cr, const std::filesystem::path& file, double x, double y, double w, double h)
{
    GError* error = nullptr;
    RsvgHandle* handle = rsvg_handle_new_from_file(file.c_str(), &error);
    if (!handle) {
        stage::logInfo(kTag, "cannot read the flag %s: %s", file.c_str(), error ? error->message : "");
        g_clear_error(&error);
        return;
    }
    double svgWidth = 0;
    double svgHeight = 0;
    if (!rsvg_handle_get_intrinsic_size_in_pixels(handle, &svgWidth, &svgHeight) || svgWidth <= 0 ||
        svgHeight <= 0) {
        // Flags given by a view box only: render into the target rectangle as it is.
        svgWidth = w;
        svgHeight = h;
    }
    cairo_save(cr);
    cairo_translate(cr, x, y);
    // Each side has its own factor: a 640 by 480 flag on a 107 square uses 107/640 and 107/480.
    // Where the size was taken from the target, both factors are 1.
    cairo_scale(cr, w / svgWidth, h / svgHeight);
    RsvgRectangle viewport{0, 0, svgWidth, svgHeight};
    if (!rsvg_handle_render_document(handle, cr, &viewport, &error)) {
        stage::logInfo(kTag, "cannot draw the flag %s: %s", file.c_str(), error ? error->message : "");
        // A failed drawing still falls through to the restore and the unref, so the context's
        // state and the handle are released either way.
        g_clear_error(&error);
    }
    cairo_restore(cr);
    g_object_unref(handle);
}

// The game's framed flag: rounded corners, a soft top shine, a darker bottom edge and the
// navy outline every picture has. `outline` is the stroke width in points.
void drawFramedFlag(cairo_t* cr, const std::filesystem::path& svg, double w, double h, double radius,
    double outline)
{
    // A stroke is centred on its path, so moving the path in by half the width keeps the line
    // inside the picture: at 110 with outline 3 the path runs from 1.5 to 108.5 and the stroke
    // covers 0 to 110.
    double inset = outline / 2;
    double fw = w - outline;
    double fh = h - outline;
    cairo_save(cr);
    roundedRectPath(cr, inset, inset, fw, fh, radius);
    // Keeps the flag and the shading inside the rounded corners. The clip has to be gone before
    // the outline is stroked, or the outer half of the line would be cut off; clipping also uses
    // up the path, so it is built again below.
    cairo_clip(cr);
    drawSvg(cr, svg, inset, inset, fw, fh);

    cairo_pattern_t* light = cairo_pattern_create_linear(0, inset, 0, inset + fh);
    cairo_pattern_add_color_stop_rgba(light, 0.0, 1, 1, 1, 0.30);
    cairo_pattern_add_color_stop_rgba(light, 0.45, 1, 1, 1, 0.06);
    cairo_pattern_add_color_stop_rgba(light, 0.55, 0, 0, 0, 0.0);
    cairo_pattern_add_color_stop_rgba(light, 1.0, 0, 0, 0, 0.18);
    cairo_set_source(cr, light);
    cairo_paint(cr);
    // The context holds its own reference to the pattern, so this one can be dropped at once.
    cairo_pattern_destroy(light);
    cairo_restore(cr);

    roundedRectPath(cr, inset, inset, fw, fh, radius);
    setColor(cr, palette::kOutline, 0.85);
    cairo_set_line_width(cr, outline);
    cairo_stroke(cr);
}

std::string upper(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
        [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

// A neutral flag for countries without one: a pale banner with a globe.
void drawDefaultFlag(cairo_t* cr)
{
    const double w = 32;
    const double h = 24;
    roundedRectPath(cr, 0.5, 0.5, w - 1, h - 1, 2.5);
    fillLit(cr, palette::kIceShadow, 0, h, false);
    roundedRectPath(cr, 0.5, 0.5, w - 1, h - 1, 2.5);
    setColor(cr, palette::kOutline, 0.7);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);

    const double cx = w / 2;
    const double cy = h / 2;
    const double r = 7.5;
    setColor(cr, palette::kBlue, 0.9);
    cairo_set_line_width(cr, 1.2);
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    cairo_stroke(cr);
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    // The squeeze applies only while the path is built and is undone before the stroke, so the
    // narrow ellipse (half width 3.375) still gets a line of even thickness.
    cairo_scale(cr, 0.45, 1);
    cairo_arc(cr, 0, 0, r, 0, 2 * M_PI);
    cairo_restore(cr);
    cairo_stroke(cr);
    cairo_move_to(cr, cx, cy - r);
    cairo_line_to(cr, cx, cy + r);
    cairo_move_to(cr, cx - r, cy);
    cairo_line_to(cr, cx + r, cy);
    for (double k : {-0.5, 0.5}) {
        double dy = r * k;
        // Half the chord at that height, so the line ends on the circle: with r = 7.5 and dy =
        // 3.75, dx is about 6.5.
        double dx = std::sqrt(r * r - dy * dy);
        cairo_move_to(cr, cx - dx, cy + dy);
        cairo_line_to(cr, cx + dx, cy + dy);
    }
    cairo_stroke(cr);
}

void registerDefaultFlag()
{
    // The empty atlas name makes this a picture file of its own and not an atlas frame.
    addPicture({"lb-flag-default.png", 32, 24, "", drawDefaultFlag});
}
ASSETGEN_REGISTER(registerDefaultFlag)

} // namespace

bool registerFlagPictures(const std::filesystem::path& flagDir)
{
    const std::filesystem::path square = flagDir / "1x1";
    const std::filesystem::path wide = flagDir / "4x3";
    std::error_code error;
    std::filesystem::directory_iterator entries(wide, error);
    // Opening the iterator already tests the 4x3 folder. Both folders are checked before the first
    // picture is added, so a failure leaves nothing half registered.
    if (error || !std::filesystem::is_directory(square)) {
        stage::logInfo(kTag, "no flag SVGs in %s: run npm ci in tools/assetgen", flagDir.c_str());
        return false;
    }
    for (const TeamFlag& team : kTeamFlags) {
        std::filesystem::path svg = square / (std::string(team.iso) + ".svg");
        std::string prefix = std::string("team_") + team.team;
        addPicture({prefix + "_110x110.png", 110, 110, "",
            [svg](cairo_t* cr) { drawFramedFlag(cr, svg, 110, 110, 16, 3); }});
        addPicture({prefix + "_32x32.png", 32, 32, "",
            [svg](cairo_t* cr) { drawFramedFlag(cr, svg, 32, 32, 5, 1.2); }});
    }

    std::vector<std::filesystem::path> countries;
    for (const auto& entry : entries) {
        std::string stem = entry.path().stem().string();
        // Two letters are country codes; "xx" is the package's placeholder, not a country.
        if (entry.path().extension() == ".svg" && stem.size() == 2 && stem != "xx") {
            countries.push_back(entry.path());
        }
    }
    // Directory order is unspecified; sorting gives the frames the same order on every run.
    std::sort(countries.begin(), countries.end());
    for (const std::filesystem::path& svg : countries) {
        addPicture({upper(svg.stem().string()) + ".png", 32, 24, "flags.plist",
            [svg](cairo_t* cr) { drawFramedFlag(cr, svg, 32, 24, 2.5, 1); }});
    }
    return true;
}

} // namespace assetgen
