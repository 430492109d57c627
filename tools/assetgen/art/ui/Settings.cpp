// The options screen's atlas "menuoptions.plist", the language chooser's atlas
// "languages.plist" and the check boxes.
//
// Sizes (points):
// - "bluebg.png" 600 × 100: a settings row, shown at 0.55 s in rows 65 points apart; white label
//   at 0.15 of its width, icon at 0.87.
// - "checkboxon.png", "checkboxoff.png" 56 × 56: the rows' icons and, as files of their own, the
//   leaderboard's tab boxes (shown at k).
// - "arrow1.png" 40 × 40: the period row's step icon, shown at 1.5.
// - "language_english.png", "language_russian.png", "language_finnish.png" 72 × 48: the
//   languages' flags, in both atlases (0.7 on the settings row, row height less 10 in the
//   chooser).
// - "header.png" of "languages.plist" 340 × 50: a language row and the name field of the name
//   dialog, both inside the 400-point bubble; white text on it.

#include "tools/assetgen/art/ArtRegistry.h"
#include "tools/assetgen/art/ui/UiStyle.h"

#include <cmath>

namespace assetgen::ui {

namespace {

void drawSettingsRow(cairo_t* cr)
{
    glossyPlate(cr, 4, 4, 592, 90, 26, palette::kBlueLight, 5);
    // A frosted well behind the icon at the right.
    roundedRectPath(cr, 472, 16, 100, 66, 18);
    cairo_set_source_rgba(cr, 0.05, 0.12, 0.25, 0.25);
    cairo_fill(cr);
}

void drawCheckbox(cairo_t* cr, bool on)
{
    softShadow(cr, 6, 6, 44, 44, 10, 3);
    roundedRectPath(cr, 5, 5, 46, 46, 11);
    fillLit(cr, palette::kIceLight, 5, 51, false);
    roundedRectPath(cr, 5, 5, 46, 46, 11);
    strokeOutline(cr, 3);
    // The inner well.
    roundedRectPath(cr, 11, 11, 34, 34, 7);
    cairo_pattern_t* well = cairo_pattern_create_linear(0, 11, 0, 45);
    cairo_pattern_add_color_stop_rgb(well, 0, palette::kIceShadow.r, palette::kIceShadow.g, palette::kIceShadow.b);
    cairo_pattern_add_color_stop_rgb(well, 1, palette::kIce.r, palette::kIce.g, palette::kIce.b);
    cairo_set_source(cr, well);
    cairo_fill(cr);
    cairo_pattern_destroy(well);
    if (on) {
        // The tick reaches past the box, as a hand-set mark would.
        cairo_move_to(cr, 15, 27);
        cairo_line_to(cr, 25, 38);
        cairo_line_to(cr, 44, 13);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        setColor(cr, palette::kOutline);
        cairo_set_line_width(cr, 12);
        cairo_stroke_preserve(cr);
        setColor(cr, palette::kGreen);
        cairo_set_line_width(cr, 7);
        cairo_stroke_preserve(cr);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.35);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    }
}

void drawStepArrow(cairo_t* cr)
{
    glossyDisc(cr, 20, 20, 18, palette::kGoldDark);
    // A circular arrow: the period length cycles.
    cairo_new_path(cr);
    cairo_arc(cr, 20, 20.5, 9, M_PI * 0.15, M_PI * 1.55);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    setColor(cr, palette::kOutline);
    cairo_set_line_width(cr, 6.5);
    cairo_stroke_preserve(cr);
    setColor(cr, palette::kWhite);
    cairo_set_line_width(cr, 3.5);
    cairo_stroke(cr);
    double ax = 20 + 9 * std::cos(M_PI * 1.55);
    double ay = 20.5 + 9 * std::sin(M_PI * 1.55);
    polygonPath(cr, {{ax - 1, ay - 6}, {ax + 6.5, ay}, {ax - 1, ay + 6}});
    fillGlyph(cr, 1.3);
}

void drawLanguageRow(cairo_t* cr)
{
    glossyPlate(cr, 2, 2, 336, 46, 14, palette::kBlue, 2.5);
}

enum class Flag { kEnglish, kRussian, kFinnish };

void drawFlagField(cairo_t* cr, Flag flag, double w, double h)
{
    const Rgb white{1, 1, 1};
    const Rgb red{0.78, 0.06, 0.18};
    switch (flag) {
    case Flag::kRussian: {
        const Rgb stripes[] = {white, {0.0, 0.22, 0.65}, {0.84, 0.17, 0.12}};
        for (int i = 0; i < 3; ++i) {
            cairo_rectangle(cr, 0, h * i / 3, w, h / 3 + 0.5);
            setColor(cr, stripes[i]);
            cairo_fill(cr);
        }
        break;
    }
    case Flag::kFinnish: {
        cairo_rectangle(cr, 0, 0, w, h);
        setColor(cr, white);
        cairo_fill(cr);
        cairo_rectangle(cr, w * 0.28, 0, w * 0.17, h);
        cairo_rectangle(cr, 0, h * 0.38, w, h * 0.24);
        cairo_set_source_rgb(cr, 0.0, 0.21, 0.50);
        cairo_fill(cr);
        break;
    }
    case Flag::kEnglish: {
        cairo_rectangle(cr, 0, 0, w, h);
        cairo_set_source_rgb(cr, 0.0, 0.14, 0.49);
        cairo_fill(cr);
        // Diagonal saltires, white under red.
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_SQUARE);
        cairo_move_to(cr, 0, 0);
        cairo_line_to(cr, w, h);
        cairo_move_to(cr, w, 0);
        cairo_line_to(cr, 0, h);
        setColor(cr, white);
        cairo_set_line_width(cr, h * 0.2);
        cairo_stroke_preserve(cr);
        setColor(cr, red);
        cairo_set_line_width(cr, h * 0.07);
        cairo_stroke(cr);
        // The upright cross, white under red.
        cairo_rectangle(cr, w * 0.5 - h * 0.17, 0, h * 0.34, h);
        cairo_rectangle(cr, 0, h * 0.33, w, h * 0.34);
        setColor(cr, white);
        cairo_fill(cr);
        cairo_rectangle(cr, w * 0.5 - h * 0.1, 0, h * 0.2, h);
        cairo_rectangle(cr, 0, h * 0.4, w, h * 0.2);
        setColor(cr, red);
        cairo_fill(cr);
        break;
    }
    }
}

