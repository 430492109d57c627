/*
 * Builds a dimmed layer with a bubble holding a header and two buttons, and passes each press on
 * to the owner. init leaves the bubble at scale 0, so it stays invisible until animateOpen pops it
 * to the scale worked out in init. The buttons call the dialog's own handlers, which run the
 * call-backs stored by setCallbacks; the dialog neither closes nor removes itself.
 */
#include "menus/QuitDialog.h"

#include "core/text/Localizer.h"
#include "stage/action/Actions.h"
#include "stage/scene/Label.h"
#include "stage/scene/Sprite.h"
#include "ui/ButtonItem.h"
#include "ui/DimmNode.h"
#include "ui/Fonts.h"
#include "ui/Initialised.h"
#include "ui/LayoutFrame.h"
#include "ui/Palette.h"

using namespace stage;

namespace {

// As the rate dialog: the bubble at this share of the screen's scale, popping in 0.2 s, its
// header and button texts shrunk to their room when a translation is long.
constexpr float kOpenShare = 0.8f;
constexpr float kPopSeconds = 0.2f;
constexpr float kHeaderFraction = 0.75f;
constexpr float kHeaderScale = 0.8f;
constexpr float kButtonTextFraction = 0.8f;
constexpr float kButtonTextScale = 0.75f;
constexpr float kButtonShare = 0.4f;

} // namespace

QuitDialog* QuitDialog::create()
{
    return initialised(new QuitDialog(), [](QuitDialog* dialog) { return dialog->init(); });
}

bool QuitDialog::init()
{
    if (!Node::init()) {
        return false;
    }
    mOpenScale = screenScale() * kOpenShare;
    addChild(DimmNode::create(Color4F{0, 0, 0, 0.5f}));
    mBubble = Sprite::create("bubble.png");
    mQuitButton = ButtonItem::create("rateme-button-no.png", nullptr);
    mStayButton = ButtonItem::create("lb-editname.png", nullptr);
    // Checked together before the bubble is measured or any button is set up, because the steps
    // below use all three without testing them.
    if (!mBubble || !mQuitButton || !mStayButton) {
        return false;
    }
    addChild(mBubble, 1);
    // The header and buttons are children of the bubble, so they are placed in its unscaled units
    // and grow with it as it pops.
    const Size bubble = mBubble->getContentSize();
    Label* header = Label::create(Localizer::instance()->get("LOC_QUIT_HEADER"), kSystemFont, 40);
    header->setScale(fitScale(header->getContentSize(), bubble, kHeaderFraction, kHeaderScale));
    header->setColor(palette::kBlue);
    header->setPosition(Vec2(bubble.width * 0.5f, bubble.height * 0.78f));
    mBubble->addChild(header);
    // Staying, the answer that loses nothing, is the green one.
    const float y = bubble.height * 0.5f;
    addButton(mStayButton, "LOC_QUIT_STAY", Vec2(bubble.width * 0.28f, y), callfunc_selector(QuitDialog::onStayPressed));
    addButton(mQuitButton, "LOC_QUIT_OK", Vec2(bubble.width * 0.72f, y), callfunc_selector(QuitDialog::onQuitPressed));
    mBubble->setScale(0);
    return true;
}

void QuitDialog::addButton(ButtonItem* button, const char* textKey, const Vec2& position, SEL_CallFunc callback)
{
    // Two buttons side by side, each within its share of the bubble with a gap between.
    const float room = mBubble->getContentSize().width * kButtonShare;
    // With a bubble 500 wide, each button has room for 200. The centres at 0.28 and 0.72 lie at
    // 140 and 360, so the buttons end at 240 and begin at 260, leaving a gap of 20.
    button->setOriginalScale(fitWidth(button->getContentSize().width, room, 1));
    button->setPosition(position);
    button->setCallback(this, callback);
    const Size size = button->getContentSize();
    Label* text = Label::create(Localizer::instance()->get(textKey), kSystemFont, 40);
    text->setColor(Color3B::white());
    // Fitted to the button's own unscaled size: the text is the button's child and shrinks along
    // with it.
    text->setScale(fitScale(text->getContentSize(), size, kButtonTextFraction, kButtonTextScale));
    text->setPosition(Vec2(size.width * 0.5f, size.height * 0.5f));
    button->addChild(text, 1);
    mBubble->addChild(button, 1);
}

void QuitDialog::setCallbacks(Ref* target, SEL_CallFunc quit, SEL_CallFunc stay)
{
    mQuit = {target, quit};
    mStay = {target, stay};
}

void QuitDialog::animateOpen()
{
    // Drops a pop still running, so that two scalings never work on the bubble at once and a
    // repeated call starts again from nothing.
    mBubble->stopAllActions();
    mBubble->setScale(0);
    mBubble->runAction(EaseBackOut::create(ScaleTo::create(kPopSeconds, mOpenScale)));
}

void QuitDialog::onQuitPressed()
{
    mQuit();
}

void QuitDialog::onStayPressed()
{
    mStay();
}
