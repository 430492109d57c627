// The round glossy buttons, the wide menu entry, the blinking continue arrow and the pill
// buttons of the dialogs.
//
// Sizes (points): the big round buttons are 160 × 160, because screens show them at 0.35–0.4
// of their size (56–64 points) and the main menu's entries show them at full size at the left of
// "buttons_back copy.png" (720 × 180, shown at 0.35). The small close buttons are 64 × 64
// (leaderboard, shown at k) and 44 × 44 (dialogs and shop, inside cards shown at 0.8). The
// continue arrow is 120 × 84 in the bottom-right corner at scale s; the arrow button 64 × 64
// (shown at 0.75). The social buttons are 48 × 48 and the attention mark 32 × 32 (shown at k).
// The pill buttons: "lb-editname.png" 220 × 64 and "rateme-button-no.png" 170 × 50 carry white
// labels at 0.75 of 40 pt.

#include "tools/assetgen/art/ArtRegistry.h"
#include "tools/assetgen/art/ui/Glyphs.h"
#include "tools/assetgen/art/ui/UiStyle.h"

namespace assetgen::ui {

namespace {

struct RoundButton {
    const char* name;
    double size;
    Rgb base;
    GlyphFunction glyph;
};

void drawRoundButton(cairo_t* cr, const RoundButton& button)
{
    double c = button.size / 2;
    double r = button.size * 0.45;
    glossyDisc(cr, c, c, r, button.base);
    button.glyph(cr, c, c + r * 0.02, r, r * 0.075);
}

void drawContinueArrow(cairo_t* cr, bool lit)
{
    // Two phases of one button: the second is brighter and its chevrons step forward, so the
    // blink reads as a nudge towards the next screen.
    const double w = 120;
    const double h = 84;
    Rgb base = lit ? shade(palette::kGreen, 0.18) : palette::kGreen;
    if (lit) {
        for (int i = 4; i >= 1; --i) {
            roundedRectPath(cr, 6 - i * 1.2, 10 - i * 1.2, w - 12 + i * 2.4, h - 20 + i * 2.4, 32 + i);
            cairo_set_source_rgba(cr, 1.0, 0.95, 0.6, 0.09);
            cairo_fill(cr);
        }
    }
    glossyPlate(cr, 8, 12, w - 16, h - 24, 30, base, 4);
    double shift = lit ? 6 : 0;
    glyphChevronRight(cr, w * 0.4 + shift, h * 0.5, 38, 3);
    glyphChevronRight(cr, w * 0.6 + shift, h * 0.5, 38, 3);
}

void drawMenuEntry(cairo_t* cr)
{
    // The plate starts under the icon disc that the entry puts on its left end.
    const double w = 720;
    const double h = 180;
    glossyPlate(cr, 40, 22, w - 48, h - 44, (h - 44) / 2, palette::kBlueLight, 7);
    // A cool stripe of ice along the lower edge.
    cairo_save(cr);
    roundedRectPath(cr, 47, 29, w - 62, h - 58, (h - 58) / 2);
    cairo_clip(cr);
    cairo_rectangle(cr, 0, h - 60, w, 8);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.12);
    cairo_fill(cr);
    for (int i = 0; i < 3; ++i) {
        snowflake(cr, w - 70 - i * 38, 58 + (i % 2) * 50, 10 - i * 2, 0.35);
    }
    cairo_restore(cr);
}

void drawPill(cairo_t* cr, double w, double h, const Rgb& base)
{
    glossyPlate(cr, 3, 3, w - 6, h - 8, (h - 8) / 2, base, 3);
}

} // namespace

static void registerButtonArt()
{
    static const RoundButton kButtons[] = {
        {"Buttons-back.png", 160, palette::kBlueLight, glyphBack},
        {"Buttons-play.png", 160, palette::kGreen, glyphPlay},
        {"Buttons-close.png", 160, palette::kRed, glyphClose},
        {"Buttons-pause.png", 160, palette::kBlueLight, glyphPause},
        {"Buttons-continue.png", 160, palette::kGreen, glyphForward},
        {"Buttons-champ.png", 160, palette::kRed, glyphCup},
        {"Buttons-how.png", 160, palette::kBlueLight, glyphQuestion},
        {"Buttons-settings.png", 160, palette::kBlueLight, glyphGear},
        {"Buttons-about.png", 160, palette::kBlueLight, glyphInfo},
        {"Buttons-cup.png", 160, palette::kGoldDark, glyphCup},
        {"Buttons-ranking.png", 160, palette::kBlueLight, glyphPodium},
        {"Buttons-shotmap.png", 160, palette::kBlueLight, glyphShotMap},
        {"Buttons-sound-on.png", 160, palette::kBlueLight, glyphSoundOn},
        {"Buttons-sound-off.png", 160, palette::kNeutralDark, glyphSoundOff},
        {"Buttons-close-64x64.png", 64, palette::kRed, glyphClose},
        {"arrow-left.png", 64, palette::kBlueLight, glyphChevronLeft},
        {"attention-icon.png", 32, palette::kRed, glyphExclamation},
        {"twitter.png", 48, palette::kBlueLight, glyphChat},
        {"facebook.png", 48, palette::kBlue, glyphFriends},
        {"moregames.png", 48, palette::kGreen, glyphGamepad},
    };
    for (const RoundButton& button : kButtons) {
        addPicture({button.name, button.size, button.size, "", [&button](cairo_t* cr) { drawRoundButton(cr, button); }});
    }
    // The shop's close button lives in its atlas; the dialogs take the same frame from there.
    static const RoundButton kShopClose{"shop-close-btn.png", 44, palette::kRed, glyphClose};
    addPicture({kShopClose.name, 44, 44, "shop.plist", [](cairo_t* cr) { drawRoundButton(cr, kShopClose); }});

    addPicture({"continue_ctrl1.png", 120, 84, "", [](cairo_t* cr) { drawContinueArrow(cr, false); }});
    addPicture({"continue_ctrl2.png", 120, 84, "", [](cairo_t* cr) { drawContinueArrow(cr, true); }});
    addPicture({"buttons_back copy.png", 720, 180, "", drawMenuEntry});
    addPicture({"lb-editname.png", 220, 64, "", [](cairo_t* cr) { drawPill(cr, 220, 64, palette::kGreen); }});
    addPicture({"rateme-button-no.png", 170, 50, "", [](cairo_t* cr) { drawPill(cr, 170, 50, palette::kBlueLight); }});
    addPicture({"shop-buy-btn.png", 150, 56, "shop.plist", [](cairo_t* cr) { drawPill(cr, 150, 56, palette::kGreen); }});
    addPicture({"shop-buy-btn-inactive.png", 150, 56, "shop.plist",
        [](cairo_t* cr) { drawPill(cr, 150, 56, palette::kNeutralDark); }});
}
ASSETGEN_REGISTER(registerButtonArt)

} // namespace assetgen::ui
