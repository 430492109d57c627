#pragma once

#include "stage/scene/Node.h"
#include "ui/OwnerCallback.h"

class ButtonItem;

namespace stage {
class Sprite;
}

/// The question before the game closes from the main menu, as desktop programs ask: a bubble
/// with "Quit Brimfrost?", a quit and a stay button, over the dimmed menu. It pops open in
/// 0.2 s; its buttons call the owner's call-backs, which decide. Placed at the bubble's centre.
class QuitDialog : public stage::Node {
public:
    /// Null when a picture cannot be read.
    static QuitDialog* create();
    bool init() override;

    /// The owner's reactions to the two buttons; the owner must outlive the dialog.
    void setCallbacks(stage::Ref* target, stage::SEL_CallFunc quit, stage::SEL_CallFunc stay);
    void animateOpen();

    ButtonItem* getQuitButton() const { return mQuitButton; }
    ButtonItem* getStayButton() const { return mStayButton; }

protected:
    QuitDialog() = default;

private:
    void addButton(ButtonItem* button, const char* textKey, const stage::Vec2& position, stage::SEL_CallFunc callback);
    void onQuitPressed();
    void onStayPressed();

    stage::Sprite* mBubble = nullptr;
    ButtonItem* mQuitButton = nullptr;
    ButtonItem* mStayButton = nullptr;
    OwnerCallback mQuit;
    OwnerCallback mStay;
    float mOpenScale = 1;
};
