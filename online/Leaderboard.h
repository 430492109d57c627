#pragma once

#include "stage/base/Selectors.h"
#include "stage/scene/Node.h"

/// The online leaderboard overlay the main menu opens over itself: the daily score and medal
/// tables, the player's own rows and the time left in the daily period.
class Leaderboard : public stage::Node {
public:
    /// Builds the overlay and starts loading its tables; null while it cannot be built.
    static Leaderboard* create();
    /// The close button calls `callback` on `target`, which removes the overlay.
    void setCloseCallback(stage::Ref* target, stage::SEL_CallFunc callback);
};
