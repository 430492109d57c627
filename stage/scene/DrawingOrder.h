#pragma once

#include <unordered_map>

namespace stage {

class Node;

/// Numbers every node under `root` in the order it is drawn (children with z < 0 before their
/// parent, then the parent, then the others), so a higher number is drawn on top: what a tap
/// on overlapping nodes reaches first.
std::unordered_map<const Node*, int> numberInDrawingOrder(const Node* root);

} // namespace stage
