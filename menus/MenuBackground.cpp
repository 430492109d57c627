/*
 * Backs a menu with two stacked layers, a plain colour beneath the picture.
 */
#include "menus/MenuBackground.h"

#include "stage/scene/Layer.h"
#include "ui/ScreenBackground.h"

void addMenuBackground(stage::Node* layer)
{
    constexpr stage::Color4B kIce{214, 232, 244, 255};
    layer->addChild(stage::LayerColor::create(kIce), 0);
    addScreenBackground(layer, 1);
}
