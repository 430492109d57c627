#include "tools/assetgen/BitmapFonts.h"

#include "tools/assetgen/AtlasWriter.h"
#include "tools/assetgen/art/Palette.h"

#include "stage/base/Log.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_STROKER_H

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

namespace assetgen {

namespace {

constexpr const char* kTag = "assetgen";
constexpr const char* kBoldFont = "LiberationSans-Bold.ttf";
constexpr const char* kRegularFont = "LiberationSans-Regular.ttf";

// What the numeric labels show: counts, scores, ranks, percentages, clock times, amounts.
constexpr const char* kCharacters = "0123456789-+%:.,/ ";

struct FontStyle {
    const char* file;   ///< the .fnt name
    double emPoints;    ///< em size in points (rendered at twice that in pixels)
    bool gold;          ///< gold fill with a navy outline instead of plain white
};

// nums: the counting score bubble, about 48 pt from line to line. zero-thre-nums-font: table
// values beside 40 pt texts scaled down, so a smaller em. starfont: the ranking points under
// the championship panel, drawn in gold so that they stand out without a tint.
constexpr FontStyle kFonts[] = {
    {"nums.fnt", 42, false},
    {"zero-thre-nums-font.fnt", 20, false},
    {"starfont.fnt", 24, true},
};

struct Glyph {
    char character = 0;
    Surface image;     // null for the space
    int xOffset = 0;   // from the pen position to the image's left edge
    int yOffset = 0;   // from the line's top to the image's top edge
    int xAdvance = 0;
};

struct Bitmap {
    FT_BitmapGlyph glyph = nullptr;
    ~Bitmap() { FT_Done_Glyph(reinterpret_cast<FT_Glyph>(glyph)); }
};

// The glyph as a coverage bitmap, optionally grown by a stroke of `border` pixels outside it.
bool rasterise(FT_Face face, FT_Stroker stroker, Bitmap& out)
{
    FT_Glyph glyph = nullptr;
    if (FT_Get_Glyph(face->glyph, &glyph) != 0) {
        return false;
    }
    if (stroker && FT_Glyph_StrokeBorder(&glyph, stroker, 0, 1) != 0) {
        FT_Done_Glyph(glyph);
        return false;
    }
    if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, 1) != 0) {
        FT_Done_Glyph(glyph);
        return false;
    }
    out.glyph = reinterpret_cast<FT_BitmapGlyph>(glyph);
    return true;
}

// Paints a coverage bitmap into the premultiplied surface, `colorAt(row)` giving the colour of
// each row, over what is already there.
template <typename ColorAt>
void paintCoverage(cairo_surface_t* surface, const FT_BitmapGlyph glyph, int x0, int y0, ColorAt colorAt)
{
    auto* data = reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(surface));
    int stride = cairo_image_surface_get_stride(surface) / 4;
    const FT_Bitmap& bitmap = glyph->bitmap;
    for (unsigned y = 0; y < bitmap.rows; ++y) {
        Rgb color = colorAt(y0 + static_cast<int>(y));
        for (unsigned x = 0; x < bitmap.width; ++x) {
            double a = bitmap.buffer[y * bitmap.pitch + x] / 255.0;
            std::uint32_t& pixel = data[(y0 + y) * stride + x0 + x];
            auto channel = [&](int shift, double value) {
                double under = ((pixel >> shift) & 0xff) / 255.0;
                return static_cast<std::uint32_t>(std::lround((value * a + under * (1 - a)) * 255)) << shift;
            };
            pixel = channel(24, 1.0) | channel(16, color.r) | channel(8, color.g) | channel(0, color.b);
        }
    }
}

