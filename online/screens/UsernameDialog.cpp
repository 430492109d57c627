/*
 * Builds a modal bubble with a text field and passes the player's choices to a delegate. The
 * bubble starts at scale 0, so animateOpen has to run before it can be seen; animateClose shrinks
 * it again and reports the end through closeComplete. While the dialog is on screen, update refits
 * the text to its box every frame. The buttons and the back key close nothing themselves: the
 * delegate decides, and without one they do nothing.
 */
#include "online/screens/UsernameDialog.h"

#include "core/Preferences.h"
#include "core/text/Localizer.h"
#include "stage/action/Actions.h"
#include "stage/base/Log.h"
#include "stage/render/SpriteFrameCache.h"
#include "stage/scene/Label.h"
#include "stage/scene/Sprite.h"
#include "ui/ButtonItem.h"
#include "ui/CountText.h"
#include "ui/DimmNode.h"
#include "platform/sound/Soundmanager.h"
#include "ui/Fonts.h"
#include "ui/Initialised.h"
#include "ui/LayoutFrame.h"
#include "ui/Palette.h"

#include <algorithm>

using namespace stage;

namespace {

constexpr const char* kTag = "UsernameDialog";
constexpr Color3B kWarningRed{182, 53, 60};
// The current name, shown until the player types, stays readable on the dark field.
constexpr Color3B kPlaceholder{176, 190, 204};
// Multiplied by mScale to give the bubble's open size; init, animateOpen and animateClose all use
// this product and must agree on it.
constexpr float kOpenScale = 0.8f;
constexpr float kPopSeconds = 0.2f;
// Texts keep this share of the bubble's width free at the sides.
constexpr float kTextWidth = 0.85f;
constexpr std::size_t kHintLimit = 255;

} // namespace

int StrGetStringLength(const char* text)
{
    int count = 0;
    for (const char* p = text ? text : ""; *p; ++p) {
        // Continuation bytes have the form 10xxxxxx, so masking with 0xC0 gives 0x80 for them
        // alone. "né" is the bytes 6E C3 A9: the first two count, the third does not, and the
        // length is 2.
        count += (static_cast<unsigned char>(*p) & 0xC0) != 0x80;
    }
    return count;
}

UsernameDialog* UsernameDialog::create()
{
    return initialised(new UsernameDialog(), [](UsernameDialog* dialog) { return dialog->init(); });
}

bool UsernameDialog::init()
{
    if (!Layer::init()) {
        return false;
    }
    mScale = screenScale();
    SpriteFrameCache* frames = SpriteFrameCache::getInstance();
    frames->addSpriteFramesWithFile("shop.plist");
    frames->addSpriteFramesWithFile("languages.plist");
    DimmNode* dimm = DimmNode::create(Color4F{0, 0, 0, 0.5f});
    mBubble = Sprite::create("bubble.png");
    mOkButton = ButtonItem::createWithSpriteFrame(frames->spriteFrameByName("shop-buy-btn.png"), nullptr);
    mCloseButton = ButtonItem::createWithSpriteFrame(frames->spriteFrameByName("shop-close-btn.png"), nullptr);
    mFieldBackground = Sprite::createWithSpriteFrameName("header.png");
    // Checked before the first use, since the rest of init reads the sizes of these pictures.
    if (!dimm || !mBubble || !mOkButton || !mCloseButton || !mFieldBackground) {
        logInfo(kTag, "init: a picture of the dialog is missing");
        return false;
    }
    addChild(dimm);
    addChild(mBubble);
    // The unscaled size: the children are placed in the bubble's own coordinates and shrink and
    // grow with it.
    const Size bubble = mBubble->getContentSize();
    Localizer* texts = Localizer::instance();

    addText(texts->get("LOC_USERNAME_SETUP"), 0.8f, palette::kBlue, Vec2(0.5f, 0.5f),
            Vec2(bubble.width * 0.5f, bubble.height * 0.87f));

    mOkButton->setPosition(Vec2(bubble.width * 0.5f, bubble.height * 0.32f));
    mOkButton->setCallback(this, callfunc_selector(UsernameDialog::onOkPressed));
    const Size button = mOkButton->getContentSize();
    Label* ok = Label::create(texts->get("LOC_USERNAME_OK"), kSystemFont, 40);
    ok->setScale(fitScale(ok->getContentSize(), button, 0.9f, 0.75f));
    ok->setPosition(Vec2(button.width * 0.5f, button.height * 0.5f));
    mOkButton->addChild(ok, 1);
    mBubble->addChild(mOkButton);

    mCloseButton->setPosition(Vec2(bubble.width - 20, bubble.height - 10));
    mCloseButton->setCallback(this, callfunc_selector(UsernameDialog::onClosePressed));
    mBubble->addChild(mCloseButton);

    mFieldBackground->setOpacity(200);
    mFieldBackground->setPosition(Vec2(bubble.width * 0.5f, bubble.height * 0.7f));
    mBubble->addChild(mFieldBackground);
    // The text box takes 0.9 of the field's height and the font 0.7 of that: a field 60 high gives
    // a box of 54 and a font size of 37.8.
    const Size field = mFieldBackground->getContentSize();
    // One line as wide as the text: a wide name is shrunk into the box (update) rather than wrapped.
    mTextField = TextField::create(Preferences::sharedPreferences()->username, Size(0, field.height * 0.9f),
                                   TextHAlignment::kCenter, kSystemFont, field.height * 0.9f * 0.7f);
    mTextField->setPosition(mFieldBackground->getPosition());
    mTextField->setColorSpaceHolder(kPlaceholder);
    mTextField->setDelegate(this);
    mBubble->addChild(mTextField);
    // The stored name may already be too wide, and update does not run until the dialog is on
    // screen.
    fitField();

    // The word follows the last count: "3 to 13 characters".
    const std::string rule = formatCounts(texts->getCounted("LOC_USERNAME_MAX", kMaxNameLength),
                                          {kMinNameLength, kMaxNameLength}, kHintLimit);
    // Anchored at its top edge, the hint hangs from the lower edge of the field.
    Label* hint = addText(rule.c_str(), 0.75f, palette::kBlue, Vec2(0.5f, 1),
                          Vec2(bubble.width * 0.5f, mFieldBackground->getPositionY() - field.height * 0.5f));
    // Starts where the hint ends. The hint's height is multiplied by its scale because addText may
    // have shrunk it to fit the width.
    addText(texts->get("LOC_USERNAME_UNDONE"), 0.75f, kWarningRed, Vec2(0.5f, 1),
            Vec2(bubble.width * 0.5f, hint->getPositionY() - hint->getContentSize().height * hint->getScaleY()));

    setTouchMode(kTouchesOneByOne);
    setTouchPriority(kMenuHandlerPriority);
    setTouchEnabled(true);
    setKeypadEnabled(true);

    const float open = mScale * kOpenScale;
    // Sized for the open bubble, not for the scale 0 set next. A bubble of 500 × 300 with mScale 1
    // gives 400 plus the close button's width, by 240 + 52 = 292.
    setContentSize(Size(bubble.width * open + mCloseButton->getContentSize().width, bubble.height * open + 65 * open));
    mBubble->setScale(0);
    return true;
}

