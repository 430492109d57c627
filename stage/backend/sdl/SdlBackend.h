#pragma once

#include "stage/render/RenderBackend.h"

#include <memory>
#include <set>
#include <string>

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;

namespace stage {

class SoftwareRasterizer;
class SdlTexture;

/// Draws into an SDL window. With a GPU renderer: textured triangles through SDL_RenderGeometry
/// (so every affine transform, tint and opacity is exact), linear filtering, vsync,
/// premultiplied blending where the renderer can compose blend modes (straight alpha otherwise),
/// each frame drawn into a texture first so that it can be read back. Without a GPU (SDL offers
/// only its software renderer, or GL runs on a CPU rasteriser such as a virtual X server's),
/// which is too slow for a frame of sprites, the frame is drawn by the headless rasteriser and
/// shown through one streaming texture; the log says which path was taken. Owns the window;
/// textures still alive when it is destroyed are freed with it.
class SdlBackend : public RenderBackend {
public:
    /// Opens a window of `width` × `height` (or the whole screen); null and one log line (tag
    /// "SdlBackend") when SDL cannot give a window and renderer.
    static std::unique_ptr<SdlBackend> create(const std::string& title, int width, int height, bool fullscreen);
    ~SdlBackend() override;

    Size getWindowSizeInPixels() const override;
    BackendTexture* createTexture(int width, int height, const uint8_t* rgba) override;
    void destroyTexture(BackendTexture* texture) override;

    void beginFrame(const Color4B& clearColor) override;
    void drawTriangles(BackendTexture* texture, const Vertex* vertices, int vertexCount, const uint16_t* indices,
                       int indexCount) override;
    void setClipRect(const Rect* rect) override;
    void setBlendMode(BlendMode mode) override;
    void endFrame() override;
    bool readPixels(std::vector<uint8_t>& rgba, int& width, int& height) override;

    SDL_Window* getWindow() const { return mWindow; }
    /// The window's drawable size now, in pixels (after the window changed size, no longer the
    /// frame's until resizeFrame).
    Size getOutputSizeInPixels() const;
    /// Makes the frame as big as the window now; the next frame is drawn at that size.
    bool resizeFrame();
    /// Where the frame is shown in the window (top-left origin, pixels): all of it, or, while
    /// the frame keeps another size, fitted in whole and centred.
    Rect getFrameOnWindow() const;
    /// Window pixels per SDL window coordinate (above 1 on high-density screens).
    float getPixelsPerWindowUnit() const;
    /// False when the renderer could not compose the premultiplied blend and straight alpha is used.
    bool isPremultiplied() const { return mPremultiplied; }
    /// True when frames are drawn by the headless rasteriser because SDL has no GPU renderer.
    bool isSoftwareFallback() const { return mSoftware != nullptr; }

private:
    SdlBackend(SDL_Window* window, SDL_Renderer* renderer, int width, int height, bool software);
    void applyBlendMode(SDL_Texture* texture);
    /// Makes mFrame (and the rasteriser without a GPU) of the current size; false when it cannot.
    bool makeFrame();

    SDL_Window* mWindow;
    SDL_Renderer* mRenderer;
    SDL_Texture* mFrame = nullptr;
    int mWidth;
    int mHeight;
    bool mPremultiplied = true;
    bool mHasFrame = false;
    bool mSoftwareOnly = false;
    BlendMode mBlendMode = BlendMode::kNormal;
    std::set<SdlTexture*> mTextures;
    /// Draws every frame when there is no GPU renderer; mFrame is then its streaming copy.
    std::unique_ptr<SoftwareRasterizer> mSoftware;
};

} // namespace stage
