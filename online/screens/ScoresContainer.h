#pragma once

#include "stage/scene/Node.h"

/// The content of the score list: one ScoresItem per entry of the engine's daily score table,
/// the best at the top with rank 1. As wide as the window and as high as its rows.
class ScoresContainer : public stage::Node {
public:
    static ScoresContainer* create();
    bool init() override;

protected:
    ScoresContainer() = default;
};
