/*
 * Turns rendered frames into a texture and the plist that describes it. writeAtlas collects the
 * surfaces, composeTexture measures, packs and copies them, and the layout it fills in supplies
 * the rectangles for the plist. Index i means the same frame in the frames, the surfaces and the
 * places, so these lists must keep one order.
 */
#include "tools/assetgen/AtlasWriter.h"

#include "tools/assetgen/PlistWriter.h"

#include "stage/base/Log.h"

#include <algorithm>
#include <cstdint>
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

// Copies the frame and repeats its outermost pixels one pixel outwards (corners included).
void blitExtruded(PixelView texture, cairo_surface_t* frame, int x0, int y0)
{
    // Cairo must finish pending drawing before its pixels are read directly.
    cairo_surface_flush(frame);
    PixelView source = pixelsOf(frame);
    int w = cairo_image_surface_get_width(frame);
    int h = cairo_image_surface_get_height(frame);
    for (int y = -1; y <= h; ++y) {
        // For a frame 10 wide, x runs from -1 to 10 and reads columns 0, 0, 1 ... 9, 9. The
        // padding of 2 leaves one pixel for each of two neighbours, so their borders touch without
        // overlapping. Frames need at least one pixel each way for the clamp range to be valid.
        int sy = std::clamp(y, 0, h - 1);
        for (int x = -1; x <= w; ++x) {
            int sx = std::clamp(x, 0, w - 1);
            texture.at(x0 + x, y0 + y) = source.at(sx, sy);
        }
    }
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
    std::vector<FrameSize> sizes;
    for (cairo_surface_t* surface : surfaces) {
        sizes.push_back({cairo_image_surface_get_width(surface), cairo_image_surface_get_height(surface)});
    }
    layout = packAtlas(sizes);
    if (!layout.fits) {
        return nullptr;
    }
    Surface texture = makeSurface(layout.width, layout.height);
    cairo_surface_flush(texture.get());
    PixelView pixels = pixelsOf(texture.get());
    for (std::size_t i = 0; i < surfaces.size(); ++i) {
        blitExtruded(pixels, surfaces[i], layout.places[i].x, layout.places[i].y);
    }
    // The pixels were written without cairo's drawing calls, so it has to be told that they
    // changed.
    cairo_surface_mark_dirty(texture.get());
    return texture;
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
    AtlasLayout layout;
    Surface texture = composeTexture(surfaces, layout);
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
        FrameSize s{cairo_image_surface_get_width(surfaces[i]), cairo_image_surface_get_height(surfaces[i])};
        plist.key(frames[i].name);
        plist.beginDict();
        plist.key("frame");
        // The rectangle leaves out the repeated border pixels.
        plist.string(rect(layout.places[i].x, layout.places[i].y, s.width, s.height));
        plist.key("offset");
        // Frames are packed whole and upright, hence no offset, no rotation and a source rectangle
        // that covers the full size.
        plist.string("{0,0}");
        plist.key("rotated");
        plist.boolean(false);
        plist.key("sourceColorRect");
        plist.string(rect(0, 0, s.width, s.height));
        plist.key("sourceSize");
        plist.string(size(s.width, s.height));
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

    // If the picture fails, the plist is not attempted; frame names are registered only once both
    // files are written.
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
