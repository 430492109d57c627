/*
 * Creates autoreleased frames that tie a rectangle to a retained texture; the short form delegates
 * to the full one.
 */
#include "stage/render/SpriteFrame.h"

#include "stage/render/Texture2D.h"

namespace stage {

SpriteFrame::SpriteFrame(Texture2D* texture, const Rect& rect, const Vec2& offset, const Size& originalSize)
    : mTexture(texture), mRect(rect), mOffset(offset), mOriginalSize(originalSize)
{
}

SpriteFrame* SpriteFrame::create(Texture2D* texture, const Rect& rect)
{
    // An untrimmed picture: its centre is not shifted and its original size equals the
    // rectangle's.
    return create(texture, rect, Vec2(), rect.size);
}

SpriteFrame* SpriteFrame::create(Texture2D* texture, const Rect& rect, const Vec2& offset, const Size& originalSize)
{
    if (!texture) {
        return nullptr;
    }
    auto* frame = new SpriteFrame(texture, rect, offset, originalSize);
    frame->autorelease();
    return frame;
}

} // namespace stage
