#pragma once

#include "stage/scene/Node.h"

/// Two firework emitters for celebrations, at the left and right screen borders when the node
/// is centred horizontally, firing upwards and 20° inwards. They start at once and remove
/// themselves when done; the empty node stays with its screen.
class FireWorkParticles : public stage::Node {
public:
    static FireWorkParticles* create();
    bool init() override;

protected:
    FireWorkParticles() = default;

private:
    /// The emitters are children only: they leave the tree by themselves when done.
    void addEmitter(float x, float angle, float scale);
};
