/*
 * Builds sprites that show a texture or a rectangle of it, and draws them as one quad. The create
 * functions go through made(), which runs an initialiser and returns an autoreleased sprite or
 * null. Whatever changes the picture ends in showRect(), which keeps the texture rectangle, the
 * quad and the content size in step. draw() works from those three and reads the flip and blend
 * flags.
 */
#include "stage/scene/Sprite.h"

#include "stage/base/Log.h"
#include "stage/render/Renderer.h"
#include "stage/render/SpriteFrame.h"
#include "stage/render/SpriteFrameCache.h"
#include "stage/render/Texture2D.h"
#include "stage/render/TextureCache.h"

namespace stage {

namespace {

constexpr const char* kTag = "Sprite";

// Second-phase construction shared by every create function: null when `init` fails.
template <class Init>
Sprite* made(Sprite* sprite, Init init)
{
    if (!init(sprite)) {
        // The destructor is protected and this is no member, so a failed sprite goes by release()
        // rather than delete. For the same reason the static members call new themselves.
        sprite->release();
        return nullptr;
    }
    sprite->autorelease();
    return sprite;
}

} // namespace

Sprite::Sprite()
{
    setAnchorPoint(Vec2(0.5f, 0.5f));
}

Sprite::~Sprite()
{
    assignRetained<Texture2D>(mTexture, nullptr);
}

Sprite* Sprite::create()
{
    return made(new Sprite(), [](Sprite* s) { return s->init(); });
}

Sprite* Sprite::create(const std::string& file)
{
    return made(new Sprite(), [&file](Sprite* s) { return s->initWithFile(file); });
}

Sprite* Sprite::createWithTexture(Texture2D* texture)
{
    return made(new Sprite(), [texture](Sprite* s) { return s->initWithTexture(texture); });
}

Sprite* Sprite::createWithTexture(Texture2D* texture, const Rect& rect)
{
    return made(new Sprite(), [texture, &rect](Sprite* s) { return s->initWithTexture(texture, rect); });
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame)
{
    return made(new Sprite(), [frame](Sprite* s) { return s->initWithSpriteFrame(frame); });
}

Sprite* Sprite::createWithSpriteFrameName(const std::string& name)
{
    // The cache logs the missing name itself.
    SpriteFrame* frame = SpriteFrameCache::getInstance()->spriteFrameByName(name);
    // Stopping here on null keeps initWithSpriteFrame() from adding a second log line.
    return frame ? createWithSpriteFrame(frame) : nullptr;
}

bool Sprite::init()
{
    return Node::init();
}

bool Sprite::initWithFile(const std::string& file)
{
    // The cache logs why a picture cannot be read.
    Texture2D* texture = TextureCache::getInstance()->addImage(file);
    return texture && initWithTexture(texture);
}

bool Sprite::initWithTexture(Texture2D* texture)
{
    // Checked here as well as in the overload, because the size is read from the texture before
    // that call.
    if (!texture) {
        logInfo(kTag, "no texture given");
        return false;
    }
    return initWithTexture(texture, Rect(Vec2(), texture->getContentSize()));
}

bool Sprite::initWithTexture(Texture2D* texture, const Rect& rect)
{
    if (!texture) {
        logInfo(kTag, "no texture given");
        return false;
    }
    if (!init()) {
        return false;
    }
    assignRetained(mTexture, texture);
    showRect(rect, Vec2(), rect.size);
    return true;
}

bool Sprite::initWithSpriteFrame(SpriteFrame* frame)
{
    if (!frame) {
        logInfo(kTag, "no sprite frame given");
        return false;
    }
    if (!init()) {
        return false;
    }
    setDisplayFrame(frame);
    return true;
}

void Sprite::setTexture(Texture2D* texture)
{
    // The same texture leaves the shown rectangle alone: after setTextureRect(), this does not
    // bring back the whole picture.
    if (texture == mTexture) {
        return;
    }
    assignRetained(mTexture, texture);
    Rect whole = texture ? Rect(Vec2(), texture->getContentSize()) : Rect();
    showRect(whole, Vec2(), whole.size);
}

void Sprite::setTextureRect(const Rect& rect)
{
    // Comparing mRect alone is not enough: a trimmed frame may show the same rectangle with its
    // quad off the corner, and its content size must then still become rect.size.
    if (rect == mRect && mQuad == Rect(Vec2(), rect.size)) {
        return;
    }
    showRect(rect, Vec2(), rect.size);
}

void Sprite::setDisplayFrame(SpriteFrame* frame)
{
    if (!frame) {
        return;
    }
    assignRetained(mTexture, frame->getTexture());
    showRect(frame->getRect(), frame->getOffset(), frame->getOriginalSize());
}

bool Sprite::isFrameDisplayed(SpriteFrame* frame) const
{
    // Offset and untrimmed size are not compared, so frames cutting the same rectangle count as
    // one.
    return frame && frame->getTexture() == mTexture && frame->getRect() == mRect;
}

// A 60 x 40 rectangle at offset (5, -10) in a 100 x 80 untrimmed picture gets its quad at (20 + 5,
// 20 - 10) = (25, 10).
void Sprite::showRect(const Rect& rect, const Vec2& offset, const Size& untrimmedSize)
{
    mRect = rect;
    // A trimmed picture sits at its offset from the centre of the untrimmed one.
    mQuad = Rect((untrimmedSize.width - rect.size.width) * 0.5f + offset.x,
                 (untrimmedSize.height - rect.size.height) * 0.5f + offset.y, rect.size.width, rect.size.height);
    setContentSize(untrimmedSize);
}

void Sprite::setFlipX(bool flipX)
{
    mFlipX = flipX;
}

void Sprite::setFlipY(bool flipY)
{
    mFlipY = flipY;
}

void Sprite::setBlendAdditive(bool additive)
{
    mBlendAdditive = additive;
}

void Sprite::draw(Renderer& renderer, const AffineTransform& transform, uint8_t displayedOpacity,
                  const Color3B& displayedColor)
{
    if (!mTexture || mRect.size.width <= 0 || mRect.size.height <= 0) {
        return;
    }
    Size textureSize = mTexture->getContentSize();
    // Rectangle (64, 0, 32, 32) of a 128 x 64 texture becomes (0.5, 0, 0.25, 0.5).
    Rect uv(mRect.origin.x / textureSize.width, mRect.origin.y / textureSize.height,
            mRect.size.width / textureSize.width, mRect.size.height / textureSize.height);
    // A mirrored trimmed picture keeps its place mirrored too.
    Rect quad = mQuad;
    const Size& size = getContentSize();
    if (mFlipX) {
        // A quad from 25 to 85 in a width of 100 starts at 100 - 85 = 15 when mirrored. mQuad
        // stays as it was, so flipping back needs no new layout.
        quad.origin.x = size.width - mQuad.getMaxX();
    }
    if (mFlipY) {
        quad.origin.y = size.height - mQuad.getMaxY();
    }
    Color4B color{displayedColor.r, displayedColor.g, displayedColor.b, displayedOpacity};
    if (!mBlendAdditive) {
        renderer.drawTexturedQuad(mTexture, transform, quad, uv, color, mFlipX, mFlipY);
        return;
    }
    // The mode belongs to the shared renderer, so it is put back for whatever is drawn next.
    BlendMode previous = renderer.getBlendMode();
    renderer.setBlendMode(BlendMode::kAdditive);
    renderer.drawTexturedQuad(mTexture, transform, quad, uv, color, mFlipX, mFlipY);
    renderer.setBlendMode(previous);
}

} // namespace stage
