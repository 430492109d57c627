/*
 * Draws text as one textured rectangle per glyph, cut from a bitmap font's page picture.
 * initWithString loads the font and page, then layOut turns the text into node-space rectangles
 * with texture coordinates, which draw replays each time. Changing the text or alignment lays
 * everything out again and resets the content size.
 */
#include "stage/scene/LabelBMFont.h"

#include "stage/base/Log.h"
#include "stage/render/BitmapFont.h"
#include "stage/render/Renderer.h"
#include "stage/render/Texture2D.h"
#include "stage/render/TextureCache.h"
#include "stage/base/Utf8.h"

#include <algorithm>

namespace stage {

namespace {

const char* kTag = "LabelBMFont";

} // namespace

LabelBMFont* LabelBMFont::create(const std::string& text, const std::string& fntFile)
{
    auto* label = new LabelBMFont();
    if (!label->initWithString(text, fntFile)) {
        label->release();
        return nullptr;
    }
    label->autorelease();
    return label;
}

LabelBMFont::~LabelBMFont()
{
    assignRetained<Texture2D>(mPage, nullptr);
}

bool LabelBMFont::initWithString(const std::string& text, const std::string& fntFile)
{
    if (!Node::init()) {
        return false;
    }
    std::string error;
    mFont = BitmapFont::load(fntFile, error);
    if (!mFont) {
        logInfo(kTag, "cannot use font \"%s\": %s", fntFile.c_str(), error.c_str());
        return false;
    }
    Texture2D* page = TextureCache::getInstance()->addImage(mFont->getPageFile());
    if (!page) {
        logInfo(kTag, "font \"%s\" has no page picture \"%s\"", fntFile.c_str(), mFont->getPageFile().c_str());
        return false;
    }
    assignRetained(mPage, page);
    mText = text;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    // Called directly, as setString returns early on equal text and would leave an empty label
    // without a size. It needs mFont and mPage set.
    layOut();
    return true;
}

void LabelBMFont::setString(const std::string& text)
{
    if (text == mText) {
        return;
    }
    mText = text;
    layOut();
}

void LabelBMFont::setAlignment(TextHAlignment alignment)
{
    if (alignment == mAlignment) {
        return;
    }
    mAlignment = alignment;
    layOut();
}

void LabelBMFont::layOut()
{
    mQuads.clear();
    float scale = mPage->getScale();
    // The glyphs' rectangles are in the pixels the page was made with, which it may since have
    // been shrunk from.
    const Size pageSize(mPage->getContentSize().width * scale, mPage->getContentSize().height * scale);
    float lineHeight = mFont->getLineHeight() / scale;

    // Lines first at a top of 0 (y downwards), then flipped and aligned once the size is known.
    std::vector<std::size_t> lineStarts{0};
    std::vector<float> lineWidths;
    float penX = 0;
    float lineWidth = 0;
    int line = 0;
    char32_t previous = 0;
    for (char32_t character : utf8::decode(mText)) {
        if (character == U'\n') {
            lineWidths.push_back(lineWidth);
            lineStarts.push_back(mQuads.size());
            penX = 0;
            lineWidth = 0;
            previous = 0;
            ++line;
            continue;
        }
        const BitmapGlyph* glyph = mFont->findGlyph(character);
        if (!glyph) {
            continue;
        }
        // Kerning pairs with the last character the font had: a skipped one leaves previous alone,
        // and a new line starts from 0.
        penX += mFont->getKerning(previous, character) / scale;
        previous = character;
        // A glyph without a picture adds no quad but still moves the pen.
        if (glyph->rect.size.width > 0 && glyph->rect.size.height > 0) {
            GlyphQuad quad;
            quad.rect = Rect(penX + glyph->xOffset / scale, line * lineHeight + glyph->yOffset / scale,
                             glyph->rect.size.width / scale, glyph->rect.size.height / scale);
            // Fractions of the page as made, so they hold after shrinking: x 128 on a page 512
            // pixels wide gives 0.25.
            quad.uv = Rect(glyph->rect.origin.x / pageSize.width, glyph->rect.origin.y / pageSize.height,
                           glyph->rect.size.width / pageSize.width, glyph->rect.size.height / pageSize.height);
            lineWidth = std::max(lineWidth, quad.rect.getMaxX());
            mQuads.push_back(quad);
        }
        penX += glyph->xAdvance / scale;
        lineWidth = std::max(lineWidth, penX);
    }
    // Closes the last line. Even empty text makes one, so max_element has a value to read. The
    // extra start marks the end: "AB\nC" can give starts 0, 2, 3 for two widths.
    lineWidths.push_back(lineWidth);
    lineStarts.push_back(mQuads.size());

    float width = *std::max_element(lineWidths.begin(), lineWidths.end());
    float height = lineHeight * static_cast<float>(lineWidths.size());
    for (std::size_t i = 0; i + 1 < lineStarts.size(); ++i) {
        // With widths 100 and 60, the shorter line moves 20 when centred and 40 when
        // right-aligned.
        float shift = 0;
        if (mAlignment == TextHAlignment::kCenter) {
            shift = (width - lineWidths[i]) * 0.5f;
        } else if (mAlignment == TextHAlignment::kRight) {
            shift = width - lineWidths[i];
        }
        for (std::size_t q = lineStarts[i]; q < lineStarts[i + 1]; ++q) {
            Rect& rect = mQuads[q].rect;
            rect.origin.x += shift;
            // Turns a top measured downwards into a bottom measured upwards: in a height of 40, a
            // glyph 10 tall with its top at 23 lands at 7.
            rect.origin.y = height - rect.origin.y - rect.size.height;
        }
    }
    setContentSize(Size(width, height));
}

void LabelBMFont::draw(Renderer& renderer, const AffineTransform& transform, uint8_t displayedOpacity,
                       const Color3B& displayedColor)
{
    Color4B color{displayedColor.r, displayedColor.g, displayedColor.b, displayedOpacity};
    for (const GlyphQuad& quad : mQuads) {
        renderer.drawTexturedQuad(mPage, transform, quad.rect, quad.uv, color);
    }
}

} // namespace stage
