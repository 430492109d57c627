#pragma once

#include "stage/base/Geometry.h"
#include "stage/base/Ref.h"

namespace stage {

class Texture2D;

/// One picture inside a texture (usually an atlas): the rectangle it takes in the texture, in
/// points measured from the texture's top-left corner, and, for pictures whose transparent
/// border was trimmed, the offset of the trimmed part from the centre and the untrimmed size.
/// Retains its texture.
class SpriteFrame : public Ref {
public:
    /// An autoreleased frame of `rect` in `texture`; null when the texture is null.
    static SpriteFrame* create(Texture2D* texture, const Rect& rect);
    static SpriteFrame* create(Texture2D* texture, const Rect& rect, const Vec2& offset, const Size& originalSize);

    Texture2D* getTexture() const { return mTexture.get(); }
    const Rect& getRect() const { return mRect; }
    const Vec2& getOffset() const { return mOffset; }
    const Size& getOriginalSize() const { return mOriginalSize; }

private:
    SpriteFrame(Texture2D* texture, const Rect& rect, const Vec2& offset, const Size& originalSize);

    RefPtr<Texture2D> mTexture;
    Rect mRect;
    Vec2 mOffset;
    Size mOriginalSize;
};

} // namespace stage
