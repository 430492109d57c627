#include "tools/assetgen/KitSheet.h"

#include "tools/assetgen/Surface.h"
#include "tools/assetgen/art/Draw.h"
#include "tools/assetgen/art/match/TeamKits.h"

#include "stage/base/Log.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace assetgen {

namespace {

using match::SkaterKit;

// The match skater's layer stack as the game builds it: frame prefix, offset in the forward's
// units (y up), z-order and the tint it takes (none for the untinted layers).
struct SkaterLayer {
    const char* prefix;
    double x, y;
    int z;
    const Rgb SkaterKit::*tint;
};

const SkaterLayer kSkaterLayers[] = {
    {"helmet", 73, 247, 2, &SkaterKit::helmet},
    {"face", 73, 248, 0, nullptr},
    {"jersey", -6, 156, 4, &SkaterKit::jersey},
    {"bands1-", -6, 156, 5, &SkaterKit::bands1},
    {"bands2-", -6, 156, 5, &SkaterKit::bands2},
    {"edge", -6, 156, 5, &SkaterKit::edge},
    {"pants", 0, 109, 2, &SkaterKit::pants},
    {"hands", 80, 161, 3, nullptr},
    {"legs", 17, 42, 1, &SkaterKit::legs},
    {"legbands", 17, 42, 2, &SkaterKit::legBands},
    {"upper", 17, 42, 2, &SkaterKit::upper},
    {"skates", 0, 0, 2, nullptr},
    {"stick1-", 77, 59, 1, nullptr},
};

// The goalie's parts in drawing order with their idle places (goalie units, y up); "%s" is the
// team code, `tinted` the outer arm pieces that take the arm tint.
struct GoaliePart {
    const char* name;
    double x, y;
    bool tinted;
};

const GoaliePart kGoalieParts[] = {
    {"pantL.png", -120, -202, false},
    {"pantL.png", -19, -198, false},
    {"CAN_handL(1).png", -201, -81, true},
    {"%s_handL.png", -169.3, -48, false},
    {"CAN_handR(1).png", 101, -83, true},
    {"%s_handR.png", 51, -46, false},
    {"%s_body.png", -106, -107, false},
    {"skateL.png", -200, -386, false},
    {"skateR.png", 132, -373, false},
    {"padLeft.png", -233, -392, false},
    {"padRight.png", 0, -383, false},
    {"stick.png", -280, -420, false},
    {"face.png", -38.3, 78.8, false},
    {"%s_helmet.png", -42, 40, false},
    {"blocker.png", -205, -215, false},
    {"glove.png", 105, -200, false},
};

constexpr int kTeamsPerSheet = 8;
constexpr double kCellWidth = 760;
constexpr double kCellHeight = 360;
constexpr double kGoalieScale = 0.25;

// A copy of a picture with a colour multiplied into it, as the game tints sprites.
Surface tinted(cairo_surface_t* image, const Rgb& tint)
{
    int w = cairo_image_surface_get_width(image);
    int h = cairo_image_surface_get_height(image);
    Surface copy = makeSurface(w, h);
    const auto* from = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(image));
    auto* to = reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(copy.get()));
    const int stride = cairo_image_surface_get_stride(image) / 4;
    for (int i = 0; i < stride * h; ++i) {
        std::uint32_t p = from[i];
        auto channel = [&](int shift, double k) {
            return static_cast<std::uint32_t>(((p >> shift) & 0xff) * k + 0.5) << shift;
        };
        to[i] = (p & 0xff000000u) | channel(16, tint.r) | channel(8, tint.g) | channel(0, tint.b);
    }
    cairo_surface_mark_dirty(copy.get());
    return copy;
}

// Paints a picture (pixels at kArtScale) with its lower left at (x, y) of a y-up place drawn at
// `scale` points per unit, the place's origin at (originX, originY) of the page.
void paintAt(cairo_t* cr, cairo_surface_t* image, double originX, double originY, double scale, double x, double y)
{
    double h = cairo_image_surface_get_height(image) / kArtScale;
    cairo_save(cr);
    cairo_translate(cr, originX + x * scale, originY - (y + h) * scale);
    cairo_scale(cr, scale / kArtScale, scale / kArtScale);
    cairo_set_source_surface(cr, image, 0, 0);
    cairo_paint(cr);
    cairo_restore(cr);
}

using PictureLookup = std::function<cairo_surface_t*(const std::string&)>;

// The match skater of a kit in one frame (1–7), its node origin at (x, y) of the page.
void paintSkater(cairo_t* cr, const PictureLookup& picture, const SkaterKit& kit, int frame, double x, double y)
{
    std::vector<const SkaterLayer*> layers;
    for (const SkaterLayer& layer : kSkaterLayers) {
        layers.push_back(&layer);
    }
    std::stable_sort(layers.begin(), layers.end(), [](auto* a, auto* b) { return a->z < b->z; });
    for (const SkaterLayer* layer : layers) {
        cairo_surface_t* image = picture(std::string(layer->prefix) + std::to_string(frame) + ".png");
        if (!image) {
            continue;
        }
        Surface tint = layer->tint ? tinted(image, kit.*(layer->tint)) : nullptr;
        paintAt(cr, tint ? tint.get() : image, x, y, 1, layer->x, layer->y);
    }
}

