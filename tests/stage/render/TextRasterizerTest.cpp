/*
 * Exercises text measuring and drawing by the numbers a caller depends on: the bitmap's size must
 * equal the measured size, its pixels are premultiplied RGBA, and bad text, sizes or fonts must
 * not spoil later calls. Helpers reduce a bitmap to a count of inked pixels or a sum of alpha per
 * column, so the checks need no exact reference pictures. Two tests measure "Goal" before and
 * after a bad call to catch state carried over from it.
 */
#include "stage/render/TextRasterizer.h"

#include "tests/support/LogLines.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <limits>

using namespace stage;

namespace {

TextStyle style(float size)
{
    TextStyle result;
    result.fontSize = size;
    return result;
}

// Pixels with any coverage; white text has equal colour and alpha when premultiplied.
int inkedPixels(const TextBitmap& bitmap)
{
    int count = 0;
    // Testing i + 3 against the size, rather than subtracting from the unsigned size, keeps an
    // empty buffer from wrapping round; it counts as 0.
    for (std::size_t i = 0; i + 3 < bitmap.rgba.size(); i += 4) {
        count += bitmap.rgba[i + 3] > 0 ? 1 : 0;
    }
    return count;
}

// Coverage per column, to compare glyph shapes between letters.
std::vector<int> columnProfile(const TextBitmap& bitmap)
{
    std::vector<int> columns(bitmap.width, 0);
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            // Widening before multiplying keeps the index out of int arithmetic. With width 10, x
            // 2 and y 1 it is (10 + 2) * 4 + 3 = 51, the alpha byte of that pixel.
            columns[x] += bitmap.rgba[(static_cast<std::size_t>(y) * bitmap.width + x) * 4 + 3];
        }
    }
    return columns;
}

} // namespace

TEST(TextRasterizer, SizeGrowsWithTheTextAndTheFontSize)
{
    Size one = TextRasterizer::measure("Goal", style(30));
    Size two = TextRasterizer::measure("Goal Goal", style(30));
    Size big = TextRasterizer::measure("Goal", style(60));
    EXPECT_GT(one.width, 20);
    EXPECT_GT(two.width, one.width * 1.8f);
    EXPECT_FLOAT_EQ(two.height, one.height);
    // Doubling the font size need not double the measures exactly, so a difference of up to 2
    // passes.
    EXPECT_NEAR(big.width, one.width * 2, 2);
    EXPECT_NEAR(big.height, one.height * 2, 2);
}

TEST(TextRasterizer, BitmapMatchesTheMeasuredSizeAndIsWhite)
{
    TextBitmap bitmap;
    ASSERT_TRUE(TextRasterizer::rasterize("Brimfrost", style(24), bitmap));
    Size size = TextRasterizer::measure("Brimfrost", style(24));
    EXPECT_EQ(bitmap.width, static_cast<int>(size.width));
    EXPECT_EQ(bitmap.height, static_cast<int>(size.height));
    // Has to hold before the loop, which reads up to i + 3 without a bounds check.
    ASSERT_EQ(bitmap.rgba.size(), static_cast<std::size_t>(bitmap.width) * bitmap.height * 4);
    bool sawSolid = false;
    for (std::size_t i = 0; i < bitmap.rgba.size(); i += 4) {
        // Premultiplied white: every channel equals the coverage.
        ASSERT_EQ(bitmap.rgba[i], bitmap.rgba[i + 3]);
        ASSERT_EQ(bitmap.rgba[i + 2], bitmap.rgba[i + 3]);
        sawSolid = sawSolid || bitmap.rgba[i + 3] == 255;
    }
    // Without this a fully transparent bitmap would pass, since its channels are equal too.
    EXPECT_TRUE(sawSolid);
}

TEST(TextRasterizer, CyrillicAndFinnishLettersHaveTheirOwnGlyphs)
{
    // A font without these letters draws the same empty box for each: compare the shapes.
    const char* letters[] = {"Ж", "Я", "ä", "ö", "Д"};
    std::vector<std::vector<int>> shapes;
    for (const char* letter : letters) {
        TextBitmap bitmap;
        ASSERT_TRUE(TextRasterizer::rasterize(letter, style(40), bitmap)) << letter;
        EXPECT_GT(inkedPixels(bitmap), 30) << letter;
        shapes.push_back(columnProfile(bitmap));
    }
    // Starting j after i compares each pair once, 10 pairs for 5 letters. Profiles of different
    // widths count as different as well.
    for (std::size_t i = 0; i < shapes.size(); ++i) {
        for (std::size_t j = i + 1; j < shapes.size(); ++j) {
            EXPECT_NE(shapes[i], shapes[j]) << letters[i] << " looks like " << letters[j];
        }
    }
}

TEST(TextRasterizer, BoxWrapsAndAligns)
{
    TextStyle boxed = style(20);
    // A height of 0 leaves the box open: the width stays 120 while the height follows the wrapped
    // lines.
    boxed.dimensions = Size(120, 0);
    Size oneLine = TextRasterizer::measure("word", style(20));
    Size wrapped = TextRasterizer::measure("word word word word word word", boxed);
    EXPECT_FLOAT_EQ(wrapped.width, 120);
    EXPECT_GE(wrapped.height, oneLine.height * 2);

    // Right-aligned ink sits in the right half, left-aligned ink in the left half.
    struct Case {
        TextHAlignment alignment;
        bool inkOnRight;
    } cases[] = {{TextHAlignment::kLeft, false}, {TextHAlignment::kRight, true}};
    for (const Case& c : cases) {
        TextStyle aligned = style(20);
        aligned.dimensions = Size(200, 40);
        aligned.hAlignment = c.alignment;
        TextBitmap bitmap;
        ASSERT_TRUE(TextRasterizer::rasterize("ab", aligned, bitmap));
        std::vector<int> columns = columnProfile(bitmap);
        int left = 0, right = 0;
        for (int x = 0; x < bitmap.width; ++x) {
            (x < bitmap.width / 2 ? left : right) += columns[x];
        }
        // Alpha is summed for columns 0 to 99 and 100 to 199 of the 200-wide box, and the heavier
        // side tells the alignment.
        EXPECT_EQ(right > left, c.inkOnRight);
        EXPECT_EQ(bitmap.width, 200);
        EXPECT_EQ(bitmap.height, 40);
    }
}

