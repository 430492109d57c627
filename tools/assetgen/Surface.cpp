#include "tools/assetgen/Surface.h"

#include <cmath>

namespace assetgen {

Surface makeSurface(int width, int height)
{
    return Surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
}

int pixelsFor(double points)
{
    // A hair of tolerance so that 32.5 pt stays 65 px and not 66 from rounding noise.
    return std::max(1, static_cast<int>(std::ceil(points * kArtScale - 1e-6)));
}

Surface renderPicture(const PictureSpec& picture)
{
    Surface surface = makeSurface(pixelsFor(picture.width), pixelsFor(picture.height));
    cairo_t* cr = cairo_create(surface.get());
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_BEST);
    cairo_scale(cr, kArtScale, kArtScale);
    picture.draw(cr);
    cairo_destroy(cr);
    cairo_surface_flush(surface.get());
    return surface;
}

} // namespace assetgen
