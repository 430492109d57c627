#pragma once

#include "stage/core/ImeDispatcher.h"
#include "stage/scene/Label.h"

#include <string>

namespace stage {

class TextField;

/// Told about what happens to a text field; each call returns true to refuse it.
class TextFieldDelegate {
public:
    virtual ~TextFieldDelegate() = default;
    virtual bool onTextFieldAttachWithIME(TextField* sender) { return false; }
    virtual bool onTextFieldDetachWithIME(TextField* sender) { return false; }
    /// `text` holds `length` bytes of UTF-8 (not NUL-terminated); "\n" means the user is done.
    virtual bool onTextFieldInsertText(TextField* sender, const char* text, std::size_t length) { return false; }
    /// `delText` is the last character, `length` bytes of it.
    virtual bool onTextFieldDeleteBackward(TextField* sender, const char* delText, std::size_t length)
    {
        return false;
    }
};

/// A one-line text input: a label that shows what was typed, or its placeholder in a dimmer
/// colour while empty. Attached to the input method it takes typed text and shows a blinking
/// caret; a line feed ends the input and detaches it. Deleting removes one whole UTF-8
/// character. The delegate is not retained and must outlive the field (or be unset first).
class TextField : public Label, public ImeDelegate {
public:
    static constexpr Color3B kDefaultPlaceholderColor{127, 127, 127};
    /// Seconds the caret is shown, then hidden.
    static constexpr float kCaretBlinkInterval = 0.5f;

    static TextField* create(const std::string& placeholder, const std::string& fontName, float fontSize);
    /// Inside a box of `dimensions` points, text placed by `alignment` and centred vertically.
    static TextField* create(const std::string& placeholder, const Size& dimensions, TextHAlignment alignment,
                             const std::string& fontName, float fontSize);
    bool initWithPlaceholder(const std::string& placeholder, const Size& dimensions, TextHAlignment alignment,
                             const std::string& fontName, float fontSize);

    /// The typed text (empty while the placeholder shows).
    void setString(const std::string& text) override;
    const std::string& getString() const override { return mInput; }
    void setPlaceholder(const std::string& placeholder);
    const std::string& getPlaceholder() const { return mPlaceholder; }
    void setColorSpaceHolder(const Color3B& color) { mPlaceholderColor = color; }
    const Color3B& getColorSpaceHolder() const { return mPlaceholderColor; }
    void setDelegate(TextFieldDelegate* delegate) { mDelegate = delegate; }
    TextFieldDelegate* getDelegate() const { return mDelegate; }

    /// Opens the keyboard for this field (through the input method dispatcher).
    bool attachWithIME();
    bool detachWithIME();
    bool isAttachedWithIME() const { return mAttached; }
    /// True while the blinking caret is in its shown half.
    bool isCaretShown() const { return mAttached && mCaretShown; }

    bool canAttachWithIME() override;
    void didAttachWithIME() override;
    bool canDetachWithIME() override;
    void didDetachWithIME() override;
    void insertText(const std::string& text) override;
    void deleteBackward() override;

    /// The caret blinks only while the field is in the running scene.
    void onEnter() override;
    void onExit() override;
    void update(float dt) override;
    void draw(Renderer& renderer, const AffineTransform& transform, uint8_t displayedOpacity,
              const Color3B& displayedColor) override;

protected:
    TextField() = default;
    ~TextField() override;

    const std::string& getDisplayedString() const override;

private:
    /// Where the caret stands: at the end of the typed text, in node space.
    Rect caretRect() const;

    std::string mInput;
    std::string mPlaceholder;
    Color3B mPlaceholderColor = kDefaultPlaceholderColor;
    TextFieldDelegate* mDelegate = nullptr;
    bool mAttached = false;
    bool mCaretShown = false;
    float mCaretTime = 0;
};

} // namespace stage
