/*
 * Builds the scene wrapper, background, dimming overlay and back button that a menu screen adds to
 * itself. The three add functions create a picture, fit it to the window using the screen factors
 * and attach it to the given screen. On a missing picture they return false or null before
 * anything is attached.
 */
#include "menus/ScreenParts.h"

#include "stage/scene/Scene.h"
#include "stage/scene/Sprite.h"
#include "ui/ButtonItem.h"
#include "ui/WidgetNodes.h"

using namespace stage;

namespace {

constexpr uint8_t kOverlayOpacity = 128;
constexpr float kBackShare = 0.4f;
constexpr float kBackMargin = 5;

} // namespace

Scene* screenScene(Node* screen, int sceneId)
{
    if (!screen) {
        return nullptr;
    }
    Scene* scene = Scene::create();
    scene->setTag(sceneId);
    screen->setTag(sceneId);
    scene->addChild(screen);
    return scene;
}

bool addScreenBackground(Node* screen, int zOrder)
{
    Sprite* background = Sprite::create("111.png");
    if (!background) {
        return false;
    }
    const Vec2 factors = screenFactors();
    background->setAnchorPoint(Vec2(0, 0));
    background->setPosition(Vec2(0, 0));
    // Scaled by the factors alone, so the picture fills the window only when it is as big as the
    // design area; the overlay below divides by its own size instead.
    background->setScaleX(factors.x);
    background->setScaleY(factors.y);
    screen->addChild(background, zOrder);
    return true;
}

Sprite* addScreenOverlay(Node* screen, int zOrder)
{
    Sprite* overlay = Sprite::create("overlayBlack.png");
    if (!overlay) {
        return nullptr;
    }
    const Vec2 factors = screenFactors();
    const Size picture = overlay->getContentSize();
    overlay->setOpacity(kOverlayOpacity);
    overlay->setVisible(false);
    // Stretches a picture of whatever size to 720 x 480 design units: one 360 wide at a factor of
    // 2 gets 720 * 2 / 360 = 4.
    overlay->setScaleX(720 * factors.x / picture.width);
    overlay->setScaleY(480 * factors.y / picture.height);
    overlay->setPosition(Vec2(360 * factors.x, 240 * factors.y));
    screen->addChild(overlay, zOrder);
    return overlay;
}

ButtonItem* addBackButton(Node* screen, SEL_CallFunc callback, int zOrder)
{
    ButtonItem* back = ButtonItem::create("Buttons-back.png", nullptr);
    if (!back) {
        return nullptr;
    }
    const Vec2 factors = screenFactors();
    // The scale has to be set before the position, which reads it back to keep the margin. A
    // picture 100 wide at scale 0.4 and factor 1 is centred at 100 * 0.5 * 0.4 + 5 = 25.
    back->setOriginalScale(kBackShare * screenScale());
    const Size size = back->getContentSize();
    back->setPosition(Vec2(size.width * 0.5f * back->getScale() + kBackMargin * factors.x,
                           size.height * 0.5f * back->getScale() + kBackMargin * factors.y));
    back->setCallback(screen, callback);
    screen->addChild(back, zOrder);
    return back;
}
