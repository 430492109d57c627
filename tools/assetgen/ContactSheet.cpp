/*
 * Renders the whole picture set, sorts the pictures into groups by atlas, cuts each group into
 * pages of a fixed grid and writes each page as a PNG. The order matters: the pages paint from the
 * surfaces that the first parallel run fills, so that run comes before the page tasks, and the kit
 * sheets are made last from the same set. Page tasks share the set and the sheet list, which they
 * only read, and one atomic flag that gathers write failures.
 */
#include "tools/assetgen/ContactSheet.h"

#include "tools/assetgen/KitSheet.h"
#include "tools/assetgen/Parallel.h"
#include "tools/assetgen/PictureSet.h"
#include "tools/assetgen/art/Draw.h"

#include "stage/base/Log.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <map>

namespace assetgen {

namespace {

constexpr int kColumns = 6;
constexpr int kRows = 5;
constexpr int kCellWidth = 220;
constexpr int kCellHeight = 210;
constexpr int kImageHeight = 160;
constexpr int kMargin = 24;
constexpr int kHeader = 64;
// The values give a page of 1368 by 1138. Only one margin counts in the height, because a cell's
// last caption line sits at 194 of its 210 and leaves room below the bottom row.
constexpr int kPageWidth = kMargin * 2 + kColumns * kCellWidth;
constexpr int kPageHeight = kHeader + kMargin + kRows * kCellHeight;

// True when the visible pixels are mostly near white (sparks, tint masks), which vanish on a
// light background.
bool isMostlyLight(cairo_surface_t* image)
{
    // Reads one 32-bit word per pixel with alpha in the top byte, so the image has to be in
    // cairo's ARGB32 layout. The stride comes in bytes and is divided by 4 to step in words.
    const auto* data = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(image));
    int stride = cairo_image_surface_get_stride(image) / 4;
    double weight = 0;
    double light = 0;
    for (int y = 0; y < cairo_image_surface_get_height(image); ++y) {
        for (int x = 0; x < cairo_image_surface_get_width(image); ++x) {
            std::uint32_t p = data[y * stride + x];
            double a = (p >> 24) / 255.0;
            if (a > 0) {
                // Premultiplied: divide the alpha out before judging the colour.
                double r = ((p >> 16) & 0xff) / 255.0 / a;
                double g = ((p >> 8) & 0xff) / 255.0 / a;
                double b = (p & 0xff) / 255.0 / a;
                // Pixels count by their alpha, so faint edges sway the result less than solid
                // areas.
                weight += a;
                light += a * (0.3 * r + 0.59 * g + 0.11 * b > 0.85 ? 1 : 0);
            }
        }
    }
    // An image with no visible pixel has weight 0 and gives false, which also avoids dividing by
    // zero. With 100 opaque pixels, 61 light ones give true and 60 do not.
    return weight > 0 && light / weight > 0.6;
}

void checkerboard(cairo_t* cr, double x, double y, double w, double h, bool dark)
{
    const double square = 10;
    cairo_save(cr);
    cairo_rectangle(cr, x, y, w, h);
    cairo_clip(cr);
    double base = dark ? 0.22 : 0.93;
    double alternate = dark ? 0.30 : 0.81;
    cairo_set_source_rgb(cr, base, base, base + 0.03);
    cairo_paint(cr);
    cairo_set_source_rgb(cr, alternate, alternate, alternate + 0.04);
    for (int row = 0; row * square < h; ++row) {
        // Odd rows start one square further right, which makes the pattern alternate. Squares may
        // overhang the area and the clip trims them: at a width of 204 the square starting at 200
        // loses 6.
        for (int col = (row % 2); col * square < w; col += 2) {
            cairo_rectangle(cr, x + col * square, y + row * square, square, square);
        }
    }
    cairo_fill(cr);
    cairo_restore(cr);
}

// Shortens the text with an ellipsis until it fits `width`.
std::string fitted(cairo_t* cr, std::string text, double width)
{
    cairo_text_extents_t extents;
    // Measures with the font set on the context, so the caller must choose face and size first.
    cairo_text_extents(cr, text.c_str(), &extents);
    // Each pass drops four bytes and adds three, so the text shrinks by one and the loop ends:
    // "abcdefgh" becomes "abcd...", then "abc...". It stops at four bytes even if that is still
    // too wide.
    while (extents.x_advance > width && text.size() > 4) {
        text.erase(text.size() - 4);
        text += "...";
        cairo_text_extents(cr, text.c_str(), &extents);
    }
    return text;
}

void drawCell(cairo_t* cr, const PictureSpec& picture, cairo_surface_t* image, double x, double y)
{
    const double boxW = kCellWidth - 16;
    const double boxX = x + 8;
    checkerboard(cr, boxX, y, boxW, kImageHeight, isMostlyLight(image));

    double w = cairo_image_surface_get_width(image);
    double h = cairo_image_surface_get_height(image);
    // Fitted to the cell; small pictures grow at most twofold so their pixels stay honest.
    double scale = std::min({2.0, (boxW - 8) / w, (kImageHeight - 8) / h});
    cairo_save(cr);
    // Centres the scaled picture in the box. An image of 392 by 304 gets scale 0.5, becomes 196 by
    // 152 and keeps 4 free on each side.
    cairo_translate(cr, boxX + (boxW - w * scale) / 2, y + (kImageHeight - h * scale) / 2);
    cairo_scale(cr, scale, scale);
    cairo_set_source_surface(cr, image, 0, 0);
    // The filter belongs to the current source pattern, so it must be set after the surface has
    // become the source.
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_paint(cr);
    cairo_restore(cr);

    // The half-unit offset puts the one-unit line on pixel centres, which keeps it crisp instead
    // of spread over two pixels.
    cairo_rectangle(cr, boxX + 0.5, y + 0.5, boxW - 1, kImageHeight - 1);
    cairo_set_source_rgb(cr, 0.72, 0.74, 0.80);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);

