/*
 * Holds a picture's pixels in memory and uploads them lazily: getBackendTexture makes the backend
 * copy, rereading the file when a file-backed picture has let its pixels go. Pixels are replaced
 * only after releaseBackendTexture, so a stale copy is not drawn. Shrinking leaves mContentSize
 * and mScale alone, and the full pixel size is worked back from those two. A list of live
 * instances lets backend copies be dropped for all textures at once.
 */
#include "stage/render/Texture2D.h"

#include "stage/base/Log.h"
#include "stage/render/Image.h"
#include "stage/render/RenderBackend.h"
#include "stage/render/Resample.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace stage {

namespace {

// Every live texture, so that a backend going away can take its copies back from all of them.
// Never destroyed: textures held by other statics (the texture cache) die after this function's
// statics would, at the end of the process.
std::vector<Texture2D*>& liveTextures()
{
    static auto* textures = new std::vector<Texture2D*>();
    return *textures;
}

} // namespace

Texture2D::Texture2D()
{
    liveTextures().push_back(this);
}

Texture2D::~Texture2D()
{
    releaseBackendTexture();
    auto& live = liveTextures();
    live.erase(std::find(live.begin(), live.end(), this));
}

Texture2D* Texture2D::createWithData(const uint8_t* rgba, int width, int height, float scale)
{
    auto* texture = new Texture2D();
    if (!texture->initWithData(rgba, width, height, scale)) {
        texture->release();
        return nullptr;
    }
    texture->autorelease();
    return texture;
}

bool Texture2D::initWithImage(const Image& image, float scale)
{
    return initWithData(image.getData().data(), image.getWidth(), image.getHeight(), scale);
}

bool Texture2D::initWithData(const uint8_t* rgba, int width, int height, float scale)
{
    // The negated test also rejects a NaN scale. A refused call leaves the earlier pixels and
    // backend copy as they were.
    if (!rgba || width <= 0 || height <= 0 || !(scale > 0)) {
        return false;
    }
    releaseBackendTexture();
    mPixels.assign(rgba, rgba + std::size_t(width) * height * 4);
    mWidth = width;
    mHeight = height;
    mScale = scale;
    mContentSize = Size(width / scale, height / scale);
    // These pixels are full size again, so an earlier shrink request no longer describes them.
    mShrunkTo = 0;
    return true;
}

void Texture2D::shrinkToScale(float pixelsPerPoint)
{
    // Once the pixels have gone to the backend there is nothing to filter here;
    // shrinkFromFileToScale covers that case.
    if (!(pixelsPerPoint > 0) || pixelsPerPoint >= mScale || mPixels.empty()) {
        return;
    }
    mShrunkTo = pixelsPerPoint;
    const int width = shrunkSide(mContentSize.width, pixelsPerPoint, mWidth);
    const int height = shrunkSide(mContentSize.height, pixelsPerPoint, mHeight);
    std::vector<uint8_t> shrunk = shrinkPremultiplied(mPixels.data(), mWidth, mHeight, width, height);
    if (shrunk.empty()) {
        return;
    }
    releaseBackendTexture();
    mPixels = std::move(shrunk);
    mWidth = width;
    mHeight = height;
}

int Texture2D::shrunkSide(float side, float pixelsPerPoint, int own) const
{
    // 100 points at 1.5 give 150 pixels; 0.3 points would round to 0 and are kept at 1. The cap at
    // `own` stops a picture already shrunk from growing.
    return std::min(own, std::max(1, int(std::lround(side * pixelsPerPoint))));
}

void Texture2D::shrinkFromFileToScale(float pixelsPerPoint)
{
    // A scale at or above the picture's own becomes 0, the value mShrunkTo has at full size, so
    // asking for 3 and then 4 on a 2x picture changes nothing.
    const float shrunkTo = pixelsPerPoint > 0 && pixelsPerPoint < mScale ? pixelsPerPoint : 0;
    if (mPath.empty() || shrunkTo == mShrunkTo) {
        return;
    }
    releaseBackendTexture();
    // Swapping with an empty vector gives the memory back; clear() would keep the capacity.
    std::vector<uint8_t>().swap(mPixels);
    mShrunkTo = shrunkTo;
    // The size it will have once read again.
    const int fullWidth = int(std::lround(mContentSize.width * mScale));
    const int fullHeight = int(std::lround(mContentSize.height * mScale));
    mWidth = shrunkTo > 0 ? shrunkSide(mContentSize.width, shrunkTo, fullWidth) : fullWidth;
    mHeight = shrunkTo > 0 ? shrunkSide(mContentSize.height, shrunkTo, fullHeight) : fullHeight;
}

BackendTexture* Texture2D::getBackendTexture(RenderBackend& backend)
{
    if (mBackendTexture && mBackend == &backend) {
        return mBackendTexture;
    }
    releaseBackendTexture();
    if (mPixels.empty() && !mPath.empty()) {
        Image image;
        // The file must still have its original size, for instance 50 points × 2 = 100 pixels, or
        // rectangles measured in those pixels would no longer fit.
        if (!image.initWithFile(mPath) || image.getWidth() != int(std::lround(mContentSize.width * mScale)) ||
            image.getHeight() != int(std::lround(mContentSize.height * mScale))) {
            logInfo("TextureCache", "picture %s cannot be read again as it was", mPath.c_str());
            return nullptr;
        }
        // Saved first because initWithImage resets mShrunkTo to 0.
        const float shrunkTo = mShrunkTo;
        initWithImage(image, mScale);
        shrinkToScale(shrunkTo);
    }
    if (mPixels.empty()) {
        return nullptr;
    }
    mBackendTexture = backend.createTexture(mWidth, mHeight, mPixels.data());
    // Both pointers are set together or null together, which releaseBackendTexture relies on when
    // it calls through mBackend.
    mBackend = mBackendTexture ? &backend : nullptr;
    if (mBackendTexture && !mPath.empty()) {
        // The backend keeps its own copy; the file gives the pixels again if another is needed.
        std::vector<uint8_t>().swap(mPixels);
    }
    return mBackendTexture;
}

void Texture2D::releaseBackendTexture()
{
    if (mBackendTexture) {
        mBackend->destroyTexture(mBackendTexture);
    }
    mBackendTexture = nullptr;
    mBackend = nullptr;
}

// Only clears the pointers, without destroyTexture, so that no texture calls into the backend once
// it is gone.
void Texture2D::forgetBackend(RenderBackend* backend)
{
    for (Texture2D* texture : liveTextures()) {
        if (texture->mBackend == backend) {
            texture->mBackendTexture = nullptr;
            texture->mBackend = nullptr;
        }
    }
}

// Calls destroyTexture on each backend, so unlike forgetBackend it needs them still alive.
void Texture2D::releaseAllBackendTextures()
{
    for (Texture2D* texture : liveTextures()) {
        texture->releaseBackendTexture();
    }
}

} // namespace stage
