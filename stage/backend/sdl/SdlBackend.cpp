/*
 * Shows the game's frames in an SDL window by one of two paths, chosen once in create() by the
 * renderer SDL gives. On a GPU, beginFrame() points SDL at the texture mFrame, draws land there,
 * and endFrame() copies it to the window. Otherwise mSoftware is set, drawing calls go to it, and
 * endFrame() uploads its pixels into mFrame. The callers' coordinates have y up and their pixels
 * premultiplied alpha; the GPU path turns both into what SDL takes. Draws belong between
 * beginFrame() and endFrame(), as only there is mFrame the target.
 */
#include "stage/backend/sdl/SdlBackend.h"

#include "stage/render/SoftwareRasterizer.h"
#include "stage/base/Log.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace stage {

/// An SDL texture and its size.
class SdlTexture : public BackendTexture {
public:
    // Holds the handle without owning it: whoever deletes this object destroys the SDL texture
    // first, as destroyTexture() and the backend's destructor do.
    SdlTexture(int width, int height, SDL_Texture* texture) : BackendTexture(width, height), mTexture(texture) {}
    SDL_Texture* mTexture;
};

namespace {

constexpr const char* kTag = "SdlBackend";

// Source plus destination × (1 - source alpha), the same for colour and alpha. The source colour
// is not multiplied by its alpha again: a texel of 128 at alpha 128 over 200 gives about 128 + 100
// = 228.
SDL_BlendMode premultipliedOver()
{
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

// The destination is kept whole and the source added to it; sums past 255 stay at 255.
SDL_BlendMode premultipliedAdd()
{
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE, SDL_BLENDOPERATION_ADD);
}

// What a GL renderer draws with when that is the CPU (Mesa's rasterisers behind a virtual X
// server or a missing driver): "GL on llvmpipe" and the like; empty for a GPU or another renderer.
std::string rasteriserOnTheCpu(SDL_Renderer* renderer)
{
    SDL_RendererInfo info{};
    // Six letters are compared, so "opengles2" and other names that begin with "opengl" pass too.
    // Other renderers have no GL context to ask.
    if (SDL_GetRendererInfo(renderer, &info) != 0 || !info.name || std::strncmp(info.name, "opengl", 6) != 0) {
        return "";
    }
    // The renderer's context is current: its GL_RENDERER string names the rasteriser.
    using GetString = const unsigned char* (*)(unsigned);
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const auto* name = getString ? reinterpret_cast<const char*>(getString(0x1F01)) : nullptr;
    if (!name) {
        return "";
    }
    for (const char* cpu : {"llvmpipe", "softpipe", "swrast", "Software Rasterizer"}) {
        if (std::strstr(name, cpu)) {
            return std::string(info.name) + " on " + name;
        }
    }
    return "";
}

// The driver's place in SDL's list differs between builds, so it is found by name. The -1 for "not
// found" is also what SDL_CreateRenderer takes as "choose one yourself".
int softwareDriverIndex()
{
    for (int i = 0; i < SDL_GetNumRenderDrivers(); ++i) {
        SDL_RendererInfo info{};
        if (SDL_GetRenderDriverInfo(i, &info) == 0 && info.name && std::strcmp(info.name, "software") == 0) {
            return i;
        }
    }
    return -1;
}

// Undoes premultiplication, rounded to the nearest: value 64 at alpha 128 gives (16320 + 64) / 128
// = 128. A value above its alpha would pass 255 and is capped; alpha 0 has no colour to recover
// and gives 0, which also avoids dividing by zero.
uint8_t straight(unsigned value, unsigned alpha)
{
    return alpha == 0 ? 0 : uint8_t(std::min(255u, (value * 255 + alpha / 2) / alpha));
}

} // namespace

