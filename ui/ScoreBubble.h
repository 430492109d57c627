#pragma once

#include "stage/scene/Node.h"
#include "ui/OwnerCallback.h"

namespace stage {
class LabelBMFont;
}

/// A number that pops up and counts from 0 to its target in about a second (60 steps, one per
/// frame, after a 0.5 s wait), then tells its owner. The node is as big as the target number and
/// anchored at its right middle, so the number is right-aligned at the node's position.
class ScoreBubble : public stage::Node {
public:
    static ScoreBubble* create(int target);
    bool init(int target);

    void setCallback(stage::Ref* target, stage::SEL_CallFunc callback);
    /// Starts (or restarts) the pop and the count from "0".
    void animate();
    /// One count step; stops itself at the target.
    void updateUserScore(float dt);

    const std::string& getShownText() const;

protected:
    ScoreBubble() = default;

private:
    void show(int value);

    int mTargetScore = 0;
    float mShownScore = 0;
    stage::LabelBMFont* mLabel = nullptr;
    OwnerCallback mCallback;
};
