/*
 * Renders the application icon once per size and purpose, and gathers a JSON entry for each as it
 * goes, so icons.json lists the files in the order they were drawn. A failed write is remembered
 * but does not stop the rest.
 */
#include "tools/assetgen/AppIcons.h"

#include "tools/assetgen/art/Palette.h"
#include "tools/assetgen/art/ui/AppIcon.h"

#include <cmath>
#include <cstdio>
#include <string>

namespace assetgen {

namespace {

// The hicolor theme's usual sizes, which include the web app's 192 and 512.
constexpr int kSizes[] = {16, 24, 32, 48, 64, 128, 192, 256, 512};
constexpr int kMaskableSizes[] = {192, 512};

std::string hexColour(const Rgb& colour)
{
    // Expects channels from 0 to 1: 0.5 gives 127.5, rounded to 128 and printed as 80. Larger
    // values could need more than two digits and overrun the seven characters that fit.
    auto channel = [](double value) { return static_cast<int>(std::lround(value * 255)); };
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", channel(colour.r), channel(colour.g), channel(colour.b));
    return text;
}

bool writeIcon(OutputFolder& out, const std::string& name, int size, bool maskable)
{
    Surface surface = makeSurface(size, size);
    cairo_t* cr = cairo_create(surface.get());
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_BEST);
    ui::drawAppIcon(cr, size, maskable);
    cairo_destroy(cr);
    // Cairo must finish pending drawing before the surface's pixels are read for the PNG.
    cairo_surface_flush(surface.get());
    return out.writePng(name, surface.get());
}

} // namespace

bool writeAppIcons(OutputFolder& out)
{
    bool ok = true;
    std::string list;
    auto add = [&](int size, bool maskable) {
        std::string name = std::string(maskable ? "brimfrost-maskable-" : "brimfrost-") + std::to_string(size) + ".png";
        // The write stands before "&& ok" so that it still runs after an earlier failure.
        ok = writeIcon(out, name, size, maskable) && ok;
        list += std::string(list.empty() ? "" : ",\n") + "    {\"file\": \"" + name + "\", \"size\": " +
                std::to_string(size) + ", \"purpose\": \"" + (maskable ? "maskable" : "any") + "\"}";
    };
    for (int size : kSizes) {
        add(size, false);
    }
    for (int size : kMaskableSizes) {
        add(size, true);
    }
    std::string json = "{\n  \"background\": \"" + hexColour(palette::kBlueDark) + "\",\n  \"theme\": \"" +
                       hexColour(palette::kBlue) + "\",\n  \"icons\": [\n" + list + "\n  ]\n}\n";
    return out.writeText("icons.json", json) && ok;
}

} // namespace assetgen
