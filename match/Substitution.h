#pragma once

#include "stage/base/Selectors.h"
#include "stage/scene/Node.h"

#include <string>

class SpeechBubble;

namespace stage {
class Sprite;
}

/// Which side the user takes after the change: 0 attack, any other value defence.
using SubstitutionMode = int;

/// The referee who announces the change of sides: he slides in from the left corner and his
/// speech bubble says "attack now" or "defend now".
class Substitution : public stage::Node {
public:
    static Substitution* create();
    bool init() override;

    void setMode(SubstitutionMode mode);
    /// The localised announcement of `mode`.
    static std::string getText(SubstitutionMode mode);
    /// Slides the referee in and grows the bubble, then calls `callback` on `target`.
    void animateShow(stage::Ref* target, stage::SEL_CallFunc callback);
    /// Slides the referee out and shrinks the bubble, then calls `callback` on `target`.
    void animateHide(stage::Ref* target, stage::SEL_CallFunc callback);

    SpeechBubble* getBubble() const { return mBubble; }
    stage::Sprite* getReferee() const { return mReferee; }

protected:
    Substitution() = default;

private:
    stage::Vec2 hiddenRefereePosition() const;
    void stopParts();

    SpeechBubble* mBubble = nullptr;
    stage::Sprite* mReferee = nullptr;
    float mShownScale = 1;
};
