#pragma once

#include <cairo.h>

#include <functional>
#include <string>
#include <vector>

namespace assetgen {

/// One picture of the game: its file name (or frame name inside an atlas), its size in points,
/// the atlas it is packed into ("" = a PNG file of its own) and the function that draws it.
/// Pictures are rendered at twice their size in points; `draw` gets a context already scaled so
/// that one unit is one point, origin at the top left, y down (cairo's own orientation).
struct PictureSpec {
    std::string name;
    double width = 0;
    double height = 0;
    std::string atlas;
    std::function<void(cairo_t*)> draw;
};

/// Adds a picture to the set that assetgen renders; a second picture of the same name and
/// atlas is a mistake: it is reported and ignored.
void addPicture(PictureSpec spec);
const std::vector<PictureSpec>& allPictures();
/// The registered picture of that name (the first, whatever its atlas); null when there is none.
const PictureSpec* findPicture(const std::string& name);

/// Art files register their pictures from a function run before main():
///   static void registerRinkArt() { addPicture({...}); }
///   ASSETGEN_REGISTER(registerRinkArt)
#define ASSETGEN_REGISTER(function) \
    static const bool function##Registered = (function(), true);

} // namespace assetgen
