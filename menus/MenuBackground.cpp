/*
 * Adds a plain colour layer and, if it can be loaded, a picture above it.
 */
#include "menus/MenuBackground.h"

#include "stage/scene/Layer.h"
#include "stage/scene/Sprite.h"
#include "ui/WidgetNodes.h"

void addMenuBackground(stage::Node* layer)
{
    constexpr stage::Color4B kIce{214, 232, 244, 255};
    layer->addChild(stage::LayerColor::create(kIce), 0);
    if (stage::Sprite* background = stage::Sprite::create("111.png")) {
        const stage::Vec2 factors = screenFactors();
        // With the anchor in the lower left corner, the separate x and y scales stretch the
        // picture right and up from the window's origin.
        background->setAnchorPoint(stage::Vec2(0, 0));
        background->setPosition(stage::Vec2(0, 0));
        background->setScaleX(factors.x);
        background->setScaleY(factors.y);
        layer->addChild(background, 1);
    }
}
