#pragma once

#include "stage/base/Color.h"
#include "stage/base/Geometry.h"

#include <string>
#include <vector>

namespace stage {
class Node;
}

/// The pieces the big moments are made of (a goal, a save, a title): display type that pops in
/// and fades, a flash over the screen, a shake, sparks, confetti, fireworks and rings. Each adds
/// its nodes to a parent, runs for the time it is given and then removes them; none takes
/// touches or changes what it is laid over. A player who asks for reduced motion (the setting
/// read through reducedMotion()) gets no flash and no shake, and fireworks at half the pace.
namespace moments {

/// A title in display type: bold `text` of `size` points in `face` with a thick `outline` and a
/// drop shadow, as one node whose content size is the text's (anchor at its centre).
stage::Node* displayText(const std::string& text, float size, const stage::Color3B& face,
                         const stage::Color3B& outline);
/// `text` in display type at `position` of `parent`, `scale` its size when shown: it pops in,
/// holds and fades out drifting up, gone `duration` seconds later. Returns the node.
stage::Node* popText(stage::Node* parent, const std::string& text, const stage::Vec2& position, float scale,
                     const stage::Color3B& face, float duration, int z = 0);
/// A flash of `colour` over the whole window, at most `peak` (0–255) opaque, fading in
/// `duration` seconds.
void flash(stage::Node* parent, const stage::Color3B& colour, uint8_t peak, float duration, int z = 0);
/// Shakes `node` round its place, up to `amplitude` points, for `duration` seconds; it ends
/// where it began.
void shake(stage::Node* node, float amplitude, float duration);
/// One of the white particle definitions ("burst.plist", "firework.plist", "confetti.plist")
/// tinted `colour`, fired once at `position` of `parent` at `scale`; it removes itself.
void particles(stage::Node* parent, const char* file, const stage::Vec2& position, const stage::Color3B& colour,
               float scale, int z = 0);
/// A ring of `colour` spreading from `position` to `size` points across as it fades.
void ring(stage::Node* parent, const stage::Vec2& position, const stage::Color3B& colour, float size,
          float duration, int z = 0);
/// Firework shells in `colours` bursting one after another over `area` for `seconds`.
void fireworks(stage::Node* parent, const stage::Rect& area, const std::vector<stage::Color3B>& colours,
               float scale, float seconds, int z = 0);

} // namespace moments
