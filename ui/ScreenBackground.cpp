/*
 * Scales the arena picture from its lower left corner by the screen factors alone; its own size is
 * not read, so a picture of another size would cover another area.
 */
#include "ui/ScreenBackground.h"

#include "stage/scene/Sprite.h"
#include "ui/LayoutFrame.h"

using namespace stage;

Sprite* addScreenBackground(Node* screen, int zOrder)
{
    Sprite* background = Sprite::create("111.png");
    if (!background) {
        return nullptr;
    }
    const Vec2 factors = screenFactors();
    background->setAnchorPoint(Vec2(0, 0));
    background->setPosition(Vec2(0, 0));
    background->setScale(factors.x, factors.y);
    screen->addChild(background, zOrder);
    return background;
}
