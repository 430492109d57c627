#pragma once

#include "stage/scene/Node.h"

#include <string>

namespace stage {
class Label;
class Sprite;
}

/// A speech-bubble picture with a text fitted to 90 % of it: short texts grow, long ones shrink.
/// The node is as big as the picture and centred on its position. Mirroring turns the picture
/// only; the text stays readable.
class SpeechBubble : public stage::Node {
public:
    static SpeechBubble* create(const char* text);
    bool init(const char* text);

    /// Replaces the text (the same text again changes nothing) and fits it.
    void setInfoText(const char* text);
    const std::string& getInfoText() const;
    /// Fits the current text again, never above the largest scale set.
    void updateScale();
    /// The text is never drawn larger than `scale` (0: as large as the bubble allows): a screen
    /// keeps its English size in every language where the text fits at it.
    void setMaxTextScale(float scale);
    /// The scale the bubble would fit `text` at, as it fits its own.
    float fitOf(const char* text) const;
    float getTextScale() const;
    void setFlipX(bool flipX);
    void setFlipY(bool flipY);

protected:
    SpeechBubble() = default;

private:
    stage::Sprite* mBubble = nullptr;
    stage::Label* mLabel = nullptr;
    float mMaxTextScale = 0;
};
