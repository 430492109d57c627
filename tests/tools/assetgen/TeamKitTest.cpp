// Each nation's pictures are drawn from one kit: the menu figure and the goalie's jersey show the
// skater's jersey colour, and no two nations' goalies look alike.

#include "tools/assetgen/Surface.h"
#include "tools/assetgen/art/ArtRegistry.h"
#include "tools/assetgen/art/match/TeamKits.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

using assetgen::Rgb;

namespace {

assetgen::Surface render(const std::string& name)
{
    const assetgen::PictureSpec* picture = assetgen::findPicture(name);
    return picture ? assetgen::renderPicture(*picture) : nullptr;
}

template <typename Visit>
void forEachPixel(cairo_surface_t* surface, Visit visit)
{
    const auto* data = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(surface));
    const int stride = cairo_image_surface_get_stride(surface) / 4;
    for (int y = 0; y < cairo_image_surface_get_height(surface); ++y) {
        for (int x = 0; x < cairo_image_surface_get_width(surface); ++x) {
            visit(data[y * stride + x]);
        }
    }
}

// A premultiplied pixel's colour with its alpha divided out.
Rgb unpremultiplied(std::uint32_t p)
{
    const double a = std::max(1, static_cast<int>(p >> 24)) / 255.0;
    return {((p >> 16) & 0xff) / 255.0 / a, ((p >> 8) & 0xff) / 255.0 / a, (p & 0xff) / 255.0 / a};
}

Rgb colorAt(cairo_surface_t* surface, int x, int y)
{
    const auto* data = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(surface));
    return unpremultiplied(data[y * (cairo_image_surface_get_stride(surface) / 4) + x]);
}

// True when `pixel` is `color` under the art's light and shade (a little brighter or darker).
bool showsColor(const Rgb& pixel, const Rgb& color)
{
    const double dot = pixel.r * color.r + pixel.g * color.g + pixel.b * color.b;
    const double norm = color.r * color.r + color.g * color.g + color.b * color.b;
    const double k = std::clamp(norm > 0 ? dot / norm : 1.0, 0.8, 1.1);
    return std::hypot(pixel.r - k * color.r, pixel.g - k * color.g, pixel.b - k * color.b) < 0.1;
}

// The share of the picture's opaque pixels that show `color`.
double shareShowing(cairo_surface_t* surface, const Rgb& color)
{
    int opaque = 0;
    int showing = 0;
    forEachPixel(surface, [&](std::uint32_t p) {
        const double a = (p >> 24) / 255.0;
        if (a >= 0.9) {
            ++opaque;
            showing += showsColor(unpremultiplied(p), color);
        }
    });
    return opaque ? static_cast<double>(showing) / opaque : 0;
}

// How different two pictures of one size look: the mean colour difference per pixel, 0 to 1.
double difference(cairo_surface_t* a, cairo_surface_t* b)
{
    std::vector<std::uint32_t> first;
    forEachPixel(a, [&](std::uint32_t p) { first.push_back(p); });
    std::size_t i = 0;
    double total = 0;
    forEachPixel(b, [&](std::uint32_t q) {
        const std::uint32_t p = first[i++];
        for (int shift : {16, 8, 0}) {
            total += std::abs(static_cast<int>((p >> shift) & 0xff) - static_cast<int>((q >> shift) & 0xff)) / 255.0;
        }
    });
    return total / (3.0 * first.size());
}

} // namespace

TEST(TeamKit, FigureAndGoalieWearTheSkatersJerseyColour)
{
    // Points of the goalie's jersey clear of its stripes, crest and cuffs (pixels of the 2× art,
    // y down): the body's flank below the chest, the upper arms above their cuffs.
    struct Sample {
        const char* suffix;
        int x, y;
    };
    const Sample kSamples[] = {{"_body.png", 76, 210}, {"_body.png", 344, 210}, {"_handL.png", 127, 146},
        {"_handR.png", 113, 156}};
    for (int team = 0; team < assetgen::match::kTeamCount; ++team) {
        const std::string code = assetgen::match::teamCode(team);
        // The goalie's cloth is drawn a shade below white, as the tinted pieces beside it are.
        const Rgb& tint = assetgen::match::teamKit(team).skater.jersey;
        const Rgb cloth{tint.r * 0.94, tint.g * 0.94, tint.b * 0.94};
        SCOPED_TRACE(code);
        for (const Sample& sample : kSamples) {
            assetgen::Surface picture = render(code + sample.suffix);
            ASSERT_TRUE(picture);
            EXPECT_TRUE(showsColor(colorAt(picture.get(), sample.x, sample.y), cloth)) << sample.suffix;
        }
        assetgen::Surface figure = render(std::string("p") + assetgen::match::teamCodeLower(team) + ".png");
        ASSERT_TRUE(figure);
        EXPECT_GT(shareShowing(figure.get(), tint), 0.08);
    }
}

TEST(TeamKit, NoTwoNationsGoaliesLookAlike)
{
    std::vector<assetgen::Surface> bodies;
    for (int team = 0; team < assetgen::match::kTeamCount; ++team) {
        bodies.push_back(render(std::string(assetgen::match::teamCode(team)) + "_body.png"));
        ASSERT_TRUE(bodies.back());
    }
    for (int a = 0; a < assetgen::match::kTeamCount; ++a) {
        for (int b = a + 1; b < assetgen::match::kTeamCount; ++b) {
            EXPECT_GT(difference(bodies[a].get(), bodies[b].get()), 0.08)
                << assetgen::match::teamCode(a) << " and " << assetgen::match::teamCode(b);
        }
    }
}
