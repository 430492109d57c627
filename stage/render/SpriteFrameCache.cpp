#include "stage/render/SpriteFrameCache.h"

#include "stage/base/Log.h"
#include "stage/io/FileUtils.h"
#include "stage/io/PropertyList.h"
#include "stage/render/SpriteFrame.h"
#include "stage/render/Texture2D.h"
#include "stage/render/TextureCache.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace stage {

namespace {

constexpr const char* kTag = "SpriteFrameCache";

// The numbers of "{{x,y},{w,h}}" or "{w,h}", in order; false unless exactly `count` are found.
bool parseNumbers(const std::string& text, float* out, int count)
{
    int found = 0;
    const char* p = text.c_str();
    while (*p) {
        if ((*p >= '0' && *p <= '9') || *p == '-' || *p == '+' || *p == '.') {
            char* end = nullptr;
            float value = std::strtof(p, &end);
            if (end == p) {
                // A lone sign or point starts like a number but gives strtof nothing to consume.
                return false;
            }
            // Tested before the write, so surplus numbers never run past the end of `out`.
            if (found == count) {
                return false;
            }
            out[found++] = value;
            p = end;
        } else if (*p == '{' || *p == '}' || *p == ',' || *p == ' ') {
            ++p;
        } else {
            return false;
        }
    }
    // Braces and commas only separate, and their nesting is not checked: "{{2,4},{30,40}}" gives
    // 2, 4, 30, 40. Empty text finds 0 numbers and fails for the counts used here.
    return found == count;
}

// Keeps the slash so that a file name can be appended: "ui/hud.plist" gives "ui/", and a bare name
// gives an empty string.
std::string folderOf(const std::string& path)
{
    std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// One frame's entry in points; false (with a log line) for entries the engine cannot show.
bool readFrame(const std::string& name, const ValueMap& entry, Texture2D* texture, SpriteFrame*& frame)
{
    auto field = [&entry](const char* key) {
        auto found = entry.find(key);
        return found == entry.end() ? std::string() : found->second.asString();
    };
    if (auto rotated = entry.find("rotated"); rotated != entry.end() && rotated->second.asBool()) {
        logInfo(kTag, "frame %s is rotated, which is not supported; skipped", name.c_str());
        return false;
    }
    float r[4];
    if (!parseNumbers(field("frame"), r, 4) || r[0] < 0 || r[1] < 0 || !(r[2] > 0) || !(r[3] > 0) ||
        !std::isfinite(r[2]) || !std::isfinite(r[3])) {
        logInfo(kTag, "frame %s has no usable rectangle; skipped", name.c_str());
        return false;
    }
    TextureCache* cache = TextureCache::getInstance();
    // A frame beyond its picture (a damaged atlas or a picture that could not be read) keeps its
    // size, so the screen lays out and takes taps as it should, and shows the stand-in.
    // Rectangles are in the pixels the picture was made with, whatever it was shrunk to since.
    const float madeWidth = std::round(texture->getContentSize().width * texture->getScale());
    const float madeHeight = std::round(texture->getContentSize().height * texture->getScale());
    if (cache->isStandIn(texture) || r[0] + r[2] > madeWidth || r[1] + r[3] > madeHeight) {
        if (!cache->isStandIn(texture)) {
            logInfo(kTag, "frame %s lies outside its texture; its stand-in is drawn", name.c_str());
        }
        Texture2D* standIn = cache->getStandIn();
        const float scale = TextureCache::getDefaultImageScale();
        const Size size(r[2] / scale, r[3] / scale);
        frame = SpriteFrame::create(standIn, Rect(0, 0, standIn->getContentSize().width, standIn->getContentSize().height),
                                    Vec2(), size);
        return frame != nullptr;
    }
    float offset[2] = {0, 0};
    float source[2] = {r[2], r[3]};
    std::string offsetText = field("offset");
    std::string sourceText = field("sourceSize");
    // Out-of-range numbers read as infinite; a sprite placed or sized by them draws nowhere sane.
    if ((!offsetText.empty() && !parseNumbers(offsetText, offset, 2)) ||
        (!sourceText.empty() && !parseNumbers(sourceText, source, 2)) || !std::isfinite(offset[0]) ||
        !std::isfinite(offset[1]) || !(source[0] > 0) || !(source[1] > 0) || !std::isfinite(source[0]) ||
        !std::isfinite(source[1])) {
        logInfo(kTag, "frame %s has a malformed offset or source size; skipped", name.c_str());
        return false;
    }
    float scale = texture->getScale();
    frame = SpriteFrame::create(texture, Rect(r[0] / scale, r[1] / scale, r[2] / scale, r[3] / scale),
                                Vec2(offset[0] / scale, offset[1] / scale),
                                Size(source[0] / scale, source[1] / scale));
    return frame != nullptr;
}

} // namespace

SpriteFrameCache* SpriteFrameCache::getInstance()
{
    static SpriteFrameCache cache;
    return &cache;
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist)
{
    // The resolved path is the key in mAtlases, and removeSpriteFramesFromFile resolves its
    // argument the same way to find it.
    std::string path = FileUtils::getInstance()->fullPathForFilename(plist);
    if (path.empty()) {
        logInfo(kTag, "atlas %s not found", plist.c_str());
        return false;
    }
    if (mAtlases.count(path)) {
        return true;
    }
    ValueMap root = PropertyList::readDictionary(path);
    const ValueMap& frames = root["frames"].asValueMap();
    if (frames.empty()) {
        logInfo(kTag, "atlas %s has no frames", path.c_str());
        return false;
    }
    std::string textureName = root["metadata"].asValueMap().count("textureFileName")
                                  ? root["metadata"].asValueMap().at("textureFileName").asString()
                                  : std::string();
    if (textureName.empty()) {
        logInfo(kTag, "atlas %s names no texture", path.c_str());
        return false;
    }
    Texture2D* texture = TextureCache::getInstance()->addImage(folderOf(path) + textureName);
    if (!texture) {
        logInfo(kTag, "atlas %s: texture %s cannot be read", path.c_str(), textureName.c_str());
        return false;
    }
    // The atlas is recorded only after its texture has loaded, so a failed attempt can be
    // repeated. Entries refused by readFrame are left out without failing the atlas.
    std::set<std::string>& names = mAtlases[path];
    for (const auto& [name, entry] : frames) {
        SpriteFrame* frame = nullptr;
        if (readFrame(name, entry.asValueMap(), texture, frame)) {
            // A frame still held from an earlier read stays the one the cache gives out.
            mFrames.emplace(name, frame);
            names.insert(name);
        }
    }
    return true;
}

SpriteFrame* SpriteFrameCache::spriteFrameByName(const std::string& name) const
{
    auto found = mFrames.find(name);
    if (found == mFrames.end()) {
        logInfo(kTag, "no sprite frame named %s", name.c_str());
        return nullptr;
    }
    // The cache keeps its own reference; a caller that holds on to the frame must retain it to
    // outlast a removal.
    return found->second.get();
}

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name)
{
    // Ignoring null keeps every stored frame non-null, which removeUnusedSpriteFrames relies on
    // when it dereferences them.
    if (frame) {
        mFrames[name] = frame;
    }
}