std::unique_ptr<SdlBackend> SdlBackend::create(const std::string& title, int width, int height, bool fullscreen)
{
    if (!SDL_WasInit(SDL_INIT_VIDEO) && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        logInfo(kTag, "no video: %s", SDL_GetError());
        return nullptr;
    }
    // SDL reads this hint when a texture is made, so it has to be set before the constructor makes
    // mFrame.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    Uint32 flags = SDL_WINDOW_ALLOW_HIGHDPI | (fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                          height, flags);
    if (!window) {
        logInfo(kTag, "cannot open a window: %s", SDL_GetError());
        return nullptr;
    }
    // SDL's software renderer would show its window through a second, GL renderer; without a
    // GPU that costs more than drawing the frame, so it goes to the window system directly.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // First choice: a GPU renderer with vsync. It must support target textures, because frames are
    // drawn into mFrame and not straight into the window.
    SDL_Renderer* renderer =
        SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC | SDL_RENDERER_TARGETTEXTURE);
    std::string cpuRasteriser = renderer ? rasteriserOnTheCpu(renderer) : "";
    if (!cpuRasteriser.empty()) {
        // SDL allows one renderer to a window, so the first has to go before another can be made.
        SDL_DestroyRenderer(renderer);
        renderer = SDL_CreateRenderer(window, softwareDriverIndex(), 0);
    }
    if (!renderer) {
        // Reached when neither attempt above gave a renderer. Without the accelerated flag SDL may
        // also offer its software one.
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_TARGETTEXTURE);
    }
    if (!renderer) {
        logInfo(kTag, "cannot make a renderer: %s", SDL_GetError());
        SDL_DestroyWindow(window);
        return nullptr;
    }
    // The frame is sized in pixels, not window units: an 800-wide window on a screen of density 2
    // gives 1600. If SDL cannot tell, the requested size stands.
    int pixelWidth = width, pixelHeight = height;
    SDL_GetRendererOutputSize(renderer, &pixelWidth, &pixelHeight);
    SDL_RendererInfo info{};
    // The renderer actually obtained decides the path, whichever attempt made it.
    bool software = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
    // From here the backend owns the window and the renderer, so the early return below frees both
    // through its destructor.
    auto backend = std::unique_ptr<SdlBackend>(new SdlBackend(window, renderer, pixelWidth, pixelHeight, software));
    if (!backend->mFrame) {
        logInfo(kTag, "the renderer cannot hold the frame in a texture: %s", SDL_GetError());
        return nullptr;
    }
    if (software) {
        logInfo(kTag, "no GPU renderer (%s): frames drawn by our rasteriser into a streaming texture",
                cpuRasteriser.empty() ? "SDL offers only its software one" : cpuRasteriser.c_str());
    } else {
        logInfo(kTag, "drawing through SDL's %s renderer", info.name ? info.name : "unnamed");
    }
    return backend;
}

// A constructor cannot return failure, so it leaves mFrame null and create() checks for that.
SdlBackend::SdlBackend(SDL_Window* window, SDL_Renderer* renderer, int width, int height, bool software)
    : mWindow(window), mRenderer(renderer), mWidth(width), mHeight(height)
{
    if (software) {
        // The headless frame's packing: premultiplied, r in the low byte. It is shown as it is
        // (the window has no alpha), so nothing blends it.
        mFrame = SDL_CreateTexture(mRenderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, width, height);
        if (mFrame) {
            SDL_SetTextureBlendMode(mFrame, SDL_BLENDMODE_NONE);
            mSoftware = std::make_unique<SoftwareRasterizer>(width, height);
        }
        return;
    }
    mFrame = SDL_CreateTexture(mRenderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, width, height);
    if (!mFrame) {
        return;
    }
    SDL_SetTextureBlendMode(mFrame, SDL_BLENDMODE_NONE);
    // Renderers that cannot compose blend modes (the software one) get straight alpha instead.
    mPremultiplied = SDL_SetTextureBlendMode(mFrame, premultipliedOver()) == 0 &&
                     SDL_SetRenderDrawBlendMode(mRenderer, premultipliedOver()) == 0;
    // The blend mode was put on mFrame just to learn whether the renderer accepts it. Back to
    // plain copying, so that endFrame() replaces the window's pixels whatever the frame's alpha.
    SDL_SetTextureBlendMode(mFrame, SDL_BLENDMODE_NONE);
    if (!mPremultiplied) {
        logInfo(kTag, "renderer without custom blending; drawing with straight alpha");
    }
}

// Textures go before the renderer, since SDL frees a renderer's textures along with it and the
// handles left here would dangle. The window goes last, as the renderer draws into it.
// BackendTexture pointers still held by callers are invalid afterwards.
SdlBackend::~SdlBackend()
{
    mSoftware.reset();
    for (SdlTexture* texture : mTextures) {
        SDL_DestroyTexture(texture->mTexture);
        delete texture;
    }
    if (mFrame) {
        SDL_DestroyTexture(mFrame);
    }
    SDL_DestroyRenderer(mRenderer);
    SDL_DestroyWindow(mWindow);
}

Size SdlBackend::getWindowSizeInPixels() const
{
    return Size(float(mWidth), float(mHeight));
}

// Frame pixels over window units: 1600 over 800 gives 2. A window that reports no width gives 1,
// so callers never scale by infinity.
float SdlBackend::getPixelsPerWindowUnit() const
{
    int windowWidth = 0, windowHeight = 0;
    SDL_GetWindowSize(mWindow, &windowWidth, &windowHeight);
    return windowWidth > 0 ? float(mWidth) / float(windowWidth) : 1.0f;
}

