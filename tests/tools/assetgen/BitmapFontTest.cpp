// The bitmap fonts parse as BMFont text files, their glyphs lie on their page, and they hold
// what the numeric labels show.

#include "tests/tools/assetgen/AssetFolder.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <sstream>

using namespace assets::test;

namespace {

// Reads each font description into a Font and checks it against its page image. readFont picks
// lines by their first word and takes values out of them with field and number, so a missing
// number arrives as -1 and fails the range checks. The last test looks only at the size and first
// bytes of the copied font files.
struct Glyph {
    int x = 0, y = 0, width = 0, height = 0, xadvance = 0;
};

// declaredChars stays -1 without a "chars" line, which can never equal the number of glyphs read.
struct Font {
    std::map<std::string, int> common;
    std::string page;
    std::map<int, Glyph> chars;
    int declaredChars = -1;
};

// The value of `key=` in a line of the format, quotes removed; "" when absent.
std::string field(const std::string& line, const std::string& key)
{
    // The leading space keeps a key from matching the end of a longer one, such as "x" in "max=".
    std::size_t at = line.find(" " + key + "=");
    if (at == std::string::npos) {
        return "";
    }
    // Skips the space, the key and the equals sign: for " x=12" that is 3 characters, which lands
    // on the 1.
    at += key.size() + 2;
    if (line[at] == '"') {
        return line.substr(at + 1, line.find('"', at + 1) - at - 1);
    }
    // For the last value on a line find returns npos, and the huge length left after subtracting
    // makes substr take the rest of the line.
    return line.substr(at, line.find(' ', at) - at);
}

// Returns -1 for an absent or empty value. A value that does not start with a number makes
// std::stoi throw, which fails the test.
int number(const std::string& line, const std::string& key)
{
    std::string value = field(line, key);
    return value.empty() ? -1 : std::stoi(value);
}

Font readFont(const std::string& name)
{
    Font font;
    std::istringstream lines(readFile(assetDir() / name));
    for (std::string line; std::getline(lines, line);) {
        // rfind from position 0 is a test for a prefix. The trailing space in each word is needed
        // to tell "char " from "chars ".
        if (line.rfind("common ", 0) == 0) {
            for (const char* key : {"lineHeight", "base", "scaleW", "scaleH", "pages"}) {
                font.common[key] = number(line, key);
            }
        } else if (line.rfind("page ", 0) == 0) {
            font.page = field(line, "file");
        } else if (line.rfind("chars ", 0) == 0) {
            font.declaredChars = number(line, "count");
        } else if (line.rfind("char ", 0) == 0) {
            // A repeated id replaces the earlier glyph, so duplicates leave the map smaller than
            // the declared count and the test notices.
            font.chars[number(line, "id")] = {number(line, "x"), number(line, "y"), number(line, "width"),
                number(line, "height"), number(line, "xadvance")};
        }
    }
    return font;
}

} // namespace

TEST(BitmapFont, FontsParseAndTheirGlyphsLieOnThePage)
{
    // Line heights in page pixels (twice the points): nums about 48 pt, the table font smaller.
    const std::vector<std::pair<const char*, std::pair<int, int>>> fonts = {
        {"nums.fnt", {88, 104}},
        {"zero-thre-nums-font.fnt", {40, 56}},
        {"starfont.fnt", {48, 72}},
    };
    for (const auto& [name, lineRange] : fonts) {
        SCOPED_TRACE(name);
        Font font = readFont(name);
        // Font holds a single page name and its glyphs carry no page number, so the checks below
        // only make sense for one page.
        EXPECT_EQ(font.common["pages"], 1);
        EXPECT_GE(font.common["lineHeight"], lineRange.first);
        EXPECT_LE(font.common["lineHeight"], lineRange.second);
        EXPECT_GT(font.common["base"], 0);
        EXPECT_LE(font.common["base"], font.common["lineHeight"]);
        EXPECT_EQ(font.declaredChars, static_cast<int>(font.chars.size()));

        cairo_surface_t* page = cairo_image_surface_create_from_png((assetDir() / font.page).c_str());
        ASSERT_EQ(cairo_surface_status(page), CAIRO_STATUS_SUCCESS) << font.page;
        EXPECT_EQ(cairo_image_surface_get_width(page), font.common["scaleW"]);
        EXPECT_EQ(cairo_image_surface_get_height(page), font.common["scaleH"]);
        cairo_surface_destroy(page);

        for (char c : std::string("0123456789-+%:.,/ ")) {
            // Must come before the lookup below, which would otherwise insert an empty glyph for a
            // missing character.
            ASSERT_TRUE(font.chars.count(c)) << "no glyph for '" << c << "'";
            const Glyph& g = font.chars[c];
            EXPECT_GT(g.xadvance, 0) << c;
            EXPECT_GE(g.x, 0) << c;
            EXPECT_GE(g.y, 0) << c;
            EXPECT_LE(g.x + g.width, font.common["scaleW"]) << c;
            EXPECT_LE(g.y + g.height, font.common["scaleH"]) << c;
            // A space needs an advance but may have an empty rectangle.
            if (c != ' ') {
                EXPECT_GT(g.width, 0) << c;
                EXPECT_GT(g.height, 0) << c;
            }
        }
        // Digits share one advance so that counting numbers do not wobble.
        for (char c = '1'; c <= '9'; ++c) {
            EXPECT_EQ(font.chars[c].xadvance, font.chars['0'].xadvance) << c;
        }
    }
}

TEST(BitmapFont, BundledFontsAreCopied)
{
    for (const char* file : {"fonts/LiberationSans-Regular.ttf", "fonts/LiberationSans-Bold.ttf"}) {
        std::string data = readFile(assetDir() / file);
        ASSERT_GT(data.size(), 100000u) << file;
        // The length is given because the text begins with a zero byte; without it the string
        // would end up empty.
        EXPECT_EQ(data.substr(0, 4), std::string("\0\1\0\0", 4)) << file;
    }
}
