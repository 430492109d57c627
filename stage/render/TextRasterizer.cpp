#include "stage/render/TextRasterizer.h"

#include "stage/base/Log.h"
#include "stage/io/FileUtils.h"
#include "stage/base/Utf8.h"

#include <cairo-ft.h>
#include <cairo.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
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
            logInfo(kTag, "FreeType could not start; text uses cairo's default font");
            return static_cast<FT_Library>(nullptr);
        }
        return library;
    }();
    return sLibrary;
}

const cairo_user_data_key_t sFaceKey{};

void doneFace(void* face)
{
    FT_Done_Face(static_cast<FT_Face>(face));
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
cairo_font_face_t* loadFace(const std::string& path, std::string& why)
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
    if (!why.empty()) {
        FT_Done_Face(face);
        return nullptr;
    }
    cairo_font_face_t* fontFace = cairo_ft_font_face_create_for_ft_face(face, 0);
    // cairo holds the FreeType face for as long as the font face lives, then lets it go.
    if (cairo_font_face_set_user_data(fontFace, &sFaceKey, face, doneFace) != CAIRO_STATUS_SUCCESS) {
        cairo_font_face_destroy(fontFace);
        FT_Done_Face(face);
        why = "cannot be used: out of memory";
        return nullptr;
    }
    return fontFace;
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
// cannot be used gives way to the next one, and at last to cairo's default font, each time
// with the reason in the log.
cairo_font_face_t* faceFor(const std::string& fontName)
{
    static std::map<std::string, cairo_font_face_t*> sFaces;
    auto found = sFaces.find(fontName);
    if (found != sFaces.end()) {
        return found->second;
    }
    cairo_font_face_t* face = nullptr;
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
        bool bold = fontName.find("Bold") != std::string::npos;
        face = cairo_toy_font_face_create("sans-serif", CAIRO_FONT_SLANT_NORMAL,
                                          bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    }
    sFaces.emplace(fontName, face);
    return face;
}

void applyFont(cairo_t* cr, const TextStyle& style)
{
    cairo_set_font_face(cr, faceFor(style.fontName));
    cairo_set_font_size(cr, style.fontSize);
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    // Unhinted metrics scale linearly, so a label measures the same at every on-screen size.
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_set_font_options(cr, options);
    cairo_font_options_destroy(options);
}

// A scratch context for measuring; measuring happens on every setString.
cairo_t* measuringContext()
{
    static cairo_t* sContext = [] {
        cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1);
        cairo_t* cr = cairo_create(surface);
        cairo_surface_destroy(surface);
        return cr;
    }();
    return sContext;
}

double advanceOf(cairo_t* cr, const std::string& text)
{
    if (text.empty()) {
        return 0;
    }
    cairo_text_extents_t extents;
    cairo_text_extents(cr, text.c_str(), &extents);
    return extents.x_advance;
}

// Breaks a word wider than the box between characters, so nothing runs out of the box.
void breakLongWord(cairo_t* cr, const std::string& word, double maxWidth, std::vector<std::string>& lines)
{
    std::string line;
    for (std::size_t offset = 0; offset < word.size();) {
        std::size_t length = utf8::characterLengthAt(word, offset);
        std::string candidate = line + word.substr(offset, length);
        if (!line.empty() && advanceOf(cr, candidate) > maxWidth) {
            lines.push_back(line);
            line = word.substr(offset, length);
        } else {
            line = std::move(candidate);
        }
        offset += length;
    }
    lines.push_back(line);
}

