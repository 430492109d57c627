/*
 * Makes the back button the menus share and places it on the given screen.
 */
#include "menus/BackButton.h"

#include "stage/scene/Node.h"
#include "ui/ButtonItem.h"
#include "ui/LayoutFrame.h"

using namespace stage;

namespace {

constexpr float kBackShare = 0.4f;
constexpr float kBackMargin = 5;

} // namespace

ButtonItem* addBackButton(Node* screen, SEL_CallFunc callback, int zOrder)
{
    ButtonItem* back = ButtonItem::create("Buttons-back.png", nullptr);
    if (!back) {
        return nullptr;
    }
    const Vec2 factors = screenFactors();
    back->setOriginalScale(kBackShare * screenScale());
    back->setFocusRole(ButtonBase::FocusRole::kBack);
    const Size size = back->getContentSize();
    // Uses getScale, so the scale has to be set before. With factors and screen scale of 1, a
    // picture 100 wide is drawn 40 wide and centred at 20 + 5 = 25.
    back->setPosition(Vec2(size.width * 0.5f * back->getScale() + kBackMargin * factors.x,
                           size.height * 0.5f * back->getScale() + kBackMargin * factors.y));
    back->setCallback(screen, callback);
    screen->addChild(back, zOrder);
    return back;
}
