#pragma once

#include "stage/base/Selectors.h"
#include "stage/scene/Node.h"

#include <string>

namespace stage {
class Label;
class Sprite;
}

/// A message strip that drops out from behind the scoreboard, hangs there for three seconds and
/// goes back: the round's name, or the professional equipment in use. The scene places it behind
/// the scoreboard, at the scoreboard's centre.
class RIDUMessage : public stage::Node {
public:
    static RIDUMessage* create();
    /// The node takes the strip picture's size.
    bool init() override;

    /// Starts over from behind the scoreboard with `text`; after it has gone back, waits 0.15 s and
    /// calls `callback` on `target` when both are given.
    void animateShow(const char* text, stage::Ref* target, stage::SEL_CallFunc callback);
    void showMessage();
    void hideMessage();

    const std::string& getText() const;

protected:
    RIDUMessage() = default;

private:
    stage::Sprite* mStrip = nullptr;
    stage::Label* mLabel = nullptr;
};
