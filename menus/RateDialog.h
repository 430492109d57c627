#pragma once

#include "stage/scene/Node.h"

class ButtonItem;
class HintBox;

namespace stage {
class Sprite;
}

/// The dialog asking the player to rate the game: a bubble with a header, five stars and the
/// answers OK, never and not now, and a close button. It dims the screen behind it. It pops
/// open in 0.2 s with the screen's hint box telling the request, and pops closed in 0.2 s,
/// then tells its delegate, which removes it. The first answer counts: the buttons take no
/// further press. Placed at the bubble's centre.
class RateDialog : public stage::Node {
public:
    /// What the owner does with the answers.
    class Delegate {
    public:
        virtual ~Delegate() = default;
        virtual void onRatemeAcceptPressed() = 0;
        /// The close button.
        virtual void onRatemeCancelPressed() = 0;
        /// The dialog has closed (also at the end of animateClose).
        virtual void onRatemeCloseComplete() = 0;
        virtual void onRatemeNeverPressed() = 0;
        virtual void onRatemeNotnowPressed() = 0;
    };

    /// Null when a picture cannot be read.
    static RateDialog* create();
    bool init() override;

    /// Must outlive the dialog.
    void setDelegate(Delegate* delegate) { mDelegate = delegate; }
    /// The screen's hint box, which tells the request while the dialog is open; not owned.
    void setHint(HintBox* hint) { mHint = hint; }

    /// Pops the bubble open (0.2 s), shows the request in the hint box and plays the alert.
    void animateOpen();
    /// Pops the bubble closed (0.2 s) and slides the hint out; then the delegate's
    /// onRatemeCloseComplete.
    void animateClose();

    ButtonItem* getOkButton() const { return mOkButton; }
    ButtonItem* getNeverButton() const { return mNeverButton; }
    ButtonItem* getNotNowButton() const { return mNotNowButton; }
    ButtonItem* getCloseButton() const { return mCloseButton; }
    stage::Sprite* getBubble() const { return mBubble; }
    /// The bubble's scale while open.
    float getOpenScale() const;

protected:
    RateDialog() = default;

private:
    /// A button of the bubble carrying the text of `textKey` (none for null).
    void addButton(ButtonItem* button, const char* textKey, const stage::Vec2& position,
                          stage::SEL_CallFunc callback);
    void onOkPressed();
    void onNeverPressed();
    void onNotNowPressed();
    void onClosePressed();
    /// Takes the first answer only, and hands it to the delegate.
    void answer(void (Delegate::*reaction)());
    void closeComplete();

    Delegate* mDelegate = nullptr;
    HintBox* mHint = nullptr;
    stage::Sprite* mBubble = nullptr;
    ButtonItem* mOkButton = nullptr;
    ButtonItem* mNeverButton = nullptr;
    ButtonItem* mNotNowButton = nullptr;
    ButtonItem* mCloseButton = nullptr;
    float mScale = 1;
};
