// The colours the code paints with are the asset generator's, so that a text tinted in code
// matches the pictures drawn around it.

#include "ui/Palette.h"

#include "tools/assetgen/art/Palette.h"

#include <gtest/gtest.h>

TEST(Palette, TheCodesColoursAreTheArts)
{
    const struct {
        const char* name;
        stage::Color3B code;
        assetgen::Rgb art;
    } colours[] = {
        {"ink", palette::kInk, assetgen::palette::kInk},
        {"blue", palette::kBlue, assetgen::palette::kBlue},
        {"red", palette::kRed, assetgen::palette::kRed},
    };
    for (const auto& colour : colours) {
        SCOPED_TRACE(colour.name);
        // The art's palette is written in hundredths: a channel may be off by one step of 255.
        EXPECT_NEAR(colour.code.r, colour.art.r * 255, 1);
        EXPECT_NEAR(colour.code.g, colour.art.g * 255, 1);
        EXPECT_NEAR(colour.code.b, colour.art.b * 255, 1);
    }
}
