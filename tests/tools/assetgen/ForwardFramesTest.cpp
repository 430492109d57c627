// The skater's stick stays in his gloves through the whole shot: in every frame a glove closes
// over the shaft, and in the follow-through held after each shot that glove is in sight.

#include "tools/assetgen/Surface.h"
#include "tools/assetgen/art/ArtRegistry.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

// A layer of the skater as the game places it: its picture's lower left in the skater's units.
struct Layer {
    assetgen::Surface surface;
    double x, y, height;

    bool load(const std::string& name, double offsetX, double offsetY)
    {
        const assetgen::PictureSpec* picture = assetgen::findPicture(name);
        if (!picture) {
            return false;
        }
        surface = assetgen::renderPicture(*picture);
        x = offsetX;
        y = offsetY;
        height = picture->height;
        return true;
    }

    // The opacity (0–255) of the layer at a point of the skater, y up; 0 outside the picture.
    int alphaAt(double px, double py) const
    {
        const int column = static_cast<int>((px - x) * assetgen::kArtScale);
        const int row = static_cast<int>((height - (py - y)) * assetgen::kArtScale);
        if (column < 0 || row < 0 || column >= cairo_image_surface_get_width(surface.get()) ||
            row >= cairo_image_surface_get_height(surface.get())) {
            return 0;
        }
        const auto* data = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(surface.get()));
        return data[row * (cairo_image_surface_get_stride(surface.get()) / 4) + column] >> 24;
    }
};

struct Grip {
    int held = 0;  // points where a glove lies over the stick
    int shown = 0; // of those, the ones the jersey does not cover
};

Grip gripOf(const Layer& hands, const Layer& stick, const Layer& jersey)
{
    Grip grip;
    const double step = 1 / assetgen::kArtScale;
    const double width = cairo_image_surface_get_width(hands.surface.get()) * step;
    for (double px = hands.x; px < hands.x + width; px += step) {
        for (double py = hands.y; py < hands.y + hands.height; py += step) {
            if (hands.alphaAt(px, py) > 128 && stick.alphaAt(px, py) > 128) {
                ++grip.held;
                grip.shown += jersey.alphaAt(px, py) < 128;
            }
        }
    }
    return grip;
}

} // namespace

TEST(ForwardFrames, TheStickStaysInTheGlovesThroughTheShot)
{
    for (const char* stickPrefix : {"stick1-", "stick2-"}) {
        for (int frame = 1; frame <= 7; ++frame) {
            const std::string k = std::to_string(frame);
            SCOPED_TRACE(stickPrefix + k);
            Layer hands, stick, jersey;
            ASSERT_TRUE(hands.load("hands" + k + ".png", 80, 161));
            ASSERT_TRUE(stick.load(stickPrefix + k + ".png", 77, 59));
            ASSERT_TRUE(jersey.load("jersey" + k + ".png", -6, 156));
            Grip grip = gripOf(hands, stick, jersey);
            // A glove's width of shaft in its hand (a few hundred points of overlap).
            EXPECT_GT(grip.held, 100);
            if (frame == 7) {
                EXPECT_GT(grip.shown, 100);
            }
        }
    }
}
