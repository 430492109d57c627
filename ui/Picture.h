#pragma once

// A picture added to a node, or nothing when it cannot be read.

namespace stage {
class Node;
class Sprite;
}

/// A picture of `file` added to `parent` at `z`; null (with the sprite's log line) when it
/// cannot be read, and nothing is added.
stage::Sprite* addPicture(stage::Node* parent, const char* file, int z);
