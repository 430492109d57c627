/*
 * Prepares a hidden dark sprite that the caller makes visible when something is to stand out in
 * front of the screen.
 */
#include "ui/ScreenOverlay.h"

#include "stage/scene/Sprite.h"
#include "ui/LayoutFrame.h"

using namespace stage;

namespace {

constexpr uint8_t kOverlayOpacity = 128;

} // namespace

Sprite* addScreenOverlay(Node* screen, int zOrder, int tag)
{
    Sprite* overlay = Sprite::create("overlayBlack.png");
    if (!overlay) {
        return nullptr;
    }
    const Vec2 factors = screenFactors();
    const Size picture = overlay->getContentSize();
    overlay->setOpacity(kOverlayOpacity);
    overlay->setVisible(false);
    // Dividing by the picture's size makes that size irrelevant: at factors of 2, a 36 by 48
    // picture gets scales of 40 and 20.
    overlay->setScale(720 * factors.x / picture.width, 480 * factors.y / picture.height);
    overlay->setPosition(Vec2(360 * factors.x, 240 * factors.y));
    screen->addChild(overlay, zOrder, tag);
    return overlay;
}