void SpriteFrameCache::removeSpriteFrameByName(const std::string& name)
{
    mFrames.erase(name);
}

void SpriteFrameCache::removeSpriteFramesFromFile(const std::string& plist)
{
    std::string path = FileUtils::getInstance()->fullPathForFilename(plist);
    auto atlas = mAtlases.find(path);
    if (atlas == mAtlases.end()) {
        return;
    }
    for (const std::string& name : atlas->second) {
        mFrames.erase(name);
    }
    mAtlases.erase(atlas);
}

void SpriteFrameCache::removeUnusedSpriteFrames()
{
    // A count of 1 is the cache's own reference. This pass comes first because the next one looks
    // for names it removed.
    std::erase_if(mFrames, [](const auto& entry) { return entry.second->getReferenceCount() == 1; });
    // An atlas that lost any of its frames counts as not loaded, so that reading it again brings
    // the missing ones back (the frames still in use stay as they are until then).
    std::erase_if(mAtlases, [this](const auto& atlas) {
        // If an atlas lists "a" and "b" and only "b" was dropped, its record goes too; the next
        // load adds "b" and leaves "a" alone. An atlas that listed no names stays recorded.
        return std::any_of(atlas.second.begin(), atlas.second.end(),
                           [this](const std::string& name) { return !mFrames.count(name); });
    });
}

void SpriteFrameCache::removeAllSpriteFrames()
{
    // Both maps are emptied together: a path left in mAtlases would make the next load return true
    // without bringing any frames back.
    mFrames.clear();
    mAtlases.clear();
}

} // namespace stage
