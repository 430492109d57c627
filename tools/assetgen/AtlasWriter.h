#pragma once

#include "tools/assetgen/AtlasPacker.h"
#include "tools/assetgen/OutputFolder.h"

#include <string>
#include <vector>

namespace assetgen {

/// One rendered frame of an atlas; the surface belongs to the caller and must outlive the call.
struct AtlasFrame {
    std::string name;
    cairo_surface_t* surface = nullptr;
};

/// The base name of an atlas as the art files give it, with or without ".plist".
std::string atlasBaseName(const std::string& atlas);

/// Packs the surfaces into one new texture, each with its edge pixels repeated into the
/// padding; `layout` receives the places (check its `fits`; the result is null when false).
Surface composeTexture(const std::vector<cairo_surface_t*>& surfaces, AtlasLayout& layout);

/// Packs the frames into "<atlas>.png" and writes "<atlas>.plist" beside it, in the sprite
/// sheet format the engine reads (frame rectangles in texture pixels). Each frame keeps only its
/// ink and one transparent pixel around it; the plist gives the kept part's offset and the
/// picture's whole size, so a sprite of it stands and draws where the whole picture would. False,
/// with a log line, when the frames do not fit one texture or a file cannot be written.
bool writeAtlas(OutputFolder& out, const std::string& atlas, const std::vector<AtlasFrame>& frames);

} // namespace assetgen
