#pragma once

// Laying a screen out over the 720 × 480 design frame: the window's factors and the uniform
// scale, and fitting and centring pieces.

#include "stage/base/Geometry.h"

namespace stage {
class Label;
class Node;
}

/// The window over the 720 × 480 design frame: (width / 720, height / 480).
stage::Vec2 screenFactors();
/// The uniform layout scale: the smaller of the two screen factors.
float screenScale();

/// Makes `picture` the face of `owner`: the owner takes the picture's size and is anchored at its
/// centre, and the picture is added in the middle, so the owner's position centres the picture.
void centreOn(stage::Node* owner, stage::Node* picture, int zOrder = 0);

/// Scales `node` uniformly so that its height becomes `height` (in its parent's units).
void scaleToHeight(stage::Node* node, float height);

/// The room of a word space beside `label` as it is drawn: what keeps a count apart from the
/// word that follows it in another node.
float wordSpace(const stage::Label* label);

/// The scale that fits a text of `text` size into `fraction` of `box` in both directions, never
/// above `cap`. An empty text keeps `cap` (or 1 when there is no cap).
float fitScale(const stage::Size& text, const stage::Size& box, float fraction, float cap);
constexpr float kNoCap = 0;
/// The same along one line: the scale at which something `width` wide fits into `room`, never
/// above `cap`; `cap` when it is empty or there is no room at all.
float fitWidth(float width, float room, float cap);
