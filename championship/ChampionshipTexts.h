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

/// `text` broken into lines for a speech bubble whose picture is `bubble` big, so that the
/// bubble, which fits its text to 90 % of its width or height, shows it as large as it can while
/// the lines stay inside the bubble's body (a little over half its height, above the tail).
std::string wrapForBubble(const std::string& text, const stage::Size& bubble);