void drawLanguageFlag(cairo_t* cr, Flag flag)
{
    const double w = 72;
    const double h = 48;
    const double inset = 3;
    softShadow(cr, inset + 1, inset + 1, w - 2 * inset - 2, h - 2 * inset - 2, 7, 2.5);
    cairo_save(cr);
    roundedRectPath(cr, inset, inset, w - 2 * inset, h - 2 * inset, 7);
    cairo_clip(cr);
    cairo_translate(cr, inset, inset);
    drawFlagField(cr, flag, w - 2 * inset, h - 2 * inset);
    cairo_restore(cr);
    // Gloss on the upper half, then the frame.
    roundedRectPath(cr, inset + 2, inset + 2, w - 2 * inset - 4, (h - 2 * inset) * 0.45, 5);
    cairo_pattern_t* shine = cairo_pattern_create_linear(0, inset, 0, h / 2);
    cairo_pattern_add_color_stop_rgba(shine, 0, 1, 1, 1, 0.45);
    cairo_pattern_add_color_stop_rgba(shine, 1, 1, 1, 1, 0.05);
    cairo_set_source(cr, shine);
    cairo_fill(cr);
    cairo_pattern_destroy(shine);
    roundedRectPath(cr, inset, inset, w - 2 * inset, h - 2 * inset, 7);
    strokeOutline(cr, 2.5);
}

} // namespace

static void registerSettingsArt()
{
    static const struct {
        const char* name;
        Flag flag;
    } kLanguages[] = {
        {"language_english.png", Flag::kEnglish},
        {"language_russian.png", Flag::kRussian},
        {"language_finnish.png", Flag::kFinnish},
    };
    for (const char* atlas : {"menuoptions.plist", "languages.plist"}) {
        for (const auto& language : kLanguages) {
            Flag flag = language.flag;
            addPicture({language.name, 72, 48, atlas, [flag](cairo_t* cr) { drawLanguageFlag(cr, flag); }});
        }
    }
    for (const char* atlas : {"menuoptions.plist", ""}) {
        addPicture({"checkboxon.png", 56, 56, atlas, [](cairo_t* cr) { drawCheckbox(cr, true); }});
        addPicture({"checkboxoff.png", 56, 56, atlas, [](cairo_t* cr) { drawCheckbox(cr, false); }});
    }
    addPicture({"bluebg.png", 600, 100, "menuoptions.plist", drawSettingsRow});
    addPicture({"arrow1.png", 40, 40, "menuoptions.plist", drawStepArrow});
    addPicture({"header.png", 340, 50, "languages.plist", drawLanguageRow});
}
ASSETGEN_REGISTER(registerSettingsArt)

} // namespace assetgen::ui
