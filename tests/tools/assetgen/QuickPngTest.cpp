// The generator's PNG files: the pixels cairo's own writer would store, in a file the game
// decodes faster.

#include "tools/assetgen/QuickPng.h"

#include <gtest/gtest.h>
#include <png.h>

#include <cstring>

namespace {

// Draws the same small picture in three cairo formats, encodes each with cairo's writer and with
// quickPngOf, and compares the two after decoding. The files' bytes may differ; size, stored
// format and pixels may not. decodedAsStored reads both files in the same way, so a difference
// comes from the encoders.
struct Decoded {
    bool read = false;
    png_uint_32 width = 0, height = 0, format = 0;
    std::vector<uint8_t> pixels;
};

// Leaves image.format as libpng found it in the file, so the pixels are not converted and a
// different colour type shows up. On failure read stays false.
Decoded decodedAsStored(const std::vector<uint8_t>& file)
{
    Decoded out;
    png_image image;
    // libpng's simplified interface requires a cleared structure with its version set before
    // reading begins.
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, file.data(), file.size())) {
        return out;
    }
    out.width = image.width;
    out.height = image.height;
    out.format = image.format;
    out.pixels.resize(PNG_IMAGE_SIZE(image));
    out.read = png_image_finish_read(&image, nullptr, out.pixels.data(), 0, nullptr) != 0;
    return out;
}

// Cairo may deliver the file in several pieces, so each is added to the end of the vector passed
// as closure.
cairo_status_t appendTo(void* closure, const unsigned char* data, unsigned int length)
{
    auto* bytes = static_cast<std::vector<uint8_t>*>(closure);
    bytes->insert(bytes->end(), data, data + length);
    return CAIRO_STATUS_SUCCESS;
}

} // namespace

TEST(QuickPng, StoresThePixelsAndColourTypeOfCairosOwnWriter)
{
    struct Case {
        const char* name;
        cairo_format_t format;
        double alpha; // of the disc drawn over a clear or black ground
    };
    const Case cases[] = {
        {"translucent disc", CAIRO_FORMAT_ARGB32, 0.4},
        {"opaque picture", CAIRO_FORMAT_RGB24, 1.0},
        {"alpha mask", CAIRO_FORMAT_A8, 0.7},
    };
    for (const Case& c : cases) {
        // A width of 37 is not a multiple of 4, so rows of the 8-bit format are padded to 40
        // bytes, and that padding must not reach the file.
        cairo_surface_t* surface = cairo_image_surface_create(c.format, 37, 23);
        cairo_t* cr = cairo_create(surface);
        cairo_set_source_rgba(cr, 0.9, 0.3, 0.1, c.alpha);
        // 6.3 is just over a full turn, so the disc closes.
        cairo_arc(cr, 18, 11, 10, 0, 6.3);
        cairo_fill(cr);
        // The half-transparent bar overlaps the disc, which adds blended values to the comparison.
        cairo_set_source_rgba(cr, 0.1, 0.5, 0.8, 0.5);
        cairo_rectangle(cr, 2, 2, 30, 6);
        cairo_fill(cr);
        cairo_destroy(cr);
        std::vector<uint8_t> cairos;
        ASSERT_EQ(cairo_surface_write_to_png_stream(surface, appendTo, &cairos), CAIRO_STATUS_SUCCESS);
        const std::vector<uint8_t> quick = assetgen::quickPngOf(surface);
        cairo_surface_destroy(surface);

        const Decoded expected = decodedAsStored(cairos), got = decodedAsStored(quick);
        ASSERT_TRUE(expected.read && got.read) << c.name;
        EXPECT_EQ(got.width, 37u) << c.name;
        EXPECT_EQ(got.height, 23u) << c.name;
        EXPECT_EQ(got.format, expected.format) << c.name;
        EXPECT_EQ(got.pixels, expected.pixels) << c.name;
    }
    // A null surface must give an empty result, not a crash.
    EXPECT_TRUE(assetgen::quickPngOf(nullptr).empty());
}
