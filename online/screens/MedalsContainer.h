#pragma once

#include "stage/scene/Node.h"

/// The content of the medal list: one MedalsItem per entry of the engine's daily medal table,
/// the best at the top with rank 1. As wide as the window and as high as its rows.
class MedalsContainer : public stage::Node {
public:
    static MedalsContainer* create();
    bool init() override;

protected:
    MedalsContainer() = default;
};