// One team's cell in its own kit or its alternate: the rink, the skater in the shot's held
// follow-through, the goalie at the middle and (own kit) the menu figure at the right.
void paintTeamCell(cairo_t* cr, const PictureLookup& picture, int team, bool alternate, double left, double top)
{
    cairo_save(cr);
    cairo_rectangle(cr, left, top, kCellWidth, kCellHeight);
    cairo_clip(cr);
    if (cairo_surface_t* ice = picture("ice-720x480.png")) {
        // The rink's middle band, where the players stand.
        paintAt(cr, ice, left, top + kCellHeight, 1, 20, -120);
    }
    const std::string code = match::teamCode(team);
    const match::TeamKit& kit = alternate ? match::alternateKit(team) : match::teamKit(team);
    // The skater in the shot's held follow-through.
    paintSkater(cr, picture, kit.skater, 7, left + 10, top + kCellHeight - 10);
    // The goalie, its node origin at the middle of the cell.
    for (const GoaliePart& part : kGoalieParts) {
        std::string name = part.name;
        if (name.rfind("%s", 0) == 0) {
            name = code + name.substr(2);
            if (alternate) {
                name.insert(name.size() - 4, "_alt");
            }
        }
        cairo_surface_t* image = picture(name);
        if (!image) {
            continue;
        }
        Surface tint = part.tinted ? tinted(image, kit.goalieArm) : nullptr;
        paintAt(cr, tint ? tint.get() : image, left + 390, top + 150, kGoalieScale, part.x, part.y);
    }
    cairo_surface_t* figure = alternate ? nullptr : picture("p" + std::string(match::teamCodeLower(team)) + ".png");
    if (figure) {
        paintAt(cr, figure, left + kCellWidth - 220, top + kCellHeight - 10, 1, 0, 0);
    }
    cairo_select_font_face(cr, "Liberation Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, 28);
    setColor(cr, palette::kWhite);
    cairo_move_to(cr, left + 330, top + 36);
    cairo_show_text(cr, (alternate ? code + " away" : code).c_str());
    cairo_restore(cr);
}

bool writePage(cairo_surface_t* page, const std::string& dir, const std::string& name)
{
    std::string path = (std::filesystem::path(dir) / name).string();
    if (cairo_surface_write_to_png(page, path.c_str()) != CAIRO_STATUS_SUCCESS) {
        stage::logInfo("assetgen", "cannot write the kit sheet %s", path.c_str());
        return false;
    }
    return true;
}

} // namespace

bool writeKitSheets(const std::string& dir, const PictureSet& set)
{
    std::map<std::string, cairo_surface_t*> byName;
    for (std::size_t i = 0; i < set.pictures().size(); ++i) {
        byName[set.pictures()[i]->name] = set.surface(i);
    }
    PictureLookup picture = [&](const std::string& name) -> cairo_surface_t* {
        auto found = byName.find(name);
        return found == byName.end() ? nullptr : found->second;
    };
    bool ok = true;
    // "kits-1.png", "kits-2.png": the own kits; "kits-alt-1.png", "kits-alt-2.png": the alternates.
    for (bool alternate : {false, true}) {
        for (int first = 0; first < match::kTeamCount; first += kTeamsPerSheet) {
            Surface page =
                makeSurface(static_cast<int>(kCellWidth * 2), static_cast<int>(kCellHeight * kTeamsPerSheet / 2));
            cairo_t* cr = cairo_create(page.get());
            for (int team = first; team < first + kTeamsPerSheet; ++team) {
                const double left = ((team - first) % 2) * kCellWidth;
                const double top = ((team - first) / 2) * kCellHeight;
                paintTeamCell(cr, picture, team, alternate, left, top);
            }
            cairo_destroy(cr);
            const std::string name = std::string(alternate ? "kits-alt-" : "kits-") + std::to_string(first / kTeamsPerSheet + 1);
            ok = writePage(page.get(), dir, name + ".png") && ok;
        }
    }
    // The seven frames of the shot side by side, in the game's own colours.
    Surface strip = makeSurface(7 * 250, 380);
    cairo_t* cr = cairo_create(strip.get());
    cairo_set_source_rgb(cr, 0.84, 0.92, 0.98);
    cairo_paint(cr);
    for (int frame = 1; frame <= 7; ++frame) {
        paintSkater(cr, picture, match::brandKit().skater, frame, (frame - 1) * 250 + 5, 370);
    }
    cairo_destroy(cr);
    return writePage(strip.get(), dir, "shot-frames.png") && ok;
}

} // namespace assetgen
