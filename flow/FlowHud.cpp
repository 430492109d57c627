/*
 * Places the continue arrow and the indicator row against the window's edges, working from
 * unscaled content sizes and the screen's factors over a 720 by 480 layout.
 */
#include "flow/FlowHud.h"

#include "ui/ContinueButton.h"
#include "ui/Indicator.h"
#include "ui/LayoutFrame.h"

using namespace stage;

ContinueButton* addContinueButton(Node* parent, SEL_MenuHandler callback, int z, int tag)
{
    ContinueButton* button = ContinueButton::create(parent, callback);
    if (!button) {
        return nullptr;
    }
    const Vec2 f = screenFactors();
    const float s = screenScale();
    const Size size = button->getContentSize();
    button->setOriginalScale(s);
    // With f.x and s both 2, a button 100 wide is centred at 1440 - 100 = 1340, so its right edge
    // meets the window's.
    button->setPosition(Vec2(720 * f.x - size.width * 0.5f * s, size.height * 0.5f * s));
    button->setVisible(false);
    parent->addChild(button, z, tag);
    return button;
}

float addIndicatorRow(Node* parent, std::initializer_list<Indicator*> row, int z, int firstTag)
{
    const Vec2 f = screenFactors();
    const float s = screenScale();
    float right = 0;
    int tag = firstTag;
    for (Indicator* indicator : row) {
        if (!indicator) {
            // A null entry still uses up its tag: with a first tag of 10 and the second of three
            // missing, the others get 10 and 12.
            ++tag;
            continue;
        }
        const Size size = indicator->getContentSize();
        indicator->setOriginalScale(s);
        right += 2 * f.x;
        indicator->setPosition(Vec2(right + size.width * 0.5f * s, 480 * f.y - size.height * 0.5f * s));
        right += size.width * s;
        parent->addChild(indicator, z, tag++);
    }
    return right;
}
