#pragma once

#include "stage/render/TextRasterizer.h"
#include "stage/scene/Node.h"

#include <memory>
#include <string>
#include <vector>

namespace stage {

class BitmapFont;
class Texture2D;

/// A text drawn with the glyph pictures of a bitmap font (.fnt and its page picture), tinted by
/// the node's colour. The font's metrics are pixels of the page, so they are divided by the page
/// texture's scale (2 for art) into points. Characters the font lacks are skipped. The content
/// size is the laid-out text; anchor (0.5, 0.5). Retains the page texture.
class LabelBMFont : public Node {
public:
    /// Null (and a log line, tag "LabelBMFont") when the font or its page cannot be read.
    static LabelBMFont* create(const std::string& text, const std::string& fntFile);
    bool initWithString(const std::string& text, const std::string& fntFile);

    void setString(const std::string& text);
    const std::string& getString() const { return mText; }
    /// Where shorter lines of a text of several lines sit.
    void setAlignment(TextHAlignment alignment);
    TextHAlignment getAlignment() const { return mAlignment; }
    /// The glyphs drawn for the current text (skipped characters have none).
    std::size_t getGlyphCount() const { return mQuads.size(); }

    void draw(Renderer& renderer, const AffineTransform& transform, uint8_t displayedOpacity,
              const Color3B& displayedColor) override;

protected:
    LabelBMFont() = default;
    ~LabelBMFont() override;

private:
    struct GlyphQuad {
        Rect rect; // node space
        Rect uv;
    };

    void layOut();

    std::string mText;
    TextHAlignment mAlignment = TextHAlignment::kCenter;
    std::shared_ptr<const BitmapFont> mFont;
    Texture2D* mPage = nullptr;
    std::vector<GlyphQuad> mQuads;
};

} // namespace stage
