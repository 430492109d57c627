// A part drawn past its canvas is cut off with a straight edge. Every picture keeps its opaque
// pixels off the canvas border, except the ones that are meant to fill or tile their canvas.

#include "tools/assetgen/Surface.h"
#include "tools/assetgen/art/ArtRegistry.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>

namespace {

// Pictures that fill their canvas on purpose: backgrounds, tiles and nine-patch plates, flags,
// and the frames whose border lies inside the assembled skater (the layers meet across it).
bool meantToReachTheEdge(const assetgen::PictureSpec& picture)
{
    static const std::set<std::string> kNames = {
        "ice-720x480.png",
    };
    return kNames.count(picture.name) > 0;
}

// Alpha above which a border pixel is more than antialiasing.
constexpr std::uint32_t kOpaque = 96;

// The number of border pixels that are opaque.
int opaqueBorderPixels(cairo_surface_t* surface)
{
    const int width = cairo_image_surface_get_width(surface);
    const int height = cairo_image_surface_get_height(surface);
    const auto* data = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(surface));
    const int stride = cairo_image_surface_get_stride(surface) / 4;
    int count = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            bool border = x == 0 || y == 0 || x == width - 1 || y == height - 1;
            if (border && (data[y * stride + x] >> 24) > kOpaque) {
                ++count;
                if (getenv("EDGE_DEBUG")) printf("EDGE %d %d %s\n", x, y, (y==0?"top":y==height-1?"bottom":x==0?"left":"right"));
            }
        }
    }
    return count;
}

} // namespace

TEST(PictureEdge, NoPictureIsCutByItsCanvas)
{
    for (const assetgen::PictureSpec& picture : assetgen::allPictures()) {
        if (meantToReachTheEdge(picture)) {
            continue;
        }
        assetgen::Surface surface = assetgen::renderPicture(picture);
        if (getenv("EDGE_DEBUG")) printf("PIC %s\n", picture.name.c_str());
        EXPECT_EQ(opaqueBorderPixels(surface.get()), 0) << picture.name << " (" << picture.atlas << ")";
    }
}
