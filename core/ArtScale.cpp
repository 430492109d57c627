/*
 * Sets the texture cache's draw scale to the smaller window ratio: 1440 × 1200 gives 2.
 */
#include "core/ArtScale.h"

#include "stage/core/Director.h"
#include "stage/render/TextureCache.h"

#include <algorithm>

void fitArtToWindow()
{
    const stage::Size window = stage::Director::getInstance()->getWinSize();
    stage::TextureCache::setDrawScale(std::min(window.width / 720, window.height / 480));
}
