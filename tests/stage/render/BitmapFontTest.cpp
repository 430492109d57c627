/*
 * Checks the reader for text bitmap fonts: line metrics, glyphs, kerning, and the refusal of
 * broken input. load() takes a file and returns the same object for the same path, while parse()
 * takes the text together with a path that is used to place the page picture. Both return an empty
 * pointer on failure and put the reason in error.
 */
#include "stage/render/BitmapFont.h"

#include <gtest/gtest.h>

using namespace stage;

namespace {

const std::string kFixtures = std::string(BRIMFROST_TEST_FIXTURE_DIR) + "/stage/widgets/";

} // namespace

TEST(BitmapFont, ParsesTheSmallFixture)
{
    std::string error;
    auto font = BitmapFont::load(kFixtures + "small.fnt", error);
    ASSERT_TRUE(font) << error;
    EXPECT_EQ(font->getLineHeight(), 32);
    EXPECT_EQ(font->getBase(), 26);
    EXPECT_EQ(font->getPageFile(), kFixtures + "small.png");
    EXPECT_EQ(font->getGlyphCount(), 4u);

    const BitmapGlyph* b = font->findGlyph(U'B');
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->rect, Rect(20, 0, 16, 20));
    EXPECT_EQ(b->xOffset, 2);
    EXPECT_EQ(b->yOffset, 6);
    EXPECT_EQ(b->xAdvance, 20);
    ASSERT_NE(font->findGlyph(U'Ж'), nullptr);
    EXPECT_EQ(font->findGlyph(U'Ж')->xAdvance, 22);
    // A character the font lacks gives null, with no other glyph in its place, so callers must
    // check.
    EXPECT_EQ(font->findGlyph(U'z'), nullptr);

    EXPECT_EQ(font->getKerning(U'A', U'B'), -4);
    // Kerning depends on the order: A before B moves by -4, but B before A has no entry and gives
    // 0.
    EXPECT_EQ(font->getKerning(U'B', U'A'), 0);
    // Loaded once: the second load is the same object.
    EXPECT_EQ(BitmapFont::load(kFixtures + "small.fnt", error), font);
}

TEST(BitmapFont, RejectsBrokenFonts)
{
    // The two-page case is refused for its pages=2, although one page line follows. In the bad
    // number case lineHeight ends in the letter O, not in a zero.
    struct Case {
        const char* name;
        std::string text;
    } cases[] = {
        {"empty", ""},
        {"no common", "page id=0 file=\"a.png\"\nchar id=65 x=0 y=0 width=1 height=1 xoffset=0 yoffset=0 xadvance=1\n"},
        {"no page", "common lineHeight=10 base=8\nchar id=65 x=0 y=0 width=1 height=1 xoffset=0 yoffset=0 xadvance=1\n"},
        {"no chars", "common lineHeight=10 base=8\npage id=0 file=\"a.png\"\n"},
        {"two pages", "common lineHeight=10 base=8 pages=2\npage id=0 file=\"a.png\"\n"
                      "char id=65 x=0 y=0 width=1 height=1 xoffset=0 yoffset=0 xadvance=1\n"},
        {"bad number", "common lineHeight=1O base=8\npage id=0 file=\"a.png\"\n"},
        {"negative size", "common lineHeight=10 base=8\npage id=0 file=\"a.png\"\n"
                          "char id=65 x=0 y=0 width=-1 height=1 xoffset=0 yoffset=0 xadvance=1\n"},
    };
    for (const Case& c : cases) {
        // A new string for each case, so a message left by an earlier one cannot satisfy the
        // check.
        std::string error;
        EXPECT_FALSE(BitmapFont::parse(c.text, "fonts/x.fnt", error)) << c.name;
        EXPECT_FALSE(error.empty()) << c.name;
    }

    std::string error;
    EXPECT_FALSE(BitmapFont::load(kFixtures + "malformed.fnt", error));
    // The message has to name the line, so that a faulty font can be mended by hand.
    EXPECT_NE(error.find("line 5"), std::string::npos) << error;
    EXPECT_FALSE(BitmapFont::load(kFixtures + "missing.fnt", error));
}

TEST(BitmapFont, QuotedValuesKeepTheirBlanksAndWindowsLineEnds)
{
    std::string error;
    // The blank inside the quotes must not end the value, and the carriage return must not stick
    // to the last one, or xadvance would read as "5\r". The page name is joined to the folder of
    // the given path, which makes "fonts/my page.png".
    auto font = BitmapFont::parse("common lineHeight=10 base=8\r\npage id=0 file=\"my page.png\"\r\n"
                                  "char id=65 x=1 y=2 width=3 height=4 xoffset=0 yoffset=0 xadvance=5\r\n",
                                  "fonts/x.fnt", error);
    ASSERT_TRUE(font) << error;
    EXPECT_EQ(font->getPageFile(), "fonts/my page.png");
    ASSERT_NE(font->findGlyph(U'A'), nullptr);
    EXPECT_EQ(font->findGlyph(U'A')->xAdvance, 5);
}
