// The atlases are in the format the engine's sprite-frame reader takes, and every frame lies
// inside its texture with its edge pixels repeated around it.

#include "tests/tools/assetgen/AssetFolder.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <memory>

using namespace assets::test;

namespace {

// Loads each atlas that atlases() returns and holds its frame table against the pixels of the PNG
// it names. Entry values go through numbersOf into integers, loadPng gives an owning Surface, and
// pixel reads single packed pixels from it. The size and bounds assertions come before the pixel
// comparisons, because those read memory at the frame's coordinates. The other two tests look up
// required names and check the flags' pixel sizes.
struct SurfaceDeleter {
    void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};
using Surface = std::unique_ptr<cairo_surface_t, SurfaceDeleter>;

// On failure cairo hands back a surface in an error state, not null, so the status has to be asked
// for. The local owner still destroys that error surface, and the caller gets an empty pointer it
// can test.
Surface loadPng(const std::filesystem::path& path)
{
    Surface surface(cairo_image_surface_create_from_png(path.c_str()));
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) {
        return nullptr;
    }
    return surface;
}

// Needs a surface with 32-bit pixels, and x and y inside it, since nothing is checked here. The
// alpha is in the top 8 bits of the result, so callers shift right by 24 to get it.
std::uint32_t pixel(cairo_surface_t* surface, int x, int y)
{
    const auto* data = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(surface));
    // The stride is in bytes, so it is divided by 4 to step in whole pixels: with a stride of 256,
    // pixel (3, 2) is word 2 * 64 + 3 = 131.
    return data[y * (cairo_image_surface_get_stride(surface) / 4) + x];
}

} // namespace

TEST(Atlas, EveryAtlasOfTheGameIsThere)
{
    std::map<std::string, stage::ValueMap> found = atlases();
    for (const char* atlas : {"ForwardList(2).plist", "scoreLight.plist", "hud.plist", "shop.plist",
             "languages.plist", "menuoptions.plist", "howto.plist", "flags.plist"}) {
        EXPECT_TRUE(found.count(atlas)) << atlas;
    }
}