void wrapParagraph(cairo_t* cr, const std::string& paragraph, double maxWidth, std::vector<std::string>& lines)
{
    if (maxWidth <= 0 || advanceOf(cr, paragraph) <= maxWidth) {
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
        if (advanceOf(cr, candidate) <= maxWidth) {
            line = std::move(candidate);
        } else {
            if (!line.empty()) {
                lines.push_back(line);
            }
            line.clear();
            if (advanceOf(cr, word) > maxWidth) {
                breakLongWord(cr, word, maxWidth, lines);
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

Layout layOut(cairo_t* cr, const std::string& rawText, const TextStyle& style)
{
    // cairo refuses malformed UTF-8 and then stays in error: text from outside (names from the
    // leaderboard, typed text) is cleaned first.
    const std::string text = utf8::sanitized(rawText);
    Layout layout;
    // A size of 0 (or NaN) would make the font matrix singular, and cairo's error would stick to
    // the shared measuring context: every later label would measure 0.
    if (!std::isfinite(style.fontSize) || style.fontSize <= 0) {
        logInfo(kTag, "font size %g of \"%s\" cannot be drawn", style.fontSize, style.fontName.c_str());
        return layout;
    }
    applyFont(cr, style);
    std::size_t start = 0;
    while (true) {
        std::size_t end = text.find('\n', start);
        wrapParagraph(cr, text.substr(start, end == std::string::npos ? std::string::npos : end - start),
                      style.dimensions.width, layout.lines);
        if (end == std::string::npos) {
            break;
        }
        start = end + 1;
    }
    cairo_font_extents_t font;
    cairo_font_extents(cr, &font);
    layout.lineHeight = font.height;
    layout.ascent = font.ascent;
    double widest = 0;
    for (const std::string& line : layout.lines) {
        layout.widths.push_back(advanceOf(cr, line));
        widest = std::max(widest, layout.widths.back());
    }
    double textHeight = layout.lineHeight * static_cast<double>(layout.lines.size());
    layout.size.width = style.dimensions.width > 0 ? style.dimensions.width : static_cast<float>(std::ceil(widest));
    layout.size.height =
        style.dimensions.height > 0 ? style.dimensions.height : static_cast<float>(std::ceil(textHeight));
    return layout;
}

} // namespace

std::string fontPathFor(const std::string& fontName)
{
    std::vector<std::string> paths = fontPathsFor(fontName);
    return paths.empty() ? std::string() : paths.front();
}

Size measure(const std::string& text, const TextStyle& style)
{
    return layOut(measuringContext(), text, style).size;
}

bool rasterize(const std::string& text, const TextStyle& style, TextBitmap& out)
{
    out = TextBitmap();
    Layout layout = layOut(measuringContext(), text, style);
    int width = static_cast<int>(std::ceil(layout.size.width));
    int height = static_cast<int>(std::ceil(layout.size.height));
    if (text.empty() || width <= 0 || height <= 0) {
        return false;
    }
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        logInfo(kTag, "no memory for a %dx%d text picture", width, height);
        cairo_surface_destroy(surface);
        return false;
    }
    cairo_t* cr = cairo_create(surface);
    applyFont(cr, style);
    cairo_set_source_rgb(cr, 1, 1, 1);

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
        cairo_move_to(cr, x, top + layout.ascent + layout.lineHeight * static_cast<double>(i));
        cairo_show_text(cr, layout.lines[i].c_str());
    }
    cairo_destroy(cr);
    cairo_surface_flush(surface);

    // cairo keeps premultiplied ARGB in native 32-bit words; the textures take RGBA bytes.
    const unsigned char* data = cairo_image_surface_get_data(surface);
    int stride = cairo_image_surface_get_stride(surface);
    out.width = width;
    out.height = height;
    out.rgba.resize(static_cast<std::size_t>(width) * height * 4);
    for (int y = 0; y < height; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        uint8_t* target = out.rgba.data() + static_cast<std::size_t>(y) * width * 4;
        for (int x = 0; x < width; ++x) {
            uint32_t pixel = row[x];
            target[x * 4 + 0] = static_cast<uint8_t>(pixel >> 16);
            target[x * 4 + 1] = static_cast<uint8_t>(pixel >> 8);
            target[x * 4 + 2] = static_cast<uint8_t>(pixel);
            target[x * 4 + 3] = static_cast<uint8_t>(pixel >> 24);
        }
    }
    cairo_surface_destroy(surface);
    return true;
}

} // namespace stage::TextRasterizer
