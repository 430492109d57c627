#include "stage/render/TextRasterizer.h"

#include "stage/base/Log.h"
#include "stage/io/FileUtils.h"
#include "stage/base/Utf8.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace stage::TextRasterizer {

namespace {

const char* kTag = "Label";

std::string fontFileName(const std::string& fontName)
{
    if (fontName.size() > 4 && fontName.compare(fontName.size() - 4, 4, ".ttf") == 0) {
        return fontName;
    }
    return fontName == "Helvetica-Bold" ? "LiberationSans-Bold.ttf" : "LiberationSans-Regular.ttf";
}

FT_Library freeType()
{
    static FT_Library sLibrary = [] {
        FT_Library library = nullptr;
        if (FT_Init_FreeType(&library) != 0) {
            logInfo(kTag, "FreeType could not start; no text is drawn");
            return static_cast<FT_Library>(nullptr);
        }
        return library;
    }();
    return sLibrary;
}

/// Why a font that opened cannot draw, or empty when it can. A file cut short still opens:
/// FreeType reads its table directory and quietly drops the tables that lie past the end, and
/// every glyph is then blank. So a letter is drawn as a probe.
std::string unusableReason(FT_Face face)
{
    if (FT_Get_Char_Index(face, 'A') == 0) {
        return {}; // a font without Latin letters: nothing to probe with
    }
    FT_Error error = FT_Load_Char(face, 'A', FT_LOAD_NO_SCALE | FT_LOAD_NO_HINTING);
    if (error != 0 || face->glyph->format != FT_GLYPH_FORMAT_OUTLINE || face->glyph->outline.n_points == 0) {
        return "is cut short or damaged: its glyphs have no outlines";
    }
    return {};
}

/// The font face of the file at `path`, or null with the reason in `why`.
FT_Face loadFace(const std::string& path, std::string& why)
{
    FT_Library library = freeType();
    if (!library) {
        why = "cannot be read: FreeType did not start";
        return nullptr;
    }
    FT_Face face = nullptr;
    FT_Error error = FT_New_Face(library, path.c_str(), 0, &face);
    if (error != 0) {
        why = error == FT_Err_Unknown_File_Format ? "is not a font file"
                                                  : "cannot be read as a font (FreeType error " + std::to_string(error) + ")";
        return nullptr;
    }
    why = unusableReason(face);
    if (!why.empty() || face->units_per_EM == 0) {
        why = why.empty() ? "has no scalable outlines" : why;
        FT_Done_Face(face);
        return nullptr;
    }
    return face;
}

/// The files a font name may come from, best first: the game's own folder, then the system's.
std::vector<std::string> fontPathsFor(const std::string& fontName)
{
    std::string file = fontFileName(fontName);
    FileUtils* files = FileUtils::getInstance();
    std::vector<std::string> paths;
    if (file != fontName) {
        std::string bundled = files->fullPathForFilename("fonts/" + file);
        if (!bundled.empty()) {
            paths.push_back(bundled);
        }
        std::string system = std::string(STAGE_SYSTEM_FONT_DIR) + "/" + file;
        if (files->isFileExist(system)) {
            paths.push_back(system);
        }
    } else if (std::string path = files->fullPathForFilename(file); !path.empty()) {
        paths.push_back(path);
    }
    return paths;
}

// Faces stay loaded for the life of the process: a game uses two or three fonts. A file that
// cannot be used gives way to the next one, and at last to Helvetica (its bold cut for a bold
// name), each time with the reason in the log.
FT_Face faceFor(const std::string& fontName)
{
    static std::map<std::string, FT_Face> sFaces;
    auto found = sFaces.find(fontName);
    if (found != sFaces.end()) {
        return found->second;
    }
    FT_Face face = nullptr;
    std::vector<std::string> paths = fontPathsFor(fontName);
    for (const std::string& path : paths) {
        std::string why;
        face = loadFace(path, why);
        if (face) {
            break;
        }
        logInfo(kTag, "font file %s for \"%s\" %s; %s", path.c_str(), fontName.c_str(), why.c_str(),
                &path == &paths.back() ? "using the default font" : "trying the next copy");
    }
    if (!face) {
        if (paths.empty()) {
            logInfo(kTag, "font file %s for \"%s\" not found, using the default font",
                    fontFileName(fontName).c_str(), fontName.c_str());
        }
        const char* fallback = fontName.find("Bold") != std::string::npos ? "Helvetica-Bold" : "Helvetica";
        face = fontName == fallback ? nullptr : faceFor(fallback);
    }
    sFaces.emplace(fontName, face);
    return face;
}

/// A face set to one size, as the glyphs are laid out and drawn: unhinted outlines, advances
/// unrounded (so a label measures the same at every on-screen size), lines as high as the
/// font's design says, glyphs placed at the nearest whole pixel.
class SizedFace {
public:
    SizedFace(FT_Face face, float size) : mFace(face), mSize(size)
    {
        if (mFace) {
            mUsable = FT_Set_Char_Size(mFace, 0, static_cast<FT_F26Dot6>(std::lround(size * 64)), 72, 72) == 0;
        }
    }
    bool usable() const { return mUsable; }
    double ascent() const { return mFace->ascender * double(mSize) / mFace->units_per_EM; }
    double lineHeight() const { return mFace->height * double(mSize) / mFace->units_per_EM; }

