#include "stage/scene/Label.h"

#include "stage/render/Renderer.h"
#include "stage/render/Texture2D.h"

#include <algorithm>
#include <cmath>

namespace stage {

namespace {

// At rest the picture matches the shown size to within 2 %, below what the eye notices on glyph
// edges. While the scale changes (a panel popping in) the text is not drawn again every frame:
// the picture may be shrunk to half or stretched by a tenth, and a new one is drawn a quarter
// larger than needed, so a pop makes a handful of pictures and one exact one when it stops.
constexpr float kScaleTolerance = 0.02f;
constexpr float kMovingStretch = 1.1f;
constexpr float kMovingShrink = 2.0f;
constexpr float kMovingHeadroom = 1.25f;
// Bounds the picture of a huge or hugely scaled label.
constexpr float kMaxTexturePixels = 4096;

float onScreenScale(const AffineTransform& transform)
{
    return std::max(std::hypot(transform.a, transform.b), std::hypot(transform.c, transform.d));
}

} // namespace

Label* Label::create(const std::string& text, const std::string& fontName, float fontSize)
{
    return create(text, fontName, fontSize, Size(), TextHAlignment::kCenter, TextVAlignment::kTop);
}

Label* Label::create(const std::string& text, const std::string& fontName, float fontSize, const Size& dimensions,
                     TextHAlignment hAlignment, TextVAlignment vAlignment)
{
    auto* label = new Label();
    if (!label->initWithString(text, fontName, fontSize, dimensions, hAlignment, vAlignment)) {
        label->release();
        return nullptr;
    }
    label->autorelease();
    return label;
}

Label::~Label()
{
    assignRetained<Texture2D>(mTexture, nullptr);
}

bool Label::initWithString(const std::string& text, const std::string& fontName, float fontSize,
                           const Size& dimensions, TextHAlignment hAlignment, TextVAlignment vAlignment)
{
    if (!Node::init()) {
        return false;
    }
    mText = text;
    mStyle.fontName = fontName;
    mStyle.fontSize = fontSize;
    mStyle.dimensions = dimensions;
    mStyle.hAlignment = hAlignment;
    mStyle.vAlignment = vAlignment;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    textChanged();
    return true;
}

void Label::setString(const std::string& text)
{
    if (text == mText) {
        return;
    }
    mText = text;
    textChanged();
}

void Label::setFontName(const std::string& fontName)
{
    if (fontName == mStyle.fontName) {
        return;
    }
    mStyle.fontName = fontName;
    textChanged();
}

void Label::setFontSize(float fontSize)
{
    if (fontSize == mStyle.fontSize) {
        return;
    }
    mStyle.fontSize = fontSize;
    textChanged();
}

void Label::setDimensions(const Size& dimensions)
{
    if (dimensions == mStyle.dimensions) {
        return;
    }
    mStyle.dimensions = dimensions;
    textChanged();
}

void Label::setHorizontalAlignment(TextHAlignment alignment)
{
    if (alignment == mStyle.hAlignment) {
        return;
    }
    mStyle.hAlignment = alignment;
    textChanged();
}

void Label::setVerticalAlignment(TextVAlignment alignment)
{
    if (alignment == mStyle.vAlignment) {
        return;
    }
    mStyle.vAlignment = alignment;
    textChanged();
}

void Label::textChanged()
{
    setContentSize(TextRasterizer::measure(getDisplayedString(), mStyle));
    assignRetained<Texture2D>(mTexture, nullptr);
    mRasterScale = 0;
    mShownScale = 0;
}

void Label::rasterize(float scale)
{
    assignRetained<Texture2D>(mTexture, nullptr);
    mRasterScale = scale;
    TextStyle scaled = mStyle;
    scaled.fontSize *= scale;
    scaled.dimensions = mStyle.dimensions * scale;
    TextBitmap bitmap;
    if (TextRasterizer::rasterize(getDisplayedString(), scaled, bitmap)) {
        assignRetained(mTexture, Texture2D::createWithData(bitmap.rgba.data(), bitmap.width, bitmap.height, scale));
    }
}

void Label::draw(Renderer& renderer, const AffineTransform& transform, uint8_t displayedOpacity,
                 const Color3B& displayedColor)
{
    drawText(renderer, transform, displayedOpacity, displayedColor);
}

void Label::drawText(Renderer& renderer, const AffineTransform& transform, uint8_t displayedOpacity,
                     const Color3B& color)
{
    const Size& size = getContentSize();
    float scale = onScreenScale(transform);
    float largest = std::max(size.width, size.height);
    if (largest <= 0 || !(scale * largest >= 1) || displayedOpacity == 0) {
        return;
    }
    float limit = kMaxTexturePixels / largest;
    scale = std::min(scale, limit);
    // A first draw is exact: only a change since the last one counts as moving.
    bool moving = mShownScale > 0 && scale != mShownScale;
    mShownScale = scale;
    if (moving) {
        if (!(mRasterScale * kMovingStretch >= scale && mRasterScale <= scale * kMovingShrink)) {
            rasterize(std::min(scale * kMovingHeadroom, limit));
        }
    } else if (std::abs(scale - mRasterScale) > kScaleTolerance * mRasterScale) {
        rasterize(scale);
    }
    if (!mTexture) {
        return;
    }
    // The picture is whole pixels; hang it from the top so the text does not drift by the rounding.
    Size picture = mTexture->getContentSize();
    Rect quad(0, size.height - picture.height, picture.width, picture.height);
    renderer.drawTexturedQuad(mTexture, transform, quad, Rect(0, 0, 1, 1),
                              Color4B{color.r, color.g, color.b, displayedOpacity});
}

} // namespace stage
