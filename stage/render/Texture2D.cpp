#include "stage/render/Texture2D.h"

#include "stage/base/Log.h"
#include "stage/render/Image.h"
#include "stage/render/PictureLoader.h"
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
    cancelReading();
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
    if (!rgba || width <= 0 || height <= 0 || !(scale > 0)) {
        return false;
    }
    cancelReading();
    releaseBackendTexture();
    mPixels.assign(rgba, rgba + std::size_t(width) * height * 4);
    mWidth = width;
    mHeight = height;
    mScale = scale;
    mContentSize = Size(width / scale, height / scale);
    mShrunkTo = 0;
    return true;
}

bool Texture2D::initWithPictureFile(const std::string& path, int width, int height, float scale, float drawScale)
{
    if (path.empty() || width <= 0 || height <= 0 || !(scale > 0)) {
        return false;
    }
    cancelReading();
    releaseBackendTexture();
    std::vector<uint8_t>().swap(mPixels);
    mScale = scale;
    mContentSize = Size(width / scale, height / scale);
    mShrunkTo = drawScale > 0 && drawScale < scale ? drawScale : 0;
    mPath = path;
    drawnSize(mShrunkTo, mWidth, mHeight);
    mReading = PictureLoader::instance().queue(path, width, height, mWidth, mHeight);
    return true;
}

void Texture2D::drawnSize(float pixelsPerPoint, int& width, int& height) const
{
    width = int(std::lround(mContentSize.width * mScale));
    height = int(std::lround(mContentSize.height * mScale));
    if (pixelsPerPoint > 0 && pixelsPerPoint < mScale) {
        width = std::min(width, std::max(1, int(std::lround(mContentSize.width * pixelsPerPoint))));
        height = std::min(height, std::max(1, int(std::lround(mContentSize.height * pixelsPerPoint))));
    }
}

bool Texture2D::readPixels(std::shared_ptr<PictureJob> job)
{
    PictureLoader& loader = PictureLoader::instance();
    if (!job) {
        int width = 0, height = 0;
        drawnSize(0, width, height);
        job = loader.queue(mPath, width, height, mWidth, mHeight);
    }
    std::vector<uint8_t> pixels;
    if (!loader.take(*job, pixels)) {
        return false;
    }
    mPixels = std::move(pixels);
    return true;
}

void Texture2D::finishReading()
{
    if (!mReading) {
        return;
    }
    std::shared_ptr<PictureJob> job = std::move(mReading);
    mReading = nullptr;
    if (!readPixels(std::move(job))) {
        // The header was sound but the pixels are not: the screen keeps its layout and shows
        // the checker where the picture would be. The checker is kept like a texture made in code.
        logInfo("TextureCache", "picture %s is damaged; its stand-in is drawn", mPath.c_str());
        mPixels = standInPixels(mWidth, mHeight);
        mPath.clear();
    }
}

void Texture2D::cancelReading()
{
    if (mReading) {
        PictureLoader::instance().cancel(*mReading);
        mReading = nullptr;
    }
}

const std::vector<uint8_t>& Texture2D::getPixels()
{
    finishReading();
    return mPixels;
}

std::vector<uint8_t> Texture2D::standInPixels(int width, int height)
{
    // Two greys in 4 × 4 squares: plainly a placeholder, calm on any screen.
    std::vector<uint8_t> pixels(std::size_t(std::max(width, 0)) * std::max(height, 0) * 4);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const uint8_t grey = ((x / 4) + (y / 4)) % 2 ? 0x8a : 0xc4;
            uint8_t* pixel = pixels.data() + (std::size_t(y) * width + x) * 4;
            pixel[0] = pixel[1] = pixel[2] = grey;
            pixel[3] = 0xff;
        }
    }
    return pixels;
}

void Texture2D::shrinkToScale(float pixelsPerPoint)
{
    finishReading();
    if (!(pixelsPerPoint > 0) || pixelsPerPoint >= mScale || mPixels.empty()) {
        return;
    }
    mShrunkTo = pixelsPerPoint;
    int width = 0, height = 0;
    drawnSize(pixelsPerPoint, width, height);
    width = std::min(width, mWidth);
    height = std::min(height, mHeight);
    std::vector<uint8_t> shrunk = shrinkPremultiplied(mPixels.data(), mWidth, mHeight, width, height);
    if (shrunk.empty()) {
        return;
    }
    releaseBackendTexture();
    mPixels = std::move(shrunk);
    mWidth = width;
    mHeight = height;
}

void Texture2D::shrinkFromFileToScale(float pixelsPerPoint)
{
    const float shrunkTo = pixelsPerPoint > 0 && pixelsPerPoint < mScale ? pixelsPerPoint : 0;
    if (mPath.empty() || shrunkTo == mShrunkTo) {
        return;
    }
    // A reading still under way is for the old size; the file is read again at the next draw.
    cancelReading();
    releaseBackendTexture();
    std::vector<uint8_t>().swap(mPixels);
    mShrunkTo = shrunkTo;
    drawnSize(shrunkTo, mWidth, mHeight);
}

BackendTexture* Texture2D::getBackendTexture(RenderBackend& backend)
{
    if (mBackendTexture && mBackend == &backend) {
        return mBackendTexture;
    }
    releaseBackendTexture();
    finishReading();
    if (mPixels.empty() && !mPath.empty() && !readPixels(nullptr)) {
        logInfo("TextureCache", "picture %s cannot be read again as it was", mPath.c_str());
        return nullptr;
    }
    if (mPixels.empty()) {
        return nullptr;
    }
    mBackendTexture = backend.createTexture(mWidth, mHeight, mPixels.data());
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

void Texture2D::forgetBackend(RenderBackend* backend)
{
    for (Texture2D* texture : liveTextures()) {
        if (texture->mBackend == backend) {
            texture->mBackendTexture = nullptr;
            texture->mBackend = nullptr;
        }
    }
}

void Texture2D::releaseAllBackendTextures()
{
    for (Texture2D* texture : liveTextures()) {
        texture->releaseBackendTexture();
    }
}

} // namespace stage
