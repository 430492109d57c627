#pragma once

#include "stage/render/TextRasterizer.h"
#include "stage/scene/Node.h"

#include <string>

namespace stage {

class Texture2D;

/// A text in a system font (UTF-8; Latin, Cyrillic and Finnish), white glyphs tinted by the
/// node's colour. Its content size is the text's size at the font size, in points, whatever the
/// node's scale; the picture is drawn again at the size it takes on screen, so it stays crisp
/// when the label or its parents are scaled. While that size keeps changing (a scale action)
/// the picture is drawn again only now and then, and exactly once the size rests. Anchor (0.5, 0.5).
class Label : public Node {
public:
    static Label* create(const std::string& text, const std::string& fontName, float fontSize);
    /// Text inside a box of `dimensions` points (0 edges follow the text; a width wraps it).
    static Label* create(const std::string& text, const std::string& fontName, float fontSize,
                         const Size& dimensions, TextHAlignment hAlignment,
                         TextVAlignment vAlignment = TextVAlignment::kTop);
    bool initWithString(const std::string& text, const std::string& fontName, float fontSize,
                        const Size& dimensions, TextHAlignment hAlignment, TextVAlignment vAlignment);

    virtual void setString(const std::string& text);
    virtual const std::string& getString() const { return mText; }
    void setFontName(const std::string& fontName);
    const std::string& getFontName() const { return mStyle.fontName; }
    void setFontSize(float fontSize);
    float getFontSize() const { return mStyle.fontSize; }
    void setDimensions(const Size& dimensions);
    const Size& getDimensions() const { return mStyle.dimensions; }
    void setHorizontalAlignment(TextHAlignment alignment);
    TextHAlignment getHorizontalAlignment() const { return mStyle.hAlignment; }
    void setVerticalAlignment(TextVAlignment alignment);
    TextVAlignment getVerticalAlignment() const { return mStyle.vAlignment; }

    /// The scale the current picture was drawn at (0 before the first draw), for tests and tools.
    float getRasterScale() const { return mRasterScale; }
    /// The current picture (null before the first draw or for an empty text).
    Texture2D* getTexture() const { return mTexture; }

    void draw(Renderer& renderer, const AffineTransform& transform, uint8_t displayedOpacity,
              const Color3B& displayedColor) override;

protected:
    Label() = default;
    ~Label() override;

    /// The text that is drawn (a text field shows its placeholder while empty).
    virtual const std::string& getDisplayedString() const { return mText; }
    /// Measures the displayed text again and drops the picture; call after any change to it.
    void textChanged();
    /// Draws the picture with `color` instead of the node's colour.
    void drawText(Renderer& renderer, const AffineTransform& transform, uint8_t displayedOpacity,
                  const Color3B& color);

private:
    void rasterize(float scale);

    std::string mText;
    TextStyle mStyle;
    Texture2D* mTexture = nullptr;
    float mRasterScale = 0;
    /// The on-screen scale at the last draw, to tell a resting label from a moving one.
    float mShownScale = 0;
};

} // namespace stage
