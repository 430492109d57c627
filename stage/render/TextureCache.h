#pragma once

#include "stage/base/Ref.h"

#include <map>
#include <string>

namespace stage {

class Texture2D;

/// The textures read from files, by name, so that every sprite of a picture shares one texture.
/// The cache holds one reference to each; purging drops those nobody else holds. Main thread only.
class TextureCache {
public:
    static TextureCache* getInstance();

    /// Pixels per point given to pictures read from now on (2: art is made at twice its size).
    static void setDefaultImageScale(float scale);
    static float getDefaultImageScale();
    /// Pixels per point the screens draw pictures at; pictures read from now on are shrunk to it
    /// once (Texture2D::shrinkToScale) when it is below their own, and those already read are
    /// shrunk to a new one afresh from their files at their next draw (a resized window). 0, the
    /// default, keeps them.
    static void setDrawScale(float pixelsPerPoint);
    static float getDrawScale();

    /// The texture of a picture file (a name in the resource folder or an absolute path), read on
    /// first use. A missing or unreadable file logs one line (tag "TextureCache") and gives the
    /// stand-in, so that a screen whose picture is damaged still builds and works; an empty name
    /// gives null.
    Texture2D* addImage(const std::string& name);
    /// The grey checker drawn where a picture could not be read.
    Texture2D* getStandIn();
    bool isStandIn(const Texture2D* texture) const { return texture && texture == mStandIn.get(); }
    /// The texture already read for `name` (as given to addImage), or null.
    Texture2D* textureForKey(const std::string& name) const;
    /// Keeps a texture made in code under `key` (replacing what was there).
    void addTexture(Texture2D* texture, const std::string& key);
    void removeTexture(Texture2D* texture);
    void removeTextureForKey(const std::string& name);
    /// Drops the textures that only the cache holds.
    void removeUnusedTextures();
    void removeAllTextures();
    /// Drops every backend copy of every texture, so that each uploads again on its next draw
    /// (after the graphics context was lost).
    void reloadAllTextures();
    std::size_t getTextureCount() const { return mTextures.size(); }

private:
    TextureCache() = default;
    std::string keyFor(const std::string& name) const;

    std::map<std::string, RefPtr<Texture2D>> mTextures;
    RefPtr<Texture2D> mStandIn;
};

} // namespace stage
