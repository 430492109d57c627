#pragma once

namespace stage {
class Node;
}

/// Half the height a node takes at its current scale.
float halfHeight(const stage::Node* node);

/// The room between a statistics panel's two rules, in the panel's units.
struct RuledRoom {
    float top;
    float bottom;
};

/// Draws a statistics panel's two thin rules across 90 % of its width: one at `underTitle` (just
/// below its title) and one near its foot. Gives the room between them; where a rule's picture is
/// missing, the room reaches its line.
RuledRoom addPanelRules(stage::Node* panel, float underTitle);