bool renderGlyph(FT_Face face, FT_Stroker stroker, int ascender, Glyph& out)
{
    if (FT_Load_Char(face, static_cast<unsigned char>(out.character), FT_LOAD_DEFAULT) != 0) {
        return false;
    }
    out.xAdvance = static_cast<int>(std::lround(face->glyph->advance.x / 64.0));
    if (out.character == ' ') {
        return true;
    }
    Bitmap fill;
    Bitmap border;
    if (!rasterise(face, nullptr, fill) || (stroker && !rasterise(face, stroker, border))) {
        return false;
    }
    // The border bitmap is the larger one when there is one; both share the glyph's origin.
    const FT_BitmapGlyph outer = border.glyph ? border.glyph : fill.glyph;
    const int margin = 1;
    int width = static_cast<int>(outer->bitmap.width) + 2 * margin;
    int height = static_cast<int>(outer->bitmap.rows) + 2 * margin;
    out.image = makeSurface(width, height);
    cairo_surface_flush(out.image.get());
    int left = outer->left - margin;
    int top = outer->top + margin;
    if (border.glyph) {
        paintCoverage(out.image.get(), border.glyph, border.glyph->left - left, top - border.glyph->top,
            [](int) { return palette::kOutline; });
        // Light gold at the top of the glyph to a deeper gold at the baseline.
        double span = std::max(1, fill.glyph->top);
        int fillTop = top - fill.glyph->top;
        paintCoverage(out.image.get(), fill.glyph, fill.glyph->left - left, fillTop, [&](int row) {
            double t = std::clamp((row - fillTop) / span, 0.0, 1.0);
            const Rgb& a = palette::kGold;
            const Rgb& b = palette::kGoldDark;
            return Rgb{a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
        });
    } else {
        paintCoverage(out.image.get(), fill.glyph, margin, margin, [](int) { return palette::kWhite; });
    }
    cairo_surface_mark_dirty(out.image.get());
    out.xOffset = left;
    out.yOffset = ascender - top;
    return true;
}

std::string pageName(const std::string& fontFile)
{
    return fontFile.substr(0, fontFile.rfind('.')) + "_0.png";
}

void writeFont(OutputFolder& out, const std::filesystem::path& fontPath, const FontStyle& style)
{
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    if (FT_Init_FreeType(&library) != 0 || FT_New_Face(library, fontPath.c_str(), 0, &face) != 0) {
        stage::logInfo(kTag, "cannot open the font %s for %s", fontPath.c_str(), style.file);
        out.noteFailure();
        if (library) {
            FT_Done_FreeType(library);
        }
        return;
    }
    const int pixelSize = static_cast<int>(std::lround(style.emPoints * kArtScale));
    FT_Set_Pixel_Sizes(face, 0, pixelSize);
    FT_Stroker stroker = nullptr;
    int border = 0;
    if (style.gold) {
        border = std::max(2, pixelSize / 14);
        FT_Stroker_New(library, &stroker);
        FT_Stroker_Set(stroker, border * 64, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    }
    const int ascender = static_cast<int>(std::lround(face->size->metrics.ascender / 64.0)) + border;
    const int lineHeight = static_cast<int>(std::lround(face->size->metrics.height / 64.0)) + 2 * border;

    std::vector<Glyph> glyphs;
    bool ok = true;
    for (const char* c = kCharacters; *c; ++c) {
        Glyph glyph;
        glyph.character = *c;
        ok = renderGlyph(face, stroker, ascender, glyph) && ok;
        glyphs.push_back(std::move(glyph));
    }
    if (stroker) {
        FT_Stroker_Done(stroker);
    }
    FT_Done_Face(face);
    FT_Done_FreeType(library);
    if (!ok) {
        stage::logInfo(kTag, "cannot render the glyphs of %s", style.file);
        out.noteFailure();
        return;
    }

    // The space has no picture; give it a 1 x 1 transparent cell so that every char has a place.
    std::vector<cairo_surface_t*> images;
    Surface blank = makeSurface(1, 1);
    for (const Glyph& glyph : glyphs) {
        images.push_back(glyph.image ? glyph.image.get() : blank.get());
    }
    AtlasLayout layout;
    Surface page = composeTexture(images, layout);
    if (!page) {
        stage::logInfo(kTag, "the glyphs of %s do not fit one page", style.file);
        out.noteFailure();
        return;
    }

    const std::string page0 = pageName(style.file);
    std::string text;
    text += "info face=\"Liberation Sans\" size=" + std::to_string(pixelSize) +
            " bold=1 italic=0 charset=\"\" unicode=1 stretchH=100 smooth=1 aa=1 padding=0,0,0,0 "
            "spacing=" + std::to_string(kAtlasPadding) + "," + std::to_string(kAtlasPadding) +
            " outline=" + std::to_string(border) + "\n";
    text += "common lineHeight=" + std::to_string(lineHeight) + " base=" + std::to_string(ascender) +
            " scaleW=" + std::to_string(layout.width) + " scaleH=" + std::to_string(layout.height) +
            " pages=1 packed=0\n";
    text += "page id=0 file=\"" + page0 + "\"\n";
    text += "chars count=" + std::to_string(glyphs.size()) + "\n";
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
        const Glyph& glyph = glyphs[i];
        int w = glyph.image ? cairo_image_surface_get_width(glyph.image.get()) : 0;
        int h = glyph.image ? cairo_image_surface_get_height(glyph.image.get()) : 0;
        text += "char id=" + std::to_string(static_cast<unsigned char>(glyph.character)) +
                " x=" + std::to_string(layout.places[i].x) + " y=" + std::to_string(layout.places[i].y) +
                " width=" + std::to_string(w) + " height=" + std::to_string(h) +
                " xoffset=" + std::to_string(glyph.xOffset) + " yoffset=" + std::to_string(glyph.yOffset) +
                " xadvance=" + std::to_string(glyph.xAdvance) + " page=0 chnl=15\n";
    }
    text += "kernings count=0\n";
    out.writePng(page0, page.get());
    out.writeText(style.file, text);
}

} // namespace

void addFontTasks(OutputFolder& out, const std::filesystem::path& fontDir,
    std::vector<std::function<void()>>& tasks)
{
    for (const FontStyle& style : kFonts) {
        tasks.push_back([&out, path = fontDir / kBoldFont, &style] { writeFont(out, path, style); });
    }
}

bool haveFonts(const std::filesystem::path& fontDir)
{
    for (const char* font : {kRegularFont, kBoldFont}) {
        std::error_code error;
        if (!std::filesystem::is_regular_file(fontDir / font, error)) {
            stage::logInfo(kTag, "no font %s in %s: install fonts-liberation2 or pass --fonts DIR", font,
                fontDir.c_str());
            return false;
        }
    }
    return true;
}

bool copyBundledFonts(OutputFolder& out, const std::filesystem::path& fontDir)
{
    bool ok = out.copyFile(fontDir / kRegularFont, std::string("fonts/") + kRegularFont);
    return out.copyFile(fontDir / kBoldFont, std::string("fonts/") + kBoldFont) && ok;
}

} // namespace assetgen
