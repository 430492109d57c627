#pragma once

#include "stage/base/Geometry.h"

#include <cstdint>
#include <string>
#include <vector>

namespace stage {

enum class TextHAlignment { kLeft, kCenter, kRight };
enum class TextVAlignment { kTop, kCenter, kBottom };

/// How a text is set: the font, its size, and an optional box in the same unit as the size.
/// A box edge of 0 follows the text; a box width above 0 also wraps the text at that width.
struct TextStyle {
    std::string fontName = "Helvetica";
    float fontSize = 12;
    Size dimensions;
    TextHAlignment hAlignment = TextHAlignment::kCenter;
    TextVAlignment vAlignment = TextVAlignment::kTop;
};

/// White antialiased text, colour premultiplied by alpha, rows top to bottom.
struct TextBitmap {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;
};

/// Turns UTF-8 text into pixels with FreeType. "Helvetica" (and any name it does not
/// know) is Liberation Sans, "Helvetica-Bold" its bold cut; a name ending in ".ttf" is a font file.
/// Fonts are looked up in the resource folder's "fonts/" first, then in the system font folder.
/// A file that is missing, not a font, or cut short logs why, once (tag "Label"), and the next
/// copy or else Helvetica (Helvetica-Bold for a bold name) stands in. Main thread only.
namespace TextRasterizer {

/// The size the text takes at `style`: the box where it has one, else the laid-out lines
/// (rounded up to whole units). An empty text is as high as one line and 0 wide.
Size measure(const std::string& text, const TextStyle& style);
/// Draws the text into a bitmap of measure() rounded up to whole pixels; false (and an empty
/// bitmap) when there is nothing to draw.
bool rasterize(const std::string& text, const TextStyle& style, TextBitmap& out);
/// The font file a name stands for (the first copy found), or empty when no folder holds it.
std::string fontPathFor(const std::string& fontName);

} // namespace TextRasterizer

} // namespace stage
