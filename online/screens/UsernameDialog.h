#pragma once

#include "stage/scene/Layer.h"
#include "stage/scene/TextField.h"

#include <string>

class ButtonItem;

namespace stage {
class Sprite;
}

/// The number of UTF-8 characters of a NUL-terminated text: its bytes that do not continue a
/// character. 0 for null.
int StrGetStringLength(const char* text);

/// The small modal dialog in which the player types a leaderboard name. It only collects the
/// text: a tap on the field opens the keyboard, a tap elsewhere closes it, typing stops at
/// kMaxNameLength characters, and the line feed (Return) ends the input. OK, the close button and
/// the back key are reported to the delegate, which reads the text, closes the dialog and
/// removes it once the close animation has ended. While it is there nothing under it takes taps.
/// Placed like a layer: its position is the centre of the bubble.
class UsernameDialog : public stage::Layer, public stage::TextFieldDelegate {
public:
    /// The player's choice; the delegate must outlive the dialog (or unset itself).
    class Delegate {
    public:
        virtual ~Delegate() = default;
        virtual void onNameAcceptPressed() = 0;
        virtual void onNameCancelPressed() = 0;
        virtual void onNameCloseComplete() = 0;
    };

    /// The shortest and longest names the leaderboard takes, in characters.
    static constexpr int kMinNameLength = 3;
    static constexpr int kMaxNameLength = 13;

    /// Built closed (its bubble at scale 0); null when its pictures are missing.
    static UsernameDialog* create();
    bool init() override;

    void setDelegate(Delegate* delegate) { mDelegate = delegate; }
    /// The text typed so far, "" when none (the placeholder is not part of it).
    std::string getString() const;
    void setString(std::string text);

    /// Pops the bubble open (0.2 s, back-out).
    void animateOpen();
    /// Closes the keyboard and pops the bubble closed (0.2 s, back-in), then tells the delegate.
    void animateClose();

    void onEnter() override;
    void onExit() override;
    /// Keeps what is typed inside the field's box.
    void update(float dt) override;
    bool ccTouchBegan(stage::Touch* touch, stage::Event* event) override;
    void keyBackClicked() override;
    bool onTextFieldInsertText(stage::TextField* sender, const char* text, std::size_t length) override;
    bool onTextFieldDeleteBackward(stage::TextField* sender, const char* delText, std::size_t length) override;

    stage::Sprite* getBubble() const { return mBubble; }
    stage::Sprite* getFieldBackground() const { return mFieldBackground; }
    stage::TextField* getTextField() const { return mTextField; }
    ButtonItem* getOkButton() const { return mOkButton; }
    ButtonItem* getCloseButton() const { return mCloseButton; }

protected:
    UsernameDialog() = default;

private:
    void onOkPressed();
    void onClosePressed();
    void closeComplete();
    void fitField();
    /// A text of the bubble in the dialog's style, shrunk to fit the bubble's width.
    stage::Label* addText(const char* text, float scale, const stage::Color3B& color, const stage::Vec2& anchor,
                          const stage::Vec2& position);

    Delegate* mDelegate = nullptr;
    float mScale = 1;
    stage::Sprite* mBubble = nullptr;
    stage::Sprite* mFieldBackground = nullptr;
    stage::TextField* mTextField = nullptr;
    ButtonItem* mOkButton = nullptr;
    ButtonItem* mCloseButton = nullptr;
};