    cairo_select_font_face(cr, "Liberation Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, 13);
    setColor(cr, palette::kOutline);
    cairo_move_to(cr, boxX, y + kImageHeight + 18);
    cairo_show_text(cr, fitted(cr, picture.name, boxW).c_str());

    char size[64];
    std::snprintf(size, sizeof size, "%g x %g pt", picture.width, picture.height);
    cairo_select_font_face(cr, "Liberation Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, 11);
    cairo_set_source_rgb(cr, 0.40, 0.42, 0.48);
    cairo_move_to(cr, boxX, y + kImageHeight + 34);
    cairo_show_text(cr, size);
}

// One page of a group. `part` counts from 1, and `pictures` holds indexes that are valid for both
// the set's pictures and its surfaces.
struct Sheet {
    std::string group;
    int part = 0;
    int parts = 0;
    std::vector<std::size_t> pictures;
};

} // namespace

bool writeContactSheets(const std::string& dir)
{
    std::error_code error;
    std::filesystem::create_directories(dir, error);
    // The folder's presence decides, not the error code, so a folder that was already there is
    // fine.
    if (!std::filesystem::is_directory(dir)) {
        stage::logInfo("assetgen", "cannot create the contact sheet folder %s", dir.c_str());
        return false;
    }
    PictureSet set;
    std::vector<std::function<void()>> tasks;
    set.addRenderTasks(tasks);
    runParallel(tasks);

    // The map keeps groups in name order, so sheet numbers do not depend on which group was
    // registered first. Inside a group the order of the set is kept.
    std::map<std::string, std::vector<std::size_t>> groups;
    for (std::size_t i = 0; i < set.pictures().size(); ++i) {
        const std::string& atlas = set.pictures()[i]->atlas;
        groups[atlas.empty() ? "picture files" : "atlas " + atlas].push_back(i);
    }
    std::vector<Sheet> sheets;
    const std::size_t perSheet = kColumns * kRows;
    for (const auto& [group, members] : groups) {
        // Rounds up: 31 pictures give (31 + 29) / 30 = 2 parts, and the second takes the range
        // from 30 to 31.
        int parts = static_cast<int>((members.size() + perSheet - 1) / perSheet);
        for (int part = 0; part < parts; ++part) {
            Sheet sheet{group, part + 1, parts, {}};
            auto from = members.begin() + part * perSheet;
            auto to = members.begin() + std::min(members.size(), (part + 1) * perSheet);
            sheet.pictures.assign(from, to);
            sheets.push_back(std::move(sheet));
        }
    }

    std::atomic<bool> ok{true};
    std::vector<std::function<void()>> pages;
    for (std::size_t index = 0; index < sheets.size(); ++index) {
        // `index` is copied because the loop variable has moved on by the time the task runs. The
        // rest is captured by reference and lives until the function returns.
        pages.push_back([&, index] {
            const Sheet& sheet = sheets[index];
            Surface page = makeSurface(kPageWidth, kPageHeight);
            cairo_t* cr = cairo_create(page.get());
            cairo_set_source_rgb(cr, 1, 1, 1);
            cairo_paint(cr);
            cairo_rectangle(cr, 0, 0, kPageWidth, kHeader);
            setColor(cr, palette::kBlue);
            cairo_fill(cr);
            char title[256];
            std::snprintf(title, sizeof title, "Brimfrost  |  %s  (%d/%d)  |  sheet %zu of %zu", sheet.group.c_str(),
                sheet.part, sheet.parts, index + 1, sheets.size());
            cairo_select_font_face(cr, "Liberation Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
            cairo_set_font_size(cr, 24);
            cairo_set_source_rgb(cr, 1, 1, 1);
            cairo_move_to(cr, kMargin, kHeader / 2 + 9);
            cairo_show_text(cr, title);
            for (std::size_t i = 0; i < sheet.pictures.size(); ++i) {
                std::size_t picture = sheet.pictures[i];
                // Cells fill row by row: picture 8 lands in column 2 of row 1, at x = 24 + 440 =
                // 464 and y = 88 + 210 = 298.
                double x = kMargin + static_cast<double>(i % kColumns) * kCellWidth;
                double y = kHeader + kMargin + static_cast<double>(i / kColumns) * kCellHeight;
                drawCell(cr, *set.pictures()[picture], set.surface(picture), x, y);
            }
            cairo_destroy(cr);
            char name[32];
            std::snprintf(name, sizeof name, "sheet-%02zu.png", index + 1);
            std::string path = (std::filesystem::path(dir) / name).string();
            if (cairo_surface_write_to_png(page.get(), path.c_str()) != CAIRO_STATUS_SUCCESS) {
                stage::logInfo("assetgen", "cannot write the contact sheet %s", path.c_str());
                ok = false;
            }
        });
    }
    runParallel(pages);
    // Runs even after a page has failed, so one bad file does not hold back the kit sheets.
    if (!writeKitSheets(dir, set)) {
        ok = false;
    }
    stage::logInfo("assetgen", "%zu contact sheets of %zu pictures in %s", sheets.size(), set.pictures().size(),
        dir.c_str());
    return ok;
}

} // namespace assetgen
