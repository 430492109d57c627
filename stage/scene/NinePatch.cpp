/*
 * Draws a picture stretched to the node's size while its corners keep their proportions, by
 * cutting it into three columns and three rows. The create methods find a texture and a rectangle
 * in it, then initWithTexture stores both and settles the cap insets. draw computes the nine cells
 * anew from the current content size, so resizing the node needs no other call. Picture rows run
 * from the top down and node rows from the bottom up, which is why the row indexes are mirrored.
 */
#include "stage/scene/NinePatch.h"

#include "stage/base/Log.h"
#include "stage/render/Renderer.h"
#include "stage/render/SpriteFrame.h"
#include "stage/render/SpriteFrameCache.h"
#include "stage/render/Texture2D.h"
#include "stage/render/TextureCache.h"

#include <algorithm>

namespace stage {

namespace {

// The tag under which missing pictures and sprite frames are logged.
const char* kTag = "NinePatch";

// The default insets: a picture of 30 by 60 gives the rectangle at (10, 20) of size 10 by 20.
Rect middleThird(const Size& size)
{
    return Rect(size.width / 3, size.height / 3, size.width / 3, size.height / 3);
}

// Splits `length` into the two caps and the stretched middle; caps that do not fit shrink
// together, so a patch smaller than its corners still shows all of them.
void splitSpan(float length, float startCap, float endCap, float out[3])
{
    // With caps of 20 and 40, a length of 100 splits into 20, 40 and 40 (start, middle, end). A
    // length of 30 halves the caps to 10 and 20 and leaves no middle.
    float caps = startCap + endCap;
    float fit = (caps > length && caps > 0) ? length / caps : 1;
    out[0] = startCap * fit;
    out[2] = endCap * fit;
    // The lower limit of 0 catches a middle that rounding would make slightly negative.
    out[1] = std::max(0.0f, length - out[0] - out[2]);
}

void insetSpan(float& start, float& length, float texel)
{
    if (length > 2 * texel) {
        start += texel * 0.5f;
        length -= texel;
    }
}

NinePatch* made(NinePatch* patch, bool ok)
{
    if (!ok) {
        patch->release();
        return nullptr;
    }
    patch->autorelease();
    return patch;
}

} // namespace

NinePatch* NinePatch::create(const std::string& file)
{
    return create(file, Rect());
}

NinePatch* NinePatch::create(const std::string& file, const Rect& capInsets)
{
    Texture2D* texture = TextureCache::getInstance()->addImage(file);
    if (!texture) {
        logInfo(kTag, "missing picture \"%s\"", file.c_str());
        return nullptr;
    }
    auto* patch = new NinePatch();
    // The rectangle is the whole texture in its content size units, the same units draw divides
    // by.
    return made(patch, patch->initWithTexture(texture, Rect(Vec2(), texture->getContentSize()), capInsets));
}

NinePatch* NinePatch::createWithSpriteFrameName(const std::string& name)
{
    return createWithSpriteFrameName(name, Rect());
}

NinePatch* NinePatch::createWithSpriteFrameName(const std::string& name, const Rect& capInsets)
{
    SpriteFrame* frame = SpriteFrameCache::getInstance()->spriteFrameByName(name);
    if (!frame) {
        logInfo(kTag, "missing sprite frame \"%s\"", name.c_str());
        return nullptr;
    }
    return createWithSpriteFrame(frame, capInsets);
}

NinePatch* NinePatch::createWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets)
{
    // Callers can pass a frame of their own, so null is checked here as well as after the lookup
    // by name.
    if (!frame) {
        return nullptr;
    }
    auto* patch = new NinePatch();
    return made(patch, patch->initWithTexture(frame->getTexture(), frame->getRect(), capInsets));
}

NinePatch::~NinePatch()
{
    assignRetained<Texture2D>(mTexture, nullptr);
}

bool NinePatch::initWithTexture(Texture2D* texture, const Rect& rect, const Rect& capInsets)
{
    if (!Node::init() || !texture) {
        return false;
    }
    assignRetained(mTexture, texture);
    // Has to be set before setCapInsets, which takes its default and its limits from this
    // rectangle.
    mRect = rect;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setContentSize(rect.size);
    setCapInsets(capInsets);
    return true;
}

