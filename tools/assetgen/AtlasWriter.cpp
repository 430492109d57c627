#include "tools/assetgen/AtlasWriter.h"

#include "tools/assetgen/PlistWriter.h"

#include "stage/base/Log.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>

namespace assetgen {

namespace {

constexpr const char* kTag = "assetgen";

struct PixelView {
    std::uint32_t* data;
    int stride; // in pixels
    // Rows are `stride` pixels apart, which may be more than the image's width.
    std::uint32_t& at(int x, int y) { return data[static_cast<std::size_t>(y) * stride + x]; }
};

// Cairo gives the stride in bytes, so dividing by 4 needs a 32-bit pixel format. The view owns
// nothing and is valid only while the surface lives.
PixelView pixelsOf(cairo_surface_t* surface)
{
    return {reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(surface)),
        cairo_image_surface_get_stride(surface) / 4};
}

// The part of a frame that is kept in its atlas: its ink (every pixel with any alpha) and one
// transparent pixel around it, within the frame. Filtering near the ink's edge then reads the
// same texels as from the whole picture, and past that pixel the picture was transparent anyway,
// so the trimmed frame draws what the whole one drew. A frame without ink keeps one pixel.
struct Trim {
    int x = 0, y = 0, width = 0, height = 0;
};

Trim inkOf(cairo_surface_t* frame)
{
    cairo_surface_flush(frame);
    PixelView source = pixelsOf(frame);
    const int w = cairo_image_surface_get_width(frame);
    const int h = cairo_image_surface_get_height(frame);
    int left = w, top = h, right = -1, bottom = -1;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            if (source.at(x, y) >> 24) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    if (right < 0) {
        return {0, 0, 1, 1};
    }
    left = std::max(left - 1, 0);
    top = std::max(top - 1, 0);
    right = std::min(right + 1, w - 1);
    bottom = std::min(bottom + 1, h - 1);
    return {left, top, right - left + 1, bottom - top + 1};
}

// Copies the trimmed part of the frame and repeats its outermost pixels one pixel outwards
// (corners included).
void blitExtruded(PixelView texture, cairo_surface_t* frame, const Trim& trim, int x0, int y0)
{
    cairo_surface_flush(frame);
    PixelView source = pixelsOf(frame);
    for (int y = -1; y <= trim.height; ++y) {
        int sy = trim.y + std::clamp(y, 0, trim.height - 1);
        for (int x = -1; x <= trim.width; ++x) {
            int sx = trim.x + std::clamp(x, 0, trim.width - 1);
            texture.at(x0 + x, y0 + y) = source.at(sx, sy);
        }
    }
}

Trim whole(cairo_surface_t* frame)
{
    return {0, 0, cairo_image_surface_get_width(frame), cairo_image_surface_get_height(frame)};
}

// The frames' kept parts packed into one new texture; null when they do not fit.
Surface composeTrimmed(const std::vector<cairo_surface_t*>& surfaces, const std::vector<Trim>& trims,
    AtlasLayout& layout)
{
    std::vector<FrameSize> sizes;
    for (const Trim& trim : trims) {
        sizes.push_back({trim.width, trim.height});
    }
    layout = packAtlas(sizes);
    if (!layout.fits) {
        return nullptr;
    }
    Surface texture = makeSurface(layout.width, layout.height);
    cairo_surface_flush(texture.get());
    PixelView pixels = pixelsOf(texture.get());
    for (std::size_t i = 0; i < surfaces.size(); ++i) {
        blitExtruded(pixels, surfaces[i], trims[i], layout.places[i].x, layout.places[i].y);
    }
    cairo_surface_mark_dirty(texture.get());
    return texture;
}

// A number of pixels as the plist gives it: whole, or with its half.
std::string pixels(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

std::string rect(int x, int y, int w, int h)
{
    return "{{" + std::to_string(x) + "," + std::to_string(y) + "},{" + std::to_string(w) + "," +
           std::to_string(h) + "}}";
}

std::string size(int w, int h)
{
    return "{" + std::to_string(w) + "," + std::to_string(h) + "}";
}

} // namespace

Surface composeTexture(const std::vector<cairo_surface_t*>& surfaces, AtlasLayout& layout)
{
    std::vector<Trim> trims;
    for (cairo_surface_t* surface : surfaces) {
        trims.push_back(whole(surface));
    }
    return composeTrimmed(surfaces, trims, layout);
}

std::string atlasBaseName(const std::string& atlas)
{
    const std::string suffix = ".plist";
    // "menu.plist" becomes "menu"; a name that is nothing but the suffix is kept whole.
    if (atlas.size() > suffix.size() &&
        atlas.compare(atlas.size() - suffix.size(), suffix.size(), suffix) == 0) {
        return atlas.substr(0, atlas.size() - suffix.size());
    }
    return atlas;
}

bool writeAtlas(OutputFolder& out, const std::string& atlas, const std::vector<AtlasFrame>& frames)
{
    const std::string base = atlasBaseName(atlas);
    std::vector<cairo_surface_t*> surfaces;
    for (const AtlasFrame& frame : frames) {
        surfaces.push_back(frame.surface);
    }
    std::vector<Trim> trims;
    for (cairo_surface_t* surface : surfaces) {
        trims.push_back(inkOf(surface));
    }
    AtlasLayout layout;
    Surface texture = composeTrimmed(surfaces, trims, layout);
    if (!texture) {
        stage::logInfo(kTag, "the %zu frames of %s.plist do not fit a %d x %d texture", frames.size(),
            base.c_str(), kMaxTextureSide, kMaxTextureSide);
        return false;
    }

    PlistWriter plist;
    plist.beginDict();
    plist.key("frames");
    plist.beginDict();
    for (std::size_t i = 0; i < frames.size(); ++i) {
        const Trim source = whole(surfaces[i]);
        const Trim& kept = trims[i];
        // The kept part's centre from the picture's centre, y up.
        const double offsetX = kept.x + kept.width * 0.5 - source.width * 0.5;
        const double offsetY = source.height * 0.5 - (kept.y + kept.height * 0.5);
        plist.key(frames[i].name);
        plist.beginDict();
        plist.key("frame");
        plist.string(rect(layout.places[i].x, layout.places[i].y, kept.width, kept.height));
        plist.key("offset");
        plist.string("{" + pixels(offsetX) + "," + pixels(offsetY) + "}");
        plist.key("rotated");
        plist.boolean(false);
        plist.key("sourceColorRect");
        plist.string(rect(kept.x, kept.y, kept.width, kept.height));
        plist.key("sourceSize");
        plist.string(size(source.width, source.height));
        plist.endDict();
    }
    plist.endDict();
    plist.key("metadata");
    plist.beginDict();
    plist.key("format");
    plist.integer(2);
    plist.key("textureFileName");
    plist.string(base + ".png");
    plist.key("size");
    plist.string(size(layout.width, layout.height));
    plist.endDict();
    plist.endDict();

    bool written = out.writePng(base + ".png", texture.get()) &&
                   out.writeText(base + ".plist", plist.finish());
    if (written) {
        for (const AtlasFrame& frame : frames) {
            out.addFrame(frame.name);
        }
    }
    return written;
}

} // namespace assetgen