Label* UsernameDialog::addText(const char* text, float scale, const Color3B& color, const Vec2& anchor,
                               const Vec2& position)
{
    Label* label = Label::create(text, kSystemFont, 40);
    // `scale` is the size wanted; a long translation gets a smaller one so that it stays within
    // 85% of the bubble's width.
    label->setScale(fitWidth(label->getContentSize().width, mBubble->getContentSize().width * kTextWidth, scale));
    label->setColor(color);
    label->setAnchorPoint(anchor);
    label->setPosition(position);
    mBubble->addChild(label);
    return label;
}

// The scheduler holds what it updates: updating only while on screen lets a dialog that was
// taken off go away.
void UsernameDialog::onEnter()
{
    Layer::onEnter();
    scheduleUpdate();
}

void UsernameDialog::onExit()
{
    unscheduleUpdate();
    Layer::onExit();
}

// Typing changes the text's width without a call to this class afterwards, so the fit is renewed
// each frame.
void UsernameDialog::update(float dt)
{
    fitField();
}

void UsernameDialog::fitField()
{
    mTextField->setScale(fitWidth(mTextField->getContentSize().width, mFieldBackground->getContentSize().width * 0.9f, 1));
}

std::string UsernameDialog::getString() const
{
    return mTextField->getString();
}

void UsernameDialog::setString(std::string text)
{
    mTextField->setString(text);
}

void UsernameDialog::animateOpen()
{
    // Drops a running animation, so that two of them do not set the scale at once.
    mBubble->stopAllActions();
    mBubble->setScale(0);
    mBubble->runAction(EaseBackOut::create(ScaleTo::create(kPopSeconds, mScale * kOpenScale)));
}

void UsernameDialog::animateClose()
{
    mTextField->detachWithIME();
    // Also drops the pending closeComplete of an earlier close, so calling this again during the
    // animation restarts it and the delegate hears of one end only.
    mBubble->stopAllActions();
    // A bubble that was still opening jumps to its full size, and the closing always starts from
    // there.
    mBubble->setScale(mScale * kOpenScale);
    mBubble->runAction(Sequence::createWithTwoActions(EaseBackIn::create(ScaleTo::create(kPopSeconds, 0)),
                                                      CallFunc::create(this, callfunc_selector(UsernameDialog::closeComplete))));
}

void UsernameDialog::closeComplete()
{
    if (mDelegate) {
        mDelegate->onNameCloseComplete();
    }
}

// Reported whatever the length of the text: kMinNameLength is used here only for the hint, so a
// minimum has to be checked by the delegate.
void UsernameDialog::onOkPressed()
{
    if (mDelegate) {
        mDelegate->onNameAcceptPressed();
    }
}

void UsernameDialog::onClosePressed()
{
    if (mDelegate) {
        mDelegate->onNameCancelPressed();
    }
}

void UsernameDialog::keyBackClicked()
{
    onClosePressed();
}

// Returning true claims the touch both on and off the field; the position only decides whether the
// keyboard opens or closes.
bool UsernameDialog::ccTouchBegan(Touch* touch, Event* event)
{
    if (mFieldBackground->containsWorldPoint(touch->getLocation())) {
        Soundmanager::sharedSoundmanager()->onClickSound();
        mTextField->attachWithIME();
    } else {
        mTextField->detachWithIME();
    }
    // Modal: the touch goes no further down.
    return true;
}

// Returning true refuses the insertion as a whole. With 12 characters in the field, one more makes
// 13 and is accepted, while a pasted pair makes 14 and nothing of it is inserted. A lone line feed
// skips the count, so Return still works when the name is full.
bool UsernameDialog::onTextFieldInsertText(TextField* sender, const char* text, std::size_t length)
{
    const std::string inserted(text, length);
    if (inserted == "\n") {
        return false;
    }
    // Counted with what is inserted, so that a pasted text cannot run past the limit either.
    return StrGetStringLength(sender->getString().c_str()) + StrGetStringLength(inserted.c_str()) > kMaxNameLength;
}

bool UsernameDialog::onTextFieldDeleteBackward(TextField* sender, const char* delText, std::size_t length)
{
    // False lets the deletion happen; removing text cannot break the upper limit.
    return false;
}