TEST(Atlas, FramesLieInsideTheirTextureWithExtrudedEdges)
{
    std::map<std::string, stage::ValueMap> found = atlases();
    // With no atlases the loop below would check nothing and the test would still pass.
    ASSERT_FALSE(found.empty());
    for (const auto& [file, root] : found) {
        SCOPED_TRACE(file);
        const stage::ValueMap& metadata = root.at("metadata").asValueMap();
        EXPECT_EQ(metadata.at("format").asInt(), 2);
        std::string texture = metadata.at("textureFileName").asString();
        Surface image = loadPng(assetDir() / texture);
        ASSERT_TRUE(image) << "cannot load " << texture;
        const int width = cairo_image_surface_get_width(image.get());
        const int height = cairo_image_surface_get_height(image.get());
        // The declared size must be that of the PNG itself, not merely large enough for the
        // frames.
        EXPECT_EQ(numbersOf(metadata.at("size").asString()), (std::vector<int>{width, height}));
        EXPECT_LE(width, 4096);
        EXPECT_LE(height, 4096);

        for (const auto& [name, value] : root.at("frames").asValueMap()) {
            SCOPED_TRACE(name);
            const stage::ValueMap& frame = value.asValueMap();
            std::vector<int> r = numbersOf(frame.at("frame").asString());
            ASSERT_EQ(r.size(), 4u);
            const int x = r[0], y = r[1], w = r[2], h = r[3];
            ASSERT_GT(w, 0);
            ASSERT_GT(h, 0);
            // One pixel of extrusion on every side must also fit.
            ASSERT_GE(x, 1);
            ASSERT_GE(y, 1);
            // The repeated right edge is in column x + w, which must be at most width - 1. With x
            // = 1 and w = 62 it is column 63, so the texture must be at least 64 wide. These
            // bounds are assertions because the pixel reads below rely on them.
            ASSERT_LE(x + w + 1, width);
            ASSERT_LE(y + h + 1, height);
            EXPECT_FALSE(frame.at("rotated").asBool());
            // The kept part lies inside the picture, its offset is that of its centre from the
            // picture's (y up), and beyond its one transparent pixel around the ink nothing of
            // the picture is lost: a side short of the picture's edge is transparent.
            std::vector<int> kept = numbersOf(frame.at("sourceColorRect").asString());
            std::vector<int> source = numbersOf(frame.at("sourceSize").asString());
            ASSERT_EQ(kept.size(), 4u);
            ASSERT_EQ(source.size(), 2u);
            // The kept rectangle is left, top, width and height within the untrimmed picture, and
            // its size is the frame's own.
            EXPECT_EQ(kept[2], w);
            EXPECT_EQ(kept[3], h);
            ASSERT_GE(kept[0], 0);
            ASSERT_GE(kept[1], 0);
            ASSERT_LE(kept[0] + w, source[0]);
            ASSERT_LE(kept[1] + h, source[1]);
            float offset[2] = {};
            // sscanf returns how many numbers it converted, so anything but 2 means the text is
            // not a pair in braces.
            ASSERT_EQ(std::sscanf(frame.at("offset").asString().c_str(), "{%f,%f}", &offset[0], &offset[1]), 2);
            // For a picture 100 wide whose kept part starts at 10 and is 60 wide, the centres are
            // at 40 and 50, so the offset is -10.
            EXPECT_FLOAT_EQ(offset[0], kept[0] + w * 0.5f - source[0] * 0.5f);
            // The subtraction is the other way round because rows count downwards and the offset
            // upwards: 80 tall, kept from row 10 for 40 rows, gives 40 - 30 = 10, above the
            // centre.
            EXPECT_FLOAT_EQ(offset[1], source[1] * 0.5f - (kept[1] + h * 0.5f));
            // Rows and columns are counted from the frame's top left corner, and one pixel with
            // any alpha at all, however faint, makes the line not transparent.
            auto transparentRow = [&](int row) {
                for (int i = 0; i < w; ++i) {
                    if (pixel(image.get(), x + i, y + row) >> 24) {
                        return false;
                    }
                }
                return true;
            };
            auto transparentColumn = [&](int column) {
                for (int j = 0; j < h; ++j) {
                    if (pixel(image.get(), x + column, y + j) >> 24) {
                        return false;
                    }
                }
                return true;
            };
            // In a frame one pixel wide or tall, two opposite sides are the same line, so the
            // check is left out there.
            if (w > 1 && h > 1) {
                // Each side must either reach the edge of the picture, where nothing was trimmed,
                // or be a clear line.
                EXPECT_TRUE(kept[0] == 0 || transparentColumn(0));
                EXPECT_TRUE(kept[1] == 0 || transparentRow(0));
                EXPECT_TRUE(kept[0] + w == source[0] || transparentColumn(w - 1));
                EXPECT_TRUE(kept[1] + h == source[1] || transparentRow(h - 1));
            }
            // Samples along the edge instead of comparing every pixel: w = 64 gives a step of 9
            // and eight samples, 0 to 63. The lower limit of 1 matters for w below 7, where w / 7
            // is 0 and the loop would never end.
            for (int i = 0; i < w; i += std::max(1, w / 7)) {
                EXPECT_EQ(pixel(image.get(), x + i, y - 1), pixel(image.get(), x + i, y));
                EXPECT_EQ(pixel(image.get(), x + i, y + h), pixel(image.get(), x + i, y + h - 1));
            }
            for (int j = 0; j < h; j += std::max(1, h / 7)) {
                EXPECT_EQ(pixel(image.get(), x - 1, y + j), pixel(image.get(), x, y + j));
                EXPECT_EQ(pixel(image.get(), x + w, y + j), pixel(image.get(), x + w - 1, y + j));
            }
        }
    }
}

TEST(Atlas, FlagsCoverTheCountryCodesAndTheTeams)
{
    std::map<std::string, stage::ValueMap> found = atlases();
    ASSERT_TRUE(found.count("flags.plist"));
    // The assertion above has shown that the key exists, so the lookup does not add an empty
    // entry.
    const stage::ValueMap& frames = found["flags.plist"].at("frames").asValueMap();
    EXPECT_GT(frames.size(), 240u);
    for (const char* code : {"SE.png", "FI.png", "RU.png", "US.png", "CA.png", "DE.png", "CH.png", "KZ.png"}) {
        EXPECT_TRUE(frames.count(code)) << code;
    }
    // About 32 x 24 points, drawn at twice that.
    std::vector<int> se = numbersOf(frames.at("SE.png").asValueMap().at("frame").asString());
    ASSERT_EQ(se.size(), 4u);
    EXPECT_EQ(se[2], 64);
    EXPECT_EQ(se[3], 48);

    for (const char* flag : {"team_can_110x110.png", "team_kaz_32x32.png"}) {
        Surface image = loadPng(assetDir() / flag);
        ASSERT_TRUE(image) << flag;
        // The number in the file name is the side in points, and the file has two pixels to a
        // point: 110 gives 220 and 32 gives 64.
        int side = std::string(flag).find("110") != std::string::npos ? 220 : 64;
        EXPECT_EQ(cairo_image_surface_get_width(image.get()), side) << flag;
        EXPECT_EQ(cairo_image_surface_get_height(image.get()), side) << flag;
        // Opaque in the middle: the flag itself was drawn, not only its frame.
        EXPECT_EQ(pixel(image.get(), side / 2, side / 2) >> 24, 0xffu) << flag;
    }
}
