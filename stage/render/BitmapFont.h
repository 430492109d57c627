#pragma once

#include "stage/base/Geometry.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>

namespace stage {

/// One glyph of a bitmap font, in pixels of its page picture.
struct BitmapGlyph {
    Rect rect;      // where the glyph is on the page (y down from the top row)
    float xOffset = 0;
    float yOffset = 0; // from the top of the line to the top of the glyph
    float xAdvance = 0;
};

/// A bitmap font in the BMFont text format ("info", "common", "page", "chars", "char",
/// "kerning" lines) with one page. Metrics are in pixels of the page picture, as in the file;
/// the label that draws it divides them by the page texture's scale.
class BitmapFont {
public:
    /// Reads `text`; null with a reason in `error` when it is not a usable one-page font.
    /// `fontFile` names the file the text came from, to find the page picture beside it.
    static std::shared_ptr<const BitmapFont> parse(const std::string& text, const std::string& fontFile,
                                                   std::string& error);
    /// The font of a file (a relative name through the resource folder), parsed once and kept.
    static std::shared_ptr<const BitmapFont> load(const std::string& fontFile, std::string& error);
    /// Forgets every loaded font (they live on while a label still holds them).
    static void purgeCache();

    float getLineHeight() const { return mLineHeight; }
    float getBase() const { return mBase; }
    /// The page picture's name, relative to the resource folder like the font file.
    const std::string& getPageFile() const { return mPageFile; }
    /// Null for a character the font does not have.
    const BitmapGlyph* findGlyph(char32_t character) const;
    /// The extra advance between two characters (0 when the font names none).
    float getKerning(char32_t first, char32_t second) const;
    std::size_t getGlyphCount() const { return mGlyphs.size(); }

private:
    float mLineHeight = 0;
    float mBase = 0;
    std::string mPageFile;
    std::map<char32_t, BitmapGlyph> mGlyphs;
    std::map<std::pair<char32_t, char32_t>, float> mKernings;
};

} // namespace stage
