#pragma once

#include "stage/base/Geometry.h"
#include "stage/base/Ref.h"

#include <cstdint>
#include <string>
#include <vector>

namespace stage {

class BackendTexture;
class Image;
class RenderBackend;

/// A picture that can be drawn: premultiplied RGBA pixels and how many pixels make one point
/// (art is made at twice its size, so 2 for assets). The backend's copy is made on the first
/// draw, so a texture can be built before any backend exists, and made again after a backend is
/// gone or its context was lost. A texture read from a file lets its pixels go once the backend
/// has its copy and reads the file again if it needs another; one made in code keeps them.
class Texture2D : public Ref {
public:
    Texture2D();

    /// An autoreleased texture of premultiplied pixels (rows top to bottom); null when empty.
    static Texture2D* createWithData(const uint8_t* rgba, int width, int height, float scale);

    /// Takes the image's pixels; false when the image is empty or the scale not above 0.
    bool initWithImage(const Image& image, float scale);
    /// Takes a copy of premultiplied pixels; labels upload rasterised text this way.
    bool initWithData(const uint8_t* rgba, int width, int height, float scale);

    int getPixelWidth() const { return mWidth; }
    int getPixelHeight() const { return mHeight; }
    /// Pixels per point of the picture as it was made (its atlas rectangles are in those pixels),
    /// whatever size it was shrunk to since.
    float getScale() const { return mScale; }
    Size getContentSizeInPixels() const { return Size(float(mWidth), float(mHeight)); }
    /// The size in points: the pixels it was made with divided by the scale.
    Size getContentSize() const { return mContentSize; }

    /// Shrinks the pixels to `pixelsPerPoint` (with an area filter), the scale the screens draw
    /// the picture at, so that sprites at that scale map one texel to one pixel. The size in
    /// points stays. Nothing changes when that scale is not below the picture's own.
    void shrinkToScale(float pixelsPerPoint);
    /// A picture read from a file is shrunk to `pixelsPerPoint` afresh, from its file, as if it
    /// were read now (its backend copy goes, and it reads the file again at its next draw); a
    /// texture made in code keeps its pixels.
    void shrinkFromFileToScale(float pixelsPerPoint);
    /// The pixels; empty while a file's texture has let them go to its backend.
    const std::vector<uint8_t>& getPixels() const { return mPixels; }

    /// The file the texture was read from (empty for textures made in code).
    const std::string& getPath() const { return mPath; }
    void setPath(const std::string& path) { mPath = path; }

    /// The backend's copy, made on first use; null when the texture is empty.
    BackendTexture* getBackendTexture(RenderBackend& backend);
    /// Drops the backend's copy (after a lost context); the next draw uploads the pixels again.
    void releaseBackendTexture();
    bool hasBackendTexture() const { return mBackendTexture != nullptr; }

    /// Forgets the copies made by a backend that is being destroyed (called by the backend).
    static void forgetBackend(RenderBackend* backend);
    /// Drops the backend copies of every live texture (cached or made in code), so that each
    /// uploads again on its next draw.
    static void releaseAllBackendTextures();

protected:
    ~Texture2D() override;

private:
    /// The size in pixels the picture has at `pixelsPerPoint` (never above its own).
    int shrunkSide(float side, float pixelsPerPoint, int own) const;

private:
    std::vector<uint8_t> mPixels;
    int mWidth = 0;
    int mHeight = 0;
    float mScale = 1;
    Size mContentSize;
    /// What shrinkToScale was asked for (0: never), for pixels read again from the file.
    float mShrunkTo = 0;
    std::string mPath;
    RenderBackend* mBackend = nullptr;
    BackendTexture* mBackendTexture = nullptr;
};

} // namespace stage
