/*
 * Keeps the typed text in mInput and lets the label show either that or the placeholder. The input
 * method delivers edits to insertText() and deleteBackward(), which ask the delegate first and
 * then store the result through setString(). Attaching and detaching switch mAttached, without
 * which no caret is drawn or blinked. Updates run between onEnter() and onExit(), and leaving the
 * screen also ends the attachment.
 */
#include "stage/scene/TextField.h"

#include "stage/render/Renderer.h"
#include "stage/render/TextRasterizer.h"
#include "stage/base/Utf8.h"

#include <algorithm>

namespace stage {

TextField* TextField::create(const std::string& placeholder, const std::string& fontName, float fontSize)
{
    return create(placeholder, Size(), TextHAlignment::kCenter, fontName, fontSize);
}

TextField* TextField::create(const std::string& placeholder, const Size& dimensions, TextHAlignment alignment,
                             const std::string& fontName, float fontSize)
{
    auto* field = new TextField();
    if (!field->initWithPlaceholder(placeholder, dimensions, alignment, fontName, fontSize)) {
        field->release();
        return nullptr;
    }
    field->autorelease();
    return field;
}

TextField::~TextField()
{
    // The dispatcher must not be left with a pointer to a destroyed field.
    ImeDispatcher::getInstance()->removeDelegate(this);
}

bool TextField::initWithPlaceholder(const std::string& placeholder, const Size& dimensions,
                                    TextHAlignment alignment, const std::string& fontName, float fontSize)
{
    mPlaceholder = placeholder;
    if (!Label::initWithString("", fontName, fontSize, dimensions, alignment, TextVAlignment::kCenter)) {
        return false;
    }
    return true;
}

const std::string& TextField::getDisplayedString() const
{
    return mInput.empty() ? mPlaceholder : mInput;
}

void TextField::setString(const std::string& text)
{
    if (text == mInput) {
        return;
    }
    // Stored before the label is told, because getDisplayedString() chooses its text by mInput.
    mInput = text;
    Label::setString(text);
}

void TextField::setPlaceholder(const std::string& placeholder)
{
    if (placeholder == mPlaceholder) {
        return;
    }
    mPlaceholder = placeholder;
    if (mInput.empty()) {
        textChanged();
    }
}

bool TextField::attachWithIME()
{
    return ImeDispatcher::getInstance()->attachDelegateWithIME(this);
}

bool TextField::detachWithIME()
{
    return ImeDispatcher::getInstance()->detachDelegateWithIME(this);
}

bool TextField::canAttachWithIME()
{
    // The delegate answers true to refuse, hence the negation; without a delegate attaching is
    // allowed.
    return !(mDelegate && mDelegate->onTextFieldAttachWithIME(this));
}

void TextField::didAttachWithIME()
{
    mAttached = true;
    mCaretShown = true;
    mCaretTime = 0;
}

bool TextField::canDetachWithIME()
{
    return !(mDelegate && mDelegate->onTextFieldDetachWithIME(this));
}

void TextField::didDetachWithIME()
{
    mAttached = false;
}

void TextField::insertText(const std::string& text)
{
    std::size_t lineFeed = text.find('\n');
    // From "ab\ncd" this takes "ab", and "cd" is dropped. Without a line feed the count is npos,
    // which takes the whole text.
    std::string typed = text.substr(0, lineFeed);
    if (!typed.empty()) {
        if (mDelegate && mDelegate->onTextFieldInsertText(this, typed.data(), typed.size())) {
            return;
        }
        setString(mInput + typed);
        // The caret stays visible while the user types.
        mCaretShown = true;
        mCaretTime = 0;
    }
    if (lineFeed == std::string::npos) {
        return;
    }
    // The line feed is offered to the delegate separately from the text before it; refusing it
    // keeps the field attached.
    if (mDelegate && mDelegate->onTextFieldInsertText(this, "\n", 1)) {
        return;
    }
    detachWithIME();
}

void TextField::deleteBackward()
{
    std::size_t length = utf8::lastCharacterLength(mInput);
    if (length == 0) {
        return;
    }
    // In "né" the last character has two bytes, so start is 3 - 2 = 1 and "n" remains. The
    // delegate gets a pointer into mInput, valid only until the text changes.
    std::size_t start = mInput.size() - length;
    if (mDelegate && mDelegate->onTextFieldDeleteBackward(this, mInput.data() + start, length)) {
        return;
    }
    setString(mInput.substr(0, start));
    mCaretShown = true;
    mCaretTime = 0;
}

// The scheduler holds what it updates: scheduling only while on screen lets a field that was
// taken off go away.
void TextField::onEnter()
{
    Label::onEnter();
    scheduleUpdate();
}

void TextField::onExit()
{
    // A field off the screen cannot be typed into: its keyboard goes with it, asked or not.
    ImeDispatcher::getInstance()->removeDelegate(this);
    // Called directly, without canDetachWithIME(), so the delegate cannot keep mAttached set on a
    // field that has left the screen.
    didDetachWithIME();
    unscheduleUpdate();
    Label::onExit();
}

void TextField::update(float dt)
{
    if (!mAttached) {
        return;
    }
    mCaretTime += dt;
    // A long frame may span several intervals: 0.25 s on the clock plus a dt of 1 s flips the
    // caret twice and leaves 0.25 s, so the rhythm holds.
    while (mCaretTime >= kCaretBlinkInterval) {
        mCaretTime -= kCaretBlinkInterval;
        mCaretShown = !mCaretShown;
    }
}

Rect TextField::caretRect() const
{
    TextStyle line;
    line.fontName = getFontName();
    line.fontSize = getFontSize();
    Size typed = TextRasterizer::measure(mInput, line);
    float typedWidth = mInput.empty() ? 0 : typed.width;
    const Size& box = getContentSize();

    float x = typedWidth;
    if (getHorizontalAlignment() == TextHAlignment::kCenter) {
        // Text 60 wide centred in a box of 200 spans 70 to 130, and (200 + 60) / 2 = 130 is its
        // right end.
        x = (box.width + typedWidth) * 0.5f;
    } else if (getHorizontalAlignment() == TextHAlignment::kRight) {
        x = box.width;
    }
    // Text wider than the box would put the caret outside it: 260 in 200 gives 230 when centred,
    // cut back to 200.
    x = std::min(x, box.width);
    float y = 0;
    if (getVerticalAlignment() == TextVAlignment::kCenter) {
        y = (box.height - typed.height) * 0.5f;
    } else if (getVerticalAlignment() == TextVAlignment::kTop) {
        y = box.height - typed.height;
    }
    // Six hundredths of the font size, 1.44 at size 24, but at least 1 so that small fonts keep a
    // visible caret.
    float width = std::max(1.0f, getFontSize() * 0.06f);
    return Rect(x, y, width, typed.height);
}

void TextField::draw(Renderer& renderer, const AffineTransform& transform, uint8_t displayedOpacity,
                     const Color3B& displayedColor)
{
    // The placeholder colour replaces the node's displayed colour, while the opacity still
    // applies. The caret keeps the displayed colour even over a placeholder.
    const Color3B& textColor = mInput.empty() ? mPlaceholderColor : displayedColor;
    drawText(renderer, transform, displayedOpacity, textColor);
    if (isCaretShown()) {
        renderer.drawSolidRect(transform, caretRect(),
                               Color4B{displayedColor.r, displayedColor.g, displayedColor.b, displayedOpacity});
    }
}

} // namespace stage