// Takes tightly packed premultiplied RGBA, four bytes a pixel. In software mode the texture
// belongs to the rasteriser and is not an SdlTexture, so it must come back through this backend's
// destroyTexture(). On the GPU path an empty size, null pixels or a refusal by SDL gives null.
BackendTexture* SdlBackend::createTexture(int width, int height, const uint8_t* rgba)
{
    if (mSoftware) {
        return mSoftware->createTexture(width, height, rgba);
    }
    if (width <= 0 || height <= 0 || !rgba) {
        return nullptr;
    }
    SDL_Texture* texture = SDL_CreateTexture(mRenderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
    if (!texture) {
        logInfo(kTag, "cannot make a %dx%d texture: %s", width, height, SDL_GetError());
        return nullptr;
    }
    if (mPremultiplied) {
        SDL_UpdateTexture(texture, nullptr, rgba, width * 4);
    } else {
        // The caller's pixels are const, so a copy is converted: half-transparent white, 128 in
        // all four channels, becomes 255, 255, 255, 128.
        std::vector<uint8_t> pixels(rgba, rgba + std::size_t(width) * height * 4);
        for (std::size_t i = 0; i < pixels.size(); i += 4) {
            for (int c = 0; c < 3; ++c) {
                pixels[i + c] = straight(pixels[i + c], pixels[i + 3]);
            }
        }
        SDL_UpdateTexture(texture, nullptr, pixels.data(), width * 4);
    }
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    auto* made = new SdlTexture(width, height, texture);
    // The set is what lets the destructor free textures that were not given back.
    mTextures.insert(made);
    return made;
}

void SdlBackend::destroyTexture(BackendTexture* texture)
{
    if (mSoftware) {
        mSoftware->destroyTexture(texture);
        return;
    }
    auto* sdl = static_cast<SdlTexture*>(texture);
    // A pointer that is not in the set, null included, is left alone; it is not dereferenced
    // before this test.
    if (mTextures.erase(sdl)) {
        SDL_DestroyTexture(sdl->mTexture);
        delete sdl;
    }
}

void SdlBackend::beginFrame(const Color4B& clearColor)
{
    if (mSoftware) {
        mSoftware->beginFrame(clearColor);
        return;
    }
    SDL_SetRenderTarget(mRenderer, mFrame);
    // Clip and blend mode start afresh with the frame, whatever the last one left behind.
    SDL_RenderSetClipRect(mRenderer, nullptr);
    mBlendMode = BlendMode::kNormal;
    unsigned a = clearColor.a;
    // The clear colour is stored the way the draws will store theirs: red 200 at alpha 128 is
    // written as 200 × 128 / 255 = 100 when premultiplied, and as 200 otherwise.
    if (mPremultiplied) {
        SDL_SetRenderDrawColor(mRenderer, Uint8(clearColor.r * a / 255), Uint8(clearColor.g * a / 255),
                               Uint8(clearColor.b * a / 255), Uint8(a));
    } else {
        SDL_SetRenderDrawColor(mRenderer, clearColor.r, clearColor.g, clearColor.b, Uint8(a));
    }
    SDL_RenderClear(mRenderer);
}

// SDL blends textured geometry by the texture's own mode and untextured geometry by the renderer's
// draw mode, so the mode goes to whichever this draw uses. A texture keeps its mode from earlier
// draws, hence the call before every SDL_RenderGeometry.
void SdlBackend::applyBlendMode(SDL_Texture* texture)
{
    SDL_BlendMode mode;
    if (mPremultiplied) {
        mode = mBlendMode == BlendMode::kAdditive ? premultipliedAdd() : premultipliedOver();
    } else {
        mode = mBlendMode == BlendMode::kAdditive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
    }
    if (texture) {
        SDL_SetTextureBlendMode(texture, mode);
    } else {
        SDL_SetRenderDrawBlendMode(mRenderer, mode);
    }
}

void SdlBackend::drawTriangles(BackendTexture* texture, const Vertex* vertices, int vertexCount,
                               const uint16_t* indices, int indexCount)
{
    if (mSoftware) {
        mSoftware->drawTriangles(texture, vertices, vertexCount, indices, indexCount);
        return;
    }
    if (vertexCount <= 0 || indexCount <= 0) {
        return;
    }
    std::vector<SDL_Vertex> converted(static_cast<std::size_t>(vertexCount));
    for (int i = 0; i < vertexCount; ++i) {
        const Vertex& v = vertices[i];
        unsigned a = v.color.a;
        // Premultiplied texels take a premultiplied tint.
        unsigned k = mPremultiplied ? a : 255;
        // Turns y over: in a frame 600 high, y = 150 from the bottom becomes 450 from the top.
        converted[i].position = SDL_FPoint{v.x, float(mHeight) - v.y};
        // SDL multiplies texel and colour channel by channel. White at alpha 128 therefore goes as
        // 128, 128, 128, 128 when premultiplied, so the texture fades in colour as well as alpha;
        // with straight alpha it stays 255, 255, 255, 128.
        converted[i].color = SDL_Color{Uint8(v.color.r * k / 255), Uint8(v.color.g * k / 255),
                                       Uint8(v.color.b * k / 255), Uint8(a)};
        converted[i].tex_coord = SDL_FPoint{v.u, v.v};
    }
    // SDL_RenderGeometry takes int indices; ours are 16-bit.
    std::vector<int> wideIndices(indices, indices + indexCount);
    SDL_Texture* sdlTexture = texture ? static_cast<SdlTexture*>(texture)->mTexture : nullptr;
    applyBlendMode(sdlTexture);
    SDL_RenderGeometry(mRenderer, sdlTexture, converted.data(), vertexCount, wideIndices.data(), indexCount);
}

void SdlBackend::setClipRect(const Rect* rect)
{
    if (mSoftware) {
        mSoftware->setClipRect(rect);
        return;
    }
    if (!rect) {
        SDL_RenderSetClipRect(mRenderer, nullptr);
        return;
    }
    // Our rows count up from the bottom, SDL's down from the top.
    int x0 = int(std::lround(rect->getMinX())), x1 = int(std::lround(rect->getMaxX()));
    // In a frame 600 high, a rect from y = 100 to 250 gives top 350 and bottom 500. The edges are
    // rounded, not the size, so two clips sharing an edge neither overlap nor leave a gap.
    int top = mHeight - int(std::lround(rect->getMaxY())), bottom = mHeight - int(std::lround(rect->getMinY()));
    SDL_Rect clip{x0, top, std::max(0, x1 - x0), std::max(0, bottom - top)};
    SDL_RenderSetClipRect(mRenderer, &clip);
}

void SdlBackend::setBlendMode(BlendMode mode)
{
    if (mSoftware) {
        mSoftware->setBlendMode(mode);
        return;
    }
    // Takes effect at the next draw, when applyBlendMode() reads it.
    mBlendMode = mode;
}

void SdlBackend::endFrame()
{
    // Must come first, while mFrame is still the target, so that whatever it draws lands in this
    // frame.
    flushPendingDraws();
    if (mSoftware) {
        mSoftware->endFrame();
        // A frame standing still is in the streaming texture already.
        if (!mSoftware->isFrameRepeated() || !mHasFrame) {
            // The first frame is uploaded even if the rasteriser calls it repeated, as the texture
            // holds nothing yet.
            SDL_UpdateTexture(mFrame, nullptr, mSoftware->getFramePixels(), mWidth * 4);
        }
    } else {
        SDL_RenderSetClipRect(mRenderer, nullptr);
        SDL_SetRenderTarget(mRenderer, nullptr);
    }
    SDL_RenderCopy(mRenderer, mFrame, nullptr, nullptr);
    SDL_RenderPresent(mRenderer);
    mHasFrame = true;
}

// Gives the last frame with straight alpha on the GPU path. Before the first endFrame() it returns
// false and touches nothing; if SDL fails to read, rgba has been resized but width and height keep
// their values. Call it between frames, because it leaves the window as the render target.
bool SdlBackend::readPixels(std::vector<uint8_t>& rgba, int& width, int& height)
{
    if (mSoftware) {
        return mSoftware->readPixels(rgba, width, height);
    }
    if (!mHasFrame) {
        return false;
    }
    rgba.resize(std::size_t(mWidth) * mHeight * 4);
    // Read from mFrame, since the window's own buffer is not dependable after a present. The
    // target is put back before the result is checked, so a failure does not leave draws going to
    // mFrame.
    SDL_SetRenderTarget(mRenderer, mFrame);
    int result = SDL_RenderReadPixels(mRenderer, nullptr, SDL_PIXELFORMAT_RGBA32, rgba.data(), mWidth * 4);
    SDL_SetRenderTarget(mRenderer, nullptr);
    if (result != 0) {
        logInfo(kTag, "cannot read the frame back: %s", SDL_GetError());
        return false;
    }
    if (mPremultiplied) {
        for (std::size_t i = 0; i < rgba.size(); i += 4) {
            for (int c = 0; c < 3; ++c) {
                rgba[i + c] = straight(rgba[i + c], rgba[i + 3]);
            }
        }
    }
    width = mWidth;
    height = mHeight;
    return true;
}

} // namespace stage
