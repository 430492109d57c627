#pragma once

// The texts of the championship's screens: labels in the system font, team codes, and texts
// broken into lines for the speech bubbles.

#include "stage/base/Color.h"
#include "stage/base/Geometry.h"

#include <string>

namespace stage {
class Label;
}

/// A label of the game's system font at `fontSize`, in `colour`.
stage::Label* createText(const std::string& text, float fontSize,
                         const stage::Color3B& colour = stage::Color3B::white());
/// The team's three-letter code, white, in the font size the tables use.
stage::Label* createCodeText(int team, float fontSize);

/// A text broken into lines for a speech bubble, and the scale it is drawn at.
struct BubbleText {
    std::string text;
    float scale = 0;
};
/// `text` broken between words into the lines (at most four) that show it largest in the
/// bubble's body, the part above its tail, and that scale: never more lines than help.
BubbleText wrapForBubble(const std::string& text, const stage::Size& bubble);