TEST(TextRasterizer, MalformedTextStillDrawsAndLeavesLaterTextsIntact)
{
    Size before = TextRasterizer::measure("Goal", style(30));
    TextBitmap bitmap;
    // 0xC3 opens a two-byte UTF-8 sequence that "a" cannot finish, and 0xFF never occurs in UTF-8.
    // The literal is split because the hex escape would otherwise take the following "a" as one
    // more digit.
    EXPECT_TRUE(TextRasterizer::rasterize("Go\xC3" "al\xFF", style(30), bitmap));
    EXPECT_GT(inkedPixels(bitmap), 30);
    EXPECT_EQ(TextRasterizer::measure("Goal", style(30)), before);
}

TEST(TextRasterizer, EmptyTextIsOneLineHighAndDrawsNothing)
{
    Size size = TextRasterizer::measure("", style(30));
    EXPECT_EQ(size.width, 0);
    EXPECT_GT(size.height, 20);
    TextBitmap bitmap;
    // False here means there is nothing to draw, so a caller must be ready for an empty buffer
    // although the measured height is positive.
    EXPECT_FALSE(TextRasterizer::rasterize("", style(30), bitmap));
    EXPECT_TRUE(bitmap.rgba.empty());
}

TEST(TextRasterizer, HelveticaIsLiberationSans)
{
    EXPECT_NE(TextRasterizer::fontPathFor("Helvetica").find("LiberationSans-Regular.ttf"), std::string::npos);
    EXPECT_NE(TextRasterizer::fontPathFor("Helvetica-Bold").find("LiberationSans-Bold.ttf"), std::string::npos);
    EXPECT_NE(TextRasterizer::fontPathFor("Arial").find("LiberationSans-Regular.ttf"), std::string::npos);
    EXPECT_TRUE(TextRasterizer::fontPathFor("missing-font.ttf").empty());
    // A missing font still draws (with cairo's default) rather than failing.
    TextStyle missing = style(20);
    missing.fontName = "missing-font.ttf";
    TextBitmap bitmap;
    EXPECT_TRUE(TextRasterizer::rasterize("ok", missing, bitmap));
    EXPECT_GT(inkedPixels(bitmap), 10);
}

TEST(TextRasterizer, AnUnusableFontSizeDrawsNothingAndLeavesLaterTextsIntact)
{
    Size before = TextRasterizer::measure("Goal", style(30));
    // NaN compares false with everything, so a check such as size <= 0 would let it through, and
    // infinity passes that check too.
    for (float size : {0.0f, -12.0f, std::numeric_limits<float>::quiet_NaN(),
                       std::numeric_limits<float>::infinity()}) {
        TextBitmap bitmap;
        EXPECT_FALSE(TextRasterizer::rasterize("Goal", style(size), bitmap)) << size;
        EXPECT_TRUE(bitmap.rgba.empty()) << size;
        Size after = TextRasterizer::measure("Goal", style(30));
        EXPECT_FLOAT_EQ(after.width, before.width) << "after a size of " << size;
        EXPECT_FLOAT_EQ(after.height, before.height) << "after a size of " << size;
    }
}

TEST(TextRasterizer, ADamagedFontFileFallsBackAndTheLogSaysWhy)
{
    stage::test::TempDir dir;
    std::string bold = TextRasterizer::fontPathFor("Helvetica-Bold");
    ASSERT_FALSE(bold.empty());
    // Cut short: the file still opens, and used as it is, every bold label would be blank.
    std::filesystem::copy_file(bold, dir.path() + "Cut-Bold.ttf");
    // Keeps the first 40000 bytes, so the table directory at the start of the font survives while
    // data it points to is gone.
    std::filesystem::resize_file(dir.path() + "Cut-Bold.ttf", 40000);
    // The temporary stream is destroyed at the end of the statement, which writes the file out
    // before it is read.
    std::ofstream(dir.path() + "Junk.ttf") << "not a font at all";
    struct Case {
        std::string file;
        const char* reason;
    } cases[] = {{"Cut-Bold.ttf", "cut short"}, {"Junk.ttf", "is not a font file"}};
    for (const Case& c : cases) {
        // A fresh capture per case keeps the first file's message from satisfying the checks for
        // the second.
        stage::test::LogLines log;
        TextStyle damaged = style(30);
        damaged.fontName = dir.path() + c.file;
        TextBitmap bitmap;
        EXPECT_TRUE(TextRasterizer::rasterize("Maali", damaged, bitmap)) << c.file;
        EXPECT_GT(inkedPixels(bitmap), 50) << c.file << ": the default font draws instead";
        EXPECT_NE(log.text().find(c.reason), std::string::npos) << log.text();
        EXPECT_NE(log.text().find(c.file), std::string::npos) << log.text();
        // The file exists, so a message calling it missing would hide the real reason.
        EXPECT_EQ(log.text().find("not found"), std::string::npos) << log.text();
    }
}
