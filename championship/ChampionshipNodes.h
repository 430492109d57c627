#pragma once

// The pieces the championship's screens are built from: team flags, texts and the panel of the
// coming (or just played) match.

#include "stage/base/Color.h"
#include "stage/base/Geometry.h"

#include <string>

namespace stage {
class Label;
class Node;
class Sprite;
}

/// The grey of the texts on the light plates (headers, the "VS" disc).
inline const stage::Color3B kPlateTextColour{46, 46, 46};

/// The dark blue of the speech bubbles' texts, which also reads well on the ice.
inline const stage::Color3B kInkColour{34, 71, 103};

/// A new sprite of the team's 110 × 110 flag, or null for an id outside 0–15.
stage::Sprite* createBigFlag(int team);
/// A new sprite of the team's 32 × 32 flag, or null for an id outside 0–15.
stage::Sprite* createSmallFlag(int team);

/// A label of the game's system font ("Helvetica") at `fontSize`, in `colour`.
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

/// Scales `node` uniformly so that its height becomes `height` (in its parent's units).
void scaleToHeight(stage::Node* node, float height);

/// Tags of the match panel's children.
enum MatchPanelTag : int {
    kTagPanelVs = 1,
    kTagPanelUserCode,
    kTagPanelOpponentCode,
    kTagPanelUserGoals,
    kTagPanelOpponentGoals,
    kTagPanelUserFlag,
    kTagPanelOpponentFlag,
};

/// The match panel "vs_bg.png" (unscaled; the screen scales and places it): the "VS" disc in the
/// middle, the user's team ("team1") on the left and the opponent ("team2") on the right, their
/// codes and big flags, and with `showGoals` the match's goals between code and disc. Null when
/// the panel's picture cannot be read.
stage::Sprite* createMatchPanel(bool showGoals);
