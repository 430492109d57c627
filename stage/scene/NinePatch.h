#pragma once

#include "stage/scene/Node.h"

#include <string>

namespace stage {

class SpriteFrame;
class Texture2D;

/// A picture stretched by a 3 × 3 grid: the corners keep their size, the edges stretch along
/// their side and the centre both ways, so a panel or strip can take any size without blurring
/// its rounded corners. The cap insets name the centre cell, in points of the picture from its
/// top-left corner. Content size starts at the picture's size; anchor (0.5, 0.5). Retains its texture.
class NinePatch : public Node {
public:
    /// The whole picture of a file, its centre cell the middle third each way.
    static NinePatch* create(const std::string& file);
    static NinePatch* create(const std::string& file, const Rect& capInsets);
    /// A frame of a loaded atlas (middle third, or the given insets inside the frame).
    static NinePatch* createWithSpriteFrameName(const std::string& name);
    static NinePatch* createWithSpriteFrameName(const std::string& name, const Rect& capInsets);
    static NinePatch* createWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets);

    /// `rect` is the picture inside `texture` (points from its top-left corner); an empty
    /// `capInsets` takes the middle third.
    bool initWithTexture(Texture2D* texture, const Rect& rect, const Rect& capInsets);

    /// The size the patch is stretched to (the content size).
    void setPreferredSize(const Size& size) { setContentSize(size); }
    const Size& getPreferredSize() const { return getContentSize(); }
    void setCapInsets(const Rect& capInsets);
    const Rect& getCapInsets() const { return mCapInsets; }
    /// The picture's own size in points.
    const Size& getOriginalSize() const { return mRect.size; }
    Texture2D* getTexture() const { return mTexture; }

    void draw(Renderer& renderer, const AffineTransform& transform, uint8_t displayedOpacity,
              const Color3B& displayedColor) override;

protected:
    NinePatch() = default;
    ~NinePatch() override;

private:
    Texture2D* mTexture = nullptr;
    Rect mRect;
    Rect mCapInsets;
};

} // namespace stage
