// The physics judges saves against the goal frame's and the goalie parts' polygons, so each
// polygon must lie on its drawn part: a puck stopped by "air" or passing through a visible pad
// would look broken. The polygons are given in the pictures' own grid (y up from the lower
// left, in points); the generated pictures are twice that size in pixels.

#include <gtest/gtest.h>

#include <cairo.h>

#include <cctype>
#include <cmath>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace {

using Polygon = std::vector<std::pair<double, double>>;

// Measures how much of each collision polygon lies over opaque pixels of its picture and fails
// where the share is too small. allCases lists the polygons, the parameterised test loads the
// picture for each, and opaqueShare draws the polygon into a mask and sums the mask where the
// picture is opaque. A last test uses the same measure on the open goal mouth, where the share
// must be low.
struct PolygonCase {
    std::string picture;
    std::string part;
    Polygon polygon;
};

// Pixels per point along each axis, so areas grow by its square, 4.
constexpr double kPictureScale = 2.0;
// Up to a fifth of a polygon may lie over clear pixels or outside its picture.
constexpr double kMinimumOpaqueShare = 0.8;
constexpr int kOpaqueAlpha = 128;

const char* const kCodes[] = {
    "CAN", "CZE", "FIN", "GER", "NOR", "RUS", "SWE", "USA", "LAT", "DEN", "SVK", "SUI", "BLR", "FRA", "UKR", "KAZ"};

// Corners must follow the outline in order, in either direction, because both the area and the
// fill join neighbours. Coordinates may leave the picture, as the -10 of the right professional
// pad does, but that part counts against the share.
std::vector<PolygonCase> allCases()
{
    std::vector<PolygonCase> cases = {
        {"goalnet.png", "left post", {{0, 2}, {0, 184}, {11, 184}, {11, 2}}},
        {"goalnet.png", "right post", {{234, 3}, {234, 184}, {245, 184}, {245, 3}}},
        {"goalnet.png", "crossbar", {{3, 174}, {3, 185}, {243, 185}, {243, 174}}},
        {"pantL.png", "left leg", {{2, 44}, {44, 136}, {136, 90}, {98, 2}}},
        {"pantL.png", "right leg", {{43, 3}, {2, 91}, {95, 135}, {136, 46}}},
        {"blocker.png", "blocker", {{4, 4}, {4, 158}, {100, 158}, {100, 4}}},
        {"glove.png", "glove", {{74, 6}, {4, 144}, {70, 170}, {146, 26}}},
        {"CAN_handL(1).png", "left arm outer piece", {{2, 4}, {34, 76}, {88, 34}, {72, 4}}},
        {"CAN_handR(1).png", "right arm outer piece", {{23, 2}, {5, 42}, {60, 78}, {79, 25}}},
        {"padLeft.png", "left pad", {{16, 60}, {124, 278}, {216, 234}, {106, 22}}},
        {"propadLeft.png", "left professional pad", {{8, 60}, {114, 288}, {224, 250}, {118, 20}}},
        {"padRight.png", "right pad", {{108, 12}, {6, 230}, {90, 268}, {196, 64}}},
        {"propadRight.png", "right professional pad", {{98, 10}, {-10, 240}, {96, 290}, {206, 60}}},
        {"helmet.png", "helmet", {{30, 15}, {5, 140}, {85, 140}, {60, 15}}},
        {"stick.png", "stick blade", {{305, 5}, {315, 35}, {430, 42}, {435, 15}}},
        {"stick.png", "stick heel", {{305, 5}, {170, 200}, {210, 200}, {315, 35}}},
        {"stick.png", "stick shaft", {{177, 200}, {5, 470}, {20, 475}, {186, 200}}},
    };
    // Each team's body and arms are held against the same three outlines, so the 16 codes add 48
    // cases to the 17 above.
    for (const char* code : kCodes) {
        const std::string prefix = code;
        cases.push_back({prefix + "_body.png", "body", {{2, 0}, {16, 208}, {200, 208}, {208, 0}}});
        cases.push_back({prefix + "_handL.png", "left arm", {{2, 48}, {80, 140}, {110, 36}, {60, 4}}});
        cases.push_back({prefix + "_handR.png", "right arm", {{10, 70}, {45, 144}, {119, 35}, {62, 3}}});
    }
    return cases;
}

// Sums the cross products of neighbouring corners, which gives twice the area with a sign that
// depends on the direction; fabs removes the sign. The left post sums to -4004, so its area is
// 2002, which is 11 * 182. The outline must not cross itself.
double polygonArea(const Polygon& polygon)
{
    double twice = 0;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const auto& a = polygon[i];
        // The remainder joins the last corner back to the first.
        const auto& b = polygon[(i + 1) % polygon.size()];
        twice += a.first * b.second - b.first * a.second;
    }
    return std::fabs(twice) / 2;
}

