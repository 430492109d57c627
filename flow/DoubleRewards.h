#pragma once

#include "economy/RewardedVideoMgr.h"
#include "stage/scene/Node.h"

class ButtonItem;

namespace stage {
class Label;
class Sprite;
}

/// The replay offer on the after-match screen of a lost match: the score, a video icon, the
/// offer's text and an OK button that starts a rewarded video. Watched to the end, the video pays
/// the replay and the offer says the match can be played again, its button disabled. A skipped
/// video leaves the offer as it was. The node is as big as the panel picture and centred on its
/// position.
class DoubleRewards : public stage::Node, public RewardedVideoDelegate {
public:
    /// Tags of the parts, for tests and tools.
    enum Tag : int {
        kTagTitle = 1,
        kTagOkButton,
        kTagText,
        kTagDone,
        kTagVideoIcon,
    };

    static DoubleRewards* create();
    bool init() override;

    void okButtonPressed();
    void onRewardedVideoCompleted() override;
    /// The replay is paid: the done text instead of the offer, the button disabled.
    void updateUiCanReplay();

    /// Stops listening to the video manager if it still talks to this offer.
    void onExit() override;

protected:
    DoubleRewards() = default;

private:
    /// A centred text 0.85 of the panel wide, 10 above the button.
    stage::Label* createLabel(const char* text);

    ButtonItem* mOkButton = nullptr;
    /// The button's disabled look, laid over it.
    stage::Sprite* mOkInactive = nullptr;
    stage::Label* mTextLabel = nullptr;
    stage::Label* mDoneLabel = nullptr;
};
