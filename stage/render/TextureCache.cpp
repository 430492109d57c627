/*
 * Keeps one shared texture per picture, keyed by resolved path, or by the plain name when nothing
 * resolves. addImage looks the key up, then decodes, shrinks to the draw scale and stores; a
 * failure is stored as well, as a common placeholder, so repeated requests neither decode nor log
 * again. The default image scale affects only pictures loaded later, while a new draw scale also
 * reworks those already cached.
 */
#include "stage/render/TextureCache.h"

#include "stage/base/Log.h"
#include "stage/io/FileUtils.h"
#include "stage/render/Image.h"
#include "stage/render/Texture2D.h"

namespace stage {

namespace {

constexpr const char* kTag = "TextureCache";
float sDefaultImageScale = 2;
// 0 means that pictures keep their full size.
float sDrawScale = 0;

} // namespace

TextureCache* TextureCache::getInstance()
{
    static TextureCache cache;
    return &cache;
}

void TextureCache::setDefaultImageScale(float scale)
{
    if (scale > 0) {
        sDefaultImageScale = scale;
    }
}

float TextureCache::getDefaultImageScale()
{
    return sDefaultImageScale;
}

void TextureCache::setDrawScale(float pixelsPerPoint)
{
    // NaN and negative values also become 0, which keeps the equality test below meaningful.
    const float scale = pixelsPerPoint > 0 ? pixelsPerPoint : 0;
    if (scale == sDrawScale) {
        return;
    }
    sDrawScale = scale;
    for (auto& [key, texture] : getInstance()->mTextures) {
        texture->shrinkFromFileToScale(scale);
    }
}

float TextureCache::getDrawScale()
{
    return sDrawScale;
}

std::string TextureCache::keyFor(const std::string& name) const
{
    std::string path = FileUtils::getInstance()->fullPathForFilename(name);
    return path.empty() ? name : path;
}

Texture2D* TextureCache::addImage(const std::string& name)
{
    if (name.empty()) {
        logInfo(kTag, "no picture name given");
        return nullptr;
    }
    std::string path = FileUtils::getInstance()->fullPathForFilename(name);
    if (auto found = mTextures.find(path.empty() ? name : path); found != mTextures.end()) {
        return found->second.get();
    }
    if (path.empty()) {
        logInfo(kTag, "picture %s not found; its stand-in is drawn", name.c_str());
        // Stored under the name; once the name resolves, lookups go by path and pass this entry
        // over.
        mTextures[name] = getStandIn();
        return mTextures[name].get();
    }
    Image image;
    if (!image.initWithFile(path)) {
        logInfo(kTag, "picture %s is not a readable PNG; its stand-in is drawn", path.c_str());
        mTextures[path] = getStandIn();
        return mTextures[path].get();
    }
    auto* texture = new Texture2D();
    texture->initWithImage(image, sDefaultImageScale);
    // Done before the first upload, so no backend copy is wasted: 200 pixels at scale 2 and draw
    // scale 1.5 become 150, still 100 points wide.
    texture->shrinkToScale(sDrawScale);
    texture->setPath(path);
    mTextures[path] = texture;
    // The map holds its own reference, so this gives up the creating one. Callers get a borrowed
    // pointer and must retain it to outlast the entry.
    texture->release();
    return texture;
}

Texture2D* TextureCache::getStandIn()
{
    if (!mStandIn) {
        // Two greys in 4 × 4 squares: plainly a placeholder, calm on any screen.
        constexpr int kSize = 8;
        uint8_t pixels[kSize * kSize * 4];
        for (int y = 0; y < kSize; ++y) {
            for (int x = 0; x < kSize; ++x) {
                // Pixel (5,2) gives 1 + 0, odd, so the darker grey; (5,6) gives 1 + 1, even, so
                // the lighter.
                const uint8_t grey = ((x / 4) + (y / 4)) % 2 ? 0x8a : 0xc4;
                uint8_t* pixel = pixels + (y * kSize + x) * 4;
                pixel[0] = pixel[1] = pixel[2] = grey;
                pixel[3] = 0xff;
            }
        }
        mStandIn = Texture2D::createWithData(pixels, kSize, kSize, 1);
    }
    return mStandIn.get();
}

Texture2D* TextureCache::textureForKey(const std::string& name) const
{
    auto found = mTextures.find(keyFor(name));
    return found == mTextures.end() ? nullptr : found->second.get();
}

void TextureCache::addTexture(Texture2D* texture, const std::string& key)
{
    if (texture) {
        mTextures[keyFor(key)] = texture;
    }
}

void TextureCache::removeTexture(Texture2D* texture)
{
    std::erase_if(mTextures, [texture](const auto& entry) { return entry.second.get() == texture; });
}

void TextureCache::removeTextureForKey(const std::string& name)
{
    mTextures.erase(keyFor(name));
}

void TextureCache::removeUnusedTextures()
{
    // A count of 1 is the map's own reference; a texture stored under two keys counts 2 and stays.
    std::erase_if(mTextures, [](const auto& entry) { return entry.second->getReferenceCount() == 1; });
}

void TextureCache::removeAllTextures()
{
    mTextures.clear();
}

void TextureCache::reloadAllTextures()
{
    // Textures made in code (labels) lost their copies as well, so all of them upload again.
    Texture2D::releaseAllBackendTextures();
}

} // namespace stage