// The share of the polygon's area (in the picture's pixels) under opaque pixels; the part of a
// polygon that sticks out of the picture counts as not covered.
double opaqueShare(cairo_surface_t* picture, const Polygon& polygon)
{
    const int width = cairo_image_surface_get_width(picture);
    const int height = cairo_image_surface_get_height(picture);
    // An 8-bit mask of the picture's size, clear at first. Filling with cairo's default opaque
    // black leaves in each byte how much of that pixel the polygon covers.
    cairo_surface_t* mask = cairo_image_surface_create(CAIRO_FORMAT_A8, width, height);
    cairo_t* cr = cairo_create(mask);
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        double x = polygon[i].first * kPictureScale;
        // Turns y upside down, since image rows count from the top: in a picture 380 pixels tall,
        // a corner at 184 points goes to 380 - 368 = 12.
        double y = height - polygon[i].second * kPictureScale;
        if (i == 0) {
            cairo_move_to(cr, x, y);
        } else {
            cairo_line_to(cr, x, y);
        }
    }
    cairo_close_path(cr);
    cairo_fill(cr);
    cairo_destroy(cr);
    // Cairo must finish pending drawing before the pixel bytes are read directly.
    cairo_surface_flush(mask);
    cairo_surface_flush(picture);

    const unsigned char* maskData = cairo_image_surface_get_data(mask);
    const int maskStride = cairo_image_surface_get_stride(mask);
    const unsigned char* pixels = cairo_image_surface_get_data(picture);
    const int stride = cairo_image_surface_get_stride(picture);
    double covered = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // The stride is in bytes, so the row is found with a byte pointer, and only then is x
            // counted in 32-bit pixels.
            const auto* pixel = reinterpret_cast<const uint32_t*>(pixels + y * stride) + x;
            int alpha = static_cast<int>(*pixel >> 24);
            if (alpha >= kOpaqueAlpha) {
                // Pixels on the polygon's edge count in part: a mask value of 128 adds about 0.5.
                covered += maskData[y * maskStride + x] / 255.0;
            }
        }
    }
    cairo_surface_destroy(mask);
    // Divides by the full area of the polygon, not by the sum of the mask, which lacks whatever
    // falls outside the picture. For the left post that is 2002 * 4 = 8008 pixels, of which about
    // 6406 must be opaque.
    return covered / (polygonArea(polygon) * kPictureScale * kPictureScale);
}

class PolygonCoverageTest : public testing::TestWithParam<PolygonCase> {};

TEST_P(PolygonCoverageTest, PolygonLiesOnTheDrawnPart)
{
    const PolygonCase& testCase = GetParam();
    const std::string path = std::string(BRIMFROST_ASSET_DIR) + "/" + testCase.picture;
    cairo_surface_t* picture = cairo_image_surface_create_from_png(path.c_str());
    ASSERT_EQ(cairo_surface_status(picture), CAIRO_STATUS_SUCCESS) << "cannot read " << path;
    // opaqueShare takes the top byte of each pixel as alpha, and in a picture without alpha that
    // byte has no meaning.
    ASSERT_EQ(cairo_image_surface_get_format(picture), CAIRO_FORMAT_ARGB32) << testCase.picture << " has no alpha";

    double share = opaqueShare(picture, testCase.polygon);
    cairo_surface_destroy(picture);
    EXPECT_GE(share, kMinimumOpaqueShare)
        << testCase.part << " polygon of " << testCase.picture << " is only " << share * 100 << " % opaque";
}

// GoogleTest accepts only letters, digits and underscores in these names, and each must be unique.
// The part is included because one picture can have several polygons. "helmet.png" with "helmet"
// becomes "helmet_png_helmet".
std::string caseName(const testing::TestParamInfo<PolygonCase>& info)
{
    std::string name = info.param.picture + "_" + info.param.part;
    for (char& c : name) {
        // The cast is needed because isalnum is undefined for negative values, which a plain char
        // can have.
        if (!std::isalnum(static_cast<unsigned char>(c))) {
            c = '_';
        }
    }
    return name;
}

INSTANTIATE_TEST_SUITE_P(MatchArt, PolygonCoverageTest, testing::ValuesIn(allCases()), caseName);

// The net is see-through, so the boards show behind it; this also shows the check can see a hole.
TEST(PolygonCoverageCheck, OpenGoalMouthIsNotCovered)
{
    const std::string path = std::string(BRIMFROST_ASSET_DIR) + "/goalnet.png";
    cairo_surface_t* picture = cairo_image_surface_create_from_png(path.c_str());
    ASSERT_EQ(cairo_surface_status(picture), CAIRO_STATUS_SUCCESS) << "cannot read " << path;
    // A rectangle of 160 by 110 points between the two posts and below the crossbar.
    double share = opaqueShare(picture, {{40, 40}, {40, 150}, {200, 150}, {200, 40}});
    cairo_surface_destroy(picture);
    EXPECT_LT(share, 0.5);
}

} // namespace