void NinePatch::setCapInsets(const Rect& capInsets)
{
    // Insets without a positive width and height select the middle third, so an empty rectangle
    // means the default.
    Rect insets = capInsets.size.width > 0 && capInsets.size.height > 0 ? capInsets : middleThird(mRect.size);
    // Insets reaching outside the picture would sample its neighbours in an atlas.
    insets.origin.x = std::clamp(insets.origin.x, 0.0f, mRect.size.width);
    insets.origin.y = std::clamp(insets.origin.y, 0.0f, mRect.size.height);
    // The origin is clamped first because the room left for the size depends on it, and that room
    // cannot be negative then. In a picture 30 wide, insets from 25 with width 20 are cut to width
    // 5, which leaves no right cap.
    insets.size.width = std::clamp(insets.size.width, 0.0f, mRect.size.width - insets.origin.x);
    insets.size.height = std::clamp(insets.size.height, 0.0f, mRect.size.height - insets.origin.y);
    mCapInsets = insets;
}

void NinePatch::draw(Renderer& renderer, const AffineTransform& transform, uint8_t displayedOpacity,
                     const Color3B& displayedColor)
{
    const Size& size = getContentSize();
    Size textureSize = mTexture->getContentSize();
    // Guards the divisions by the texture size below and skips a node with no area.
    if (size.width <= 0 || size.height <= 0 || textureSize.width <= 0 || textureSize.height <= 0) {
        return;
    }
    // Picture cells from the top-left corner, node cells from the bottom-left corner.
    float left = mCapInsets.origin.x;
    // The end caps are what remains beyond the insets. Clamping in setCapInsets keeps the insets
    // within the picture, so these do not go below 0 apart from rounding.
    float right = mRect.size.width - mCapInsets.getMaxX();
    float top = mCapInsets.origin.y;
    float bottom = mRect.size.height - mCapInsets.getMaxY();
    const float pictureColumns[3] = {left, mCapInsets.size.width, right};
    const float pictureRows[3] = {top, mCapInsets.size.height, bottom};
    float nodeColumns[3];
    float nodeRows[3];
    splitSpan(size.width, left, right, nodeColumns);
    splitSpan(size.height, bottom, top, nodeRows); // bottom row first, as y points up

    Color4B color{displayedColor.r, displayedColor.g, displayedColor.b, displayedOpacity};
    // The size of one texel in content units, for example 0.5 at a scale of 2.
    float texel = 1.0f / mTexture->getScale();
    float pictureY = mRect.origin.y;
    for (int row = 0; row < 3; ++row) {
        float nodeY = 0;
        // Adds up the rows beneath this one. With nodeRows of 10, 40 and 20, the top picture row
        // starts at y 50 and is 20 high, and the bottom one starts at 0.
        for (int below = row + 1; below < 3; ++below) {
            nodeY += nodeRows[2 - below];
        }
        float nodeHeight = nodeRows[2 - row];
        float pictureX = mRect.origin.x;
        float nodeX = 0;
        for (int column = 0; column < 3; ++column) {
            // A cell empty in the picture or in the node is not drawn, but the positions still
            // advance after this block so that the next cell stays in place.
            if (nodeColumns[column] > 0 && nodeHeight > 0 && pictureColumns[column] > 0 && pictureRows[row] > 0) {
                Rect cell(pictureX, pictureY, pictureColumns[column], pictureRows[row]);
                // A stretched cell sampled up to its border would blend in its neighbour's texels
                // over the whole stretched width: keep its samples half a texel inside.
                if (nodeColumns[column] != pictureColumns[column]) {
                    insetSpan(cell.origin.x, cell.size.width, texel);
                }
                // Each axis is judged alone: the top middle cell, usually stretched in width only,
                // keeps its full height, and corners at their natural size are sampled whole.
                if (nodeHeight != pictureRows[row]) {
                    insetSpan(cell.origin.y, cell.size.height, texel);
                }
                Rect uv(cell.origin.x / textureSize.width, cell.origin.y / textureSize.height,
                        cell.size.width / textureSize.width, cell.size.height / textureSize.height);
                renderer.drawTexturedQuad(mTexture, transform, Rect(nodeX, nodeY, nodeColumns[column], nodeHeight),
                                          uv, color);
            }
            pictureX += pictureColumns[column];
            nodeX += nodeColumns[column];
        }
        pictureY += pictureRows[row];
    }
}

} // namespace stage
