#pragma once

// What the benchmarks of real screens share: where the generated assets are, and emptying the
// engine after a run.
#include "stage/core/Director.h"
#include "stage/render/SpriteFrameCache.h"
#include "stage/render/TextureCache.h"

#include <cstdlib>
#include <filesystem>
#include <string>

namespace bench {

/// The generated assets: $BRIMFROST_ASSETS, else the build's folder beside this program's.
inline std::string assetFolder()
{
    if (const char* folder = std::getenv("BRIMFROST_ASSETS")) {
        return std::string(folder) + "/";
    }
    return (std::filesystem::canonical("/proc/self/exe").parent_path().parent_path() / "assets").string() + "/";
}

/// No scene, and the texture and sprite-frame caches empty.
inline void finish()
{
    stage::Director::getInstance()->reset();
    stage::SpriteFrameCache::getInstance()->removeAllSpriteFrames();
    stage::TextureCache::getInstance()->removeAllTextures();
}

} // namespace bench
