// A part drawn past its canvas is cut off with a straight edge. Every picture keeps its opaque
// pixels off the canvas border, except the ones that are meant to fill or tile their canvas.

#include "tools/assetgen/Surface.h"
#include "tools/assetgen/art/ArtRegistry.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>

namespace {

// Pictures that fill or bleed off their canvas on purpose.
bool meantToReachTheEdge(const assetgen::PictureSpec& picture)
{
    static const std::set<std::string> kNames = {
        // Backdrops and strips that cover the screen or its width.
        "ice-720x480.png", "111.png", "stadio.png", "stadio_dim.png", "overlayBlack.png", "redblue.png",
        "bluebackground.png", "lb-header-user.png",
        // Stretched and tinted fills, and bars stretched along their length.
        "2x2-white.png", "grid_connect_v.png", "grid_connect_h.png",
        // The scoreboard's tiles, set edge to edge, and the message strip whose top hides behind them.
        "sb-white.png", "sb-blue.png", "sb-msg.png",
        // A flag fills its picture.
        "lb-flag-default.png",
        // Figures that rise from a screen edge or corner, and the arrow whose flat side lies on it.
        "playercorner.png", "refereecorner.png", "control_left.png",
        // The posts and the crossbar lie exactly on the frame polygons, which reach the edges.
        "goalnet.png",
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
        EXPECT_EQ(opaqueBorderPixels(surface.get()), 0) << picture.name << " (" << picture.atlas << ")";
    }
}
