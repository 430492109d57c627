/*
 * Builds a button from a picture and lays a fitted label over its middle.
 */
#include "ui/TextButton.h"

#include "stage/scene/Label.h"
#include "ui/ButtonItem.h"
#include "ui/Fonts.h"
#include "ui/LayoutFrame.h"

using namespace stage;

ButtonItem* createTextButton(const char* picture, const std::string& text, float fraction, float cap)
{
    ButtonItem* button = ButtonItem::create(picture, nullptr);
    if (!button) {
        return nullptr;
    }
    const Size size = button->getContentSize();
    Label* label = Label::create(text, kSystemFont, 40);
    label->setScale(fitScale(label->getContentSize(), size, fraction, cap));
    // The label is the button's child, so its position counts from the button: a 200 × 80 picture
    // puts it at (100, 40).
    label->setPosition(Vec2(size.width * 0.5f, size.height * 0.5f));
    button->addChild(label, 1);
    return button;
}
