// The application icons: every file icons.json lists is there at its size; the plain icon keeps
// transparent corners around its plate, and the maskable one fills its whole square while its
// emblem stays inside the circle a launcher's mask always keeps.

#include <gtest/gtest.h>

#include "tools/assetgen/AppIcons.h"
#include "tools/assetgen/Surface.h"

#include <rapidjson/document.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

struct Pixel {
    uint8_t a, r, g, b;
    bool operator==(const Pixel&) const = default;
};

Pixel pixelAt(cairo_surface_t* surface, int x, int y)
{
    const unsigned char* row = cairo_image_surface_get_data(surface) + y * cairo_image_surface_get_stride(surface);
    uint32_t argb = reinterpret_cast<const uint32_t*>(row)[x];
    return {uint8_t(argb >> 24), uint8_t(argb >> 16), uint8_t(argb >> 8), uint8_t(argb)};
}

class AppIconsTest : public testing::Test {
protected:
    void SetUp() override
    {
        assetgen::OutputFolder out(mDir);
        ASSERT_TRUE(out.isUsable());
        ASSERT_TRUE(assetgen::writeAppIcons(out));
        out.finish();
        std::ifstream file(mDir / "icons.json");
        std::stringstream text;
        text << file.rdbuf();
        mList.Parse(text.str().c_str());
        ASSERT_TRUE(mList.IsObject()) << text.str();
    }
    void TearDown() override { fs::remove_all(mDir); }

    const fs::path mDir = fs::temp_directory_path() / ("app-icons-" + std::to_string(::getpid()));
    rapidjson::Document mList;
};

} // namespace

TEST_F(AppIconsTest, ListsColoursAndEveryIconOfBothPurposes)
{
    for (const char* colour : {"background", "theme"}) {
        ASSERT_TRUE(mList[colour].IsString());
        EXPECT_EQ(std::string(mList[colour].GetString()).size(), 7u) << colour;
    }
    int plain = 0, maskable = 0;
    for (const auto& icon : mList["icons"].GetArray()) {
        std::string purpose = icon["purpose"].GetString();
        (purpose == "maskable" ? maskable : plain) += icon["size"].GetInt() == 512 || icon["size"].GetInt() == 192;
    }
    // A web app installs only with a 192 and a 512 icon; a launcher that shapes icons takes the
    // maskable ones.
    EXPECT_EQ(plain, 2);
    EXPECT_EQ(maskable, 2);
}

TEST_F(AppIconsTest, EachIconHasItsSizeAndItsShape)
{
    for (const auto& icon : mList["icons"].GetArray()) {
        const std::string file = icon["file"].GetString();
        const int size = icon["size"].GetInt();
        const bool maskable = std::string(icon["purpose"].GetString()) == "maskable";
        SCOPED_TRACE(file);
        assetgen::Surface surface(cairo_image_surface_create_from_png((mDir / file).c_str()));
        ASSERT_EQ(cairo_surface_status(surface.get()), CAIRO_STATUS_SUCCESS);
        ASSERT_EQ(cairo_image_surface_get_width(surface.get()), size);
        ASSERT_EQ(cairo_image_surface_get_height(surface.get()), size);
        EXPECT_EQ(pixelAt(surface.get(), size / 2, size / 2).a, 255);
        for (int corner = 0; corner < 4; ++corner) {
            int x = corner % 2 == 0 ? 0 : size - 1;
            int y = corner < 2 ? 0 : size - 1;
            EXPECT_EQ(pixelAt(surface.get(), x, y).a, maskable ? 255 : 0) << "corner " << corner;
        }
        if (!maskable) {
            continue;
        }
        // Outside the kept circle (radius 40 % of the size) every pixel is the plate's plain
        // vertical gradient: the same as the row's first pixel.
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                double dx = x + 0.5 - size / 2.0, dy = y + 0.5 - size / 2.0;
                if (std::hypot(dx, dy) > 0.4 * size) {
                    ASSERT_EQ(pixelAt(surface.get(), x, y), pixelAt(surface.get(), 0, y)) << x << "," << y;
                }
            }
        }
    }
}