    double advanceOf(const std::string& text) const
    {
        double advance = 0;
        for (char32_t code : utf8::decode(text)) {
            advance += glyphAdvance(FT_Get_Char_Index(mFace, code));
        }
        return advance;
    }

    /// Adds the coverage of `text` into `alpha` (width × height), its pen starting at (x, baseline).
    void draw(const std::string& text, double x, double baseline, std::vector<uint8_t>& alpha, int width,
              int height) const
    {
        const int top = static_cast<int>(std::floor(baseline + 0.5));
        for (char32_t code : utf8::decode(text)) {
            FT_UInt glyph = FT_Get_Char_Index(mFace, code);
            if (FT_Load_Glyph(mFace, glyph, kLoadFlags) == 0 && FT_Render_Glyph(mFace->glyph, FT_RENDER_MODE_NORMAL) == 0) {
                const FT_Bitmap& bitmap = mFace->glyph->bitmap;
                const int left = static_cast<int>(std::floor(x + 0.5)) + mFace->glyph->bitmap_left;
                const int row0 = top - mFace->glyph->bitmap_top;
                for (int row = 0; row < static_cast<int>(bitmap.rows); ++row) {
                    const int y = row0 + row;
                    if (y < 0 || y >= height) {
                        continue;
                    }
                    const unsigned char* source = bitmap.buffer + static_cast<std::ptrdiff_t>(row) * bitmap.pitch;
                    uint8_t* target = alpha.data() + static_cast<std::size_t>(y) * width;
                    for (int column = 0; column < static_cast<int>(bitmap.width); ++column) {
                        const int px = left + column;
                        if (px >= 0 && px < width) {
                            // Overlapping glyphs add up, as a glyph mask does.
                            target[px] = static_cast<uint8_t>(std::min(255, target[px] + source[column]));
                        }
                    }
                }
            }
            x += glyphAdvance(glyph);
        }
    }

private:
    static constexpr FT_Int32 kLoadFlags = FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_NORMAL;

    double glyphAdvance(FT_UInt glyph) const
    {
        // Measuring runs on every setString: each glyph's advance is loaded once per size.
        static std::map<std::pair<FT_Face, long>, std::map<FT_UInt, double>> sAdvances;
        auto& advances = sAdvances[{mFace, std::lround(mSize * 64)}];
        auto found = advances.find(glyph);
        if (found != advances.end()) {
            return found->second;
        }
        double advance = 0;
        if (FT_Load_Glyph(mFace, glyph, kLoadFlags) == 0) {
            advance = mFace->glyph->linearHoriAdvance / 65536.0;
        }
        advances.emplace(glyph, advance);
        return advance;
    }

