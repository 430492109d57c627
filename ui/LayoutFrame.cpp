/*
 * Measures the window against the design frame and turns sizes into scales for nodes and texts.
 * Sizes used as divisors are checked first, so empty content gets a fallback or stays as it is.
 */
#include "ui/LayoutFrame.h"

#include "stage/core/Director.h"
#include "stage/scene/Label.h"
#include "stage/scene/Node.h"

#include <algorithm>

using namespace stage;

Vec2 screenFactors()
{
    const Size window = Director::getInstance()->getWinSize();
    return Vec2(window.width / 720, window.height / 480);
}

float screenScale()
{
    const Vec2 factors = screenFactors();
    // A 1440 × 720 window gives factors 2 and 1.5; taking 1.5 keeps the whole frame visible.
    return std::min(factors.x, factors.y);
}

void centreOn(Node* owner, Node* picture, int zOrder)
{
    const Size size = picture->getContentSize();
    owner->setContentSize(size);
    owner->setAnchorPoint(Vec2(0.5f, 0.5f));
    picture->setPosition(Vec2(size.width * 0.5f, size.height * 0.5f));
    owner->addChild(picture, zOrder);
}

void scaleToHeight(Node* node, float height)
{
    const float own = node->getContentSize().height;
    if (own > 0) {
        node->setScale(height / own);
    }
}

float fitScale(const Size& text, const Size& box, float fraction, float cap)
{
    float fallback = cap > 0 ? cap : 1.0f;
    if (text.width <= 0 || text.height <= 0) {
        return fallback;
    }
    // A 200 × 40 text in a 100 × 50 box at fraction 0.8 gets min(0.4, 1.0) = 0.4.
    float scale = std::min(fraction * box.width / text.width, fraction * box.height / text.height);
    return cap > 0 ? std::min(cap, scale) : scale;
}

float fitWidth(float width, float room, float cap)
{
    return width > 0 && room > 0 ? std::min(cap, room / width) : cap;
}

float wordSpace(const stage::Label* label)
{
    // A space of the interface's typeface is about 0.28 of its size.
    return label ? label->getFontSize() * 0.28f * label->getScale() : 0;
}
