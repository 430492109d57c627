#pragma once

#include "stage/scene/Node.h"

/// What a title or a defeat feels like on the after-match screen, laid over it while the screen
/// opens as ever below: gold, silver and bronze get the cup large in the middle, the title in
/// display type and fireworks across the screen in the team's colours, the gold longest and
/// fullest; a lost match a short, kind word. Then it fades away and removes itself, and the
/// statistics are there to read. It takes no touches and changes nothing of the screen.
class TitleCelebration : public stage::Node {
public:
    enum class Outcome { kGold, kSilver, kBronze, kLost };

    /// The celebration of `outcome` in `team`'s colours.
    static TitleCelebration* create(Outcome outcome, int team);
    bool init(Outcome outcome, int team);

    /// How long it stays before it fades (the fade takes kFadeSeconds more).
    static float holdSeconds(Outcome outcome);
    static constexpr float kFadeSeconds = 0.4f;
};