    FT_Face mFace;
    float mSize;
    bool mUsable = false;
};

// Breaks a word wider than the box between characters, so nothing runs out of the box.
void breakLongWord(const SizedFace& face, const std::string& word, double maxWidth, std::vector<std::string>& lines)
{
    std::string line;
    for (std::size_t offset = 0; offset < word.size();) {
        std::size_t length = utf8::characterLengthAt(word, offset);
        std::string candidate = line + word.substr(offset, length);
        if (!line.empty() && face.advanceOf(candidate) > maxWidth) {
            lines.push_back(line);
            line = word.substr(offset, length);
        } else {
            line = std::move(candidate);
        }
        offset += length;
    }
    lines.push_back(line);
}

void wrapParagraph(const SizedFace& face, const std::string& paragraph, double maxWidth, std::vector<std::string>& lines)
{
    if (maxWidth <= 0 || face.advanceOf(paragraph) <= maxWidth) {
        lines.push_back(paragraph);
        return;
    }
    std::string line;
    std::size_t start = 0;
    while (start <= paragraph.size()) {
        std::size_t end = paragraph.find(' ', start);
        if (end == std::string::npos) {
            end = paragraph.size();
        }
        std::string word = paragraph.substr(start, end - start);
        std::string candidate = line.empty() ? word : line + " " + word;
        if (face.advanceOf(candidate) <= maxWidth) {
            line = std::move(candidate);
        } else {
            if (!line.empty()) {
                lines.push_back(line);
            }
            line.clear();
            if (face.advanceOf(word) > maxWidth) {
                breakLongWord(face, word, maxWidth, lines);
                line = lines.back();
                lines.pop_back();
            } else {
                line = word;
            }
        }
        start = end + 1;
    }
    lines.push_back(line);
}

struct Layout {
    std::vector<std::string> lines;
    std::vector<double> widths;
    double lineHeight = 0;
    double ascent = 0;
    Size size;
};

Layout layOut(const SizedFace& face, const std::string& rawText, const TextStyle& style)
{
    // Text from outside (names from the leaderboard, typed text) may be malformed: it is cleaned
    // first, so each byte that is no character draws as one replacement mark.
    const std::string text = utf8::sanitized(rawText);
    Layout layout;
    if (!std::isfinite(style.fontSize) || style.fontSize <= 0) {
        logInfo(kTag, "font size %g of \"%s\" cannot be drawn", style.fontSize, style.fontName.c_str());
        return layout;
    }
    if (!face.usable()) {
        return layout;
    }
    std::size_t start = 0;
    while (true) {
        std::size_t end = text.find('\n', start);
        wrapParagraph(face, text.substr(start, end == std::string::npos ? std::string::npos : end - start),
                      style.dimensions.width, layout.lines);
        if (end == std::string::npos) {
            break;
        }
        start = end + 1;
    }
    layout.lineHeight = face.lineHeight();
    layout.ascent = face.ascent();
    double widest = 0;
    for (const std::string& line : layout.lines) {
        layout.widths.push_back(face.advanceOf(line));
        widest = std::max(widest, layout.widths.back());
    }
    double textHeight = layout.lineHeight * static_cast<double>(layout.lines.size());
    layout.size.width = style.dimensions.width > 0 ? style.dimensions.width : static_cast<float>(std::ceil(widest));
    layout.size.height =
        style.dimensions.height > 0 ? style.dimensions.height : static_cast<float>(std::ceil(textHeight));
    return layout;
}

SizedFace sizedFace(const TextStyle& style)
{
    bool drawable = std::isfinite(style.fontSize) && style.fontSize > 0;
    return SizedFace(drawable ? faceFor(style.fontName) : nullptr, style.fontSize);
}

} // namespace

std::string fontPathFor(const std::string& fontName)
{
    std::vector<std::string> paths = fontPathsFor(fontName);
    return paths.empty() ? std::string() : paths.front();
}

Size measure(const std::string& text, const TextStyle& style)
{
    return layOut(sizedFace(style), text, style).size;
}

bool rasterize(const std::string& text, const TextStyle& style, TextBitmap& out)
{
    out = TextBitmap();
    SizedFace face = sizedFace(style);
    Layout layout = layOut(face, text, style);
    int width = static_cast<int>(std::ceil(layout.size.width));
    int height = static_cast<int>(std::ceil(layout.size.height));
    if (text.empty() || width <= 0 || height <= 0) {
        return false;
    }
    std::vector<uint8_t> alpha(static_cast<std::size_t>(width) * height, 0);
    double textHeight = layout.lineHeight * static_cast<double>(layout.lines.size());
    double top = 0;
    if (style.vAlignment == TextVAlignment::kCenter) {
        top = (height - textHeight) * 0.5;
    } else if (style.vAlignment == TextVAlignment::kBottom) {
        top = height - textHeight;
    }
    for (std::size_t i = 0; i < layout.lines.size(); ++i) {
        double x = 0;
        if (style.hAlignment == TextHAlignment::kCenter) {
            x = (width - layout.widths[i]) * 0.5;
        } else if (style.hAlignment == TextHAlignment::kRight) {
            x = width - layout.widths[i];
        }
        face.draw(layout.lines[i], x, top + layout.ascent + layout.lineHeight * static_cast<double>(i), alpha, width,
                  height);
    }
    // White, premultiplied: every channel is the coverage.
    out.width = width;
    out.height = height;
    out.rgba.resize(alpha.size() * 4);
    for (std::size_t i = 0; i < alpha.size(); ++i) {
        std::fill_n(out.rgba.data() + i * 4, 4, alpha[i]);
    }
    return true;
}

} // namespace stage::TextRasterizer
