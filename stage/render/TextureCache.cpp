#include "stage/render/TextureCache.h"

#include "stage/base/Log.h"
#include "stage/io/FileUtils.h"
#include "stage/render/Image.h"
#include "stage/render/Texture2D.h"

namespace stage {

namespace {

constexpr const char* kTag = "TextureCache";
float sDefaultImageScale = 2;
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
    sDrawScale = pixelsPerPoint > 0 ? pixelsPerPoint : 0;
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
    if (path.empty()) {
        logInfo(kTag, "picture %s not found", name.c_str());
        return nullptr;
    }
    if (auto found = mTextures.find(path); found != mTextures.end()) {
        return found->second.get();
    }
    Image image;
    if (!image.initWithFile(path)) {
        logInfo(kTag, "picture %s is not a readable PNG", path.c_str());
        return nullptr;
    }
    auto* texture = new Texture2D();
    texture->initWithImage(image, sDefaultImageScale);
    texture->shrinkToScale(sDrawScale);
    texture->setPath(path);
    mTextures[path] = texture;
    texture->release();
    return texture;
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
