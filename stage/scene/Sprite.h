#pragma once

#include "stage/render/RenderBackend.h"
#include "stage/scene/Node.h"

#include <string>

namespace stage {

class SpriteFrame;
class Texture2D;

/// A node that shows a picture: a texture, or a rectangle of one (a sprite frame of an atlas),
/// tinted by its colour and faded by its opacity. Its content size is the picture's size in
/// points; its anchor is the centre. Retains its texture.
class Sprite : public Node {
public:
    /// A sprite without a picture (it draws nothing until it gets a texture or a frame).
    static Sprite* create();
    /// The picture of a file, through the texture cache; null (and a log line) when it cannot be read.
    static Sprite* create(const std::string& file);
    /// Null when `texture` is null.
    static Sprite* createWithTexture(Texture2D* texture);
    /// A part of `texture`: `rect` in points from the texture's top-left corner.
    static Sprite* createWithTexture(Texture2D* texture, const Rect& rect);
    /// Null when `frame` is null.
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);
    /// A frame of a loaded atlas; null (and a log line) when no atlas has it.
    static Sprite* createWithSpriteFrameName(const std::string& name);

    bool init() override;
    bool initWithFile(const std::string& file);
    bool initWithTexture(Texture2D* texture);
    bool initWithTexture(Texture2D* texture, const Rect& rect);
    bool initWithSpriteFrame(SpriteFrame* frame);

    /// Shows the whole of `texture`; the content size follows it. Null clears the picture.
    void setTexture(Texture2D* texture);
    Texture2D* getTexture() const { return mTexture; }
    /// Shows `rect` (points, from the texture's top-left corner) of the current texture; the
    /// content size becomes the rectangle's size.
    void setTextureRect(const Rect& rect);
    const Rect& getTextureRect() const { return mRect; }

    /// Shows a frame: its texture, its rectangle, and its untrimmed size as the content size.
    /// Null is ignored.
    void setDisplayFrame(SpriteFrame* frame);
    void setSpriteFrame(SpriteFrame* frame) { setDisplayFrame(frame); }
    /// True when the sprite shows the picture of `frame` (same texture and rectangle).
    bool isFrameDisplayed(SpriteFrame* frame) const;

    /// Mirrors the picture horizontally (vertically) inside the content rectangle.
    void setFlipX(bool flipX);
    bool isFlipX() const { return mFlipX; }
    void setFlipY(bool flipY);
    bool isFlipY() const { return mFlipY; }

    /// Adds the picture to what is behind it instead of covering it.
    void setBlendAdditive(bool additive);
    bool isBlendAdditive() const { return mBlendAdditive; }

    void draw(Renderer& renderer, const AffineTransform& transform, uint8_t displayedOpacity,
              const Color3B& displayedColor) override;

protected:
    Sprite();
    ~Sprite() override;

private:
    void showRect(const Rect& rect, const Vec2& offset, const Size& untrimmedSize);

    Texture2D* mTexture = nullptr;
    /// The shown part of the texture, in points from its top-left corner.
    Rect mRect;
    /// Where the shown part sits inside the content rectangle (trimmed frames sit off the corner).
    Rect mQuad;
    bool mFlipX = false;
    bool mFlipY = false;
    bool mBlendAdditive = false;
};

} // namespace stage
