#pragma once

#include "stage/base/Ref.h"

#include <map>
#include <set>
#include <string>

namespace stage {

class SpriteFrame;

/// The sprite frames of the loaded atlases, by frame name. Main thread only.
///
/// An atlas is an XML property list whose root dictionary holds:
///   "frames"   → dictionary of frame name → dictionary {
///                  "frame"           "{{x,y},{w,h}}"  the rectangle in texture pixels, from the top left
///                  "offset"          "{x,y}"          centre of the trimmed part relative to the untrimmed one
///                  "rotated"         false            rotated frames are not supported (logged and skipped)
///                  "sourceColorRect" "{{x,y},{w,h}}"  the trimmed part inside the untrimmed picture
///                  "sourceSize"      "{w,h}"          the untrimmed size in pixels }
///   "metadata" → dictionary { "format" 2, "textureFileName" "hud.png" (next to the plist),
///                             "size" "{W,H}" (the texture in pixels) }
/// Pixel values become points by dividing by the texture's scale.
class SpriteFrameCache {
public:
    static SpriteFrameCache* getInstance();

    /// Reads an atlas (a name in the resource folder or an absolute path) and its texture; an atlas
    /// read before is not read again. False (and one log line, tag "SpriteFrameCache") when the
    /// plist or its texture is missing or malformed.
    bool addSpriteFramesWithFile(const std::string& plist);
    /// The frame of that name, or null (and one log line) when no loaded atlas has it.
    SpriteFrame* spriteFrameByName(const std::string& name) const;
    /// Keeps `frame` under `name` (replacing what was there).
    void addSpriteFrame(SpriteFrame* frame, const std::string& name);
    void removeSpriteFrameByName(const std::string& name);
    /// Drops the frames that the atlas brought in.
    void removeSpriteFramesFromFile(const std::string& plist);
    /// Drops the frames that only the cache holds.
    void removeUnusedSpriteFrames();
    void removeAllSpriteFrames();
    std::size_t getSpriteFrameCount() const { return mFrames.size(); }

private:
    SpriteFrameCache() = default;

    std::map<std::string, RefPtr<SpriteFrame>> mFrames;
    /// Frame names per atlas path, so an atlas can be dropped again.
    std::map<std::string, std::set<std::string>> mAtlases;
};

} // namespace stage
