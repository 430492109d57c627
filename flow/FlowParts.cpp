/*
 * Supplies the screens of a match's flow with ready-made parts, which are created, scaled to the
 * window and attached to the caller's node. Functions that make a part return null when it cannot
 * be made, and the spinner and shop functions accept such a null, so a screen can pass on what it
 * got without checking. No state is kept here: whether the shop is open is read from its scale,
 * and a pending callback lives in the action that will make it. The arrow has to be placed before
 * the spinner that borrows its position.
 */
#include "flow/FlowParts.h"

#include "core/GameEngine.h"
#include "core/Teams.h"
#include "core/text/Localizer.h"
#include "stage/action/Actions.h"
#include "stage/base/Log.h"
#include "stage/scene/Layer.h"
#include "stage/scene/Scene.h"
#include "stage/scene/Sprite.h"
#include "ui/ContinueButton.h"
#include "ui/HintBox.h"
#include "ui/Indicator.h"
#include "ui/Shop.h"
#include "ui/WidgetNodes.h"

using namespace stage;

namespace {

constexpr float kSpinSeconds = 1;
constexpr uint8_t kOverlayOpacity = 128;

} // namespace

Scene* sceneHolding(Layer* layer, int sceneId)
{
    if (!layer) {
        return nullptr;
    }
    Scene* scene = Scene::create();
    scene->setTag(sceneId);
    scene->addChild(layer, 0, kTagScreenLayer);
    return scene;
}

Scene* recordedScene(Layer* layer, int sceneId)
{
    Scene* scene = sceneHolding(layer, sceneId);
    // The id is recorded only once the scene exists, so a screen that could not be built leaves
    // the earlier record in place.
    if (scene) {
        GameEngine::getInstance()->updateChampSceneId(sceneId);
    }
    return scene;
}

const char* roundNameKey(int round)
{
    static const char* const kKeys[] = {"LOC_QUALIFICATION", "LOC_QUARTERFINAL", "LOC_SEMIFINAL", "LOC_FINAL",
                                        "LOC_BRONZE"};
    // Rounds count from 1 and the table from 0, so round 3 reads entry 2, the semifinal. The
    // bronze match is round 5, listed after the final.
    if (round < 1 || round > 5) {
        return nullptr;
    }
    return kKeys[round - 1];
}

std::string roundName(int round)
{
    const char* key = roundNameKey(round);
    // The null key is caught here because a std::string cannot be built from a null pointer.
    return key ? Localizer::instance()->get(key) : "";
}

Sprite* createTeamFlag(int team)
{
    const char* file = getTeamFlagBigFile(team);
    if (!file) {
        logInfo("FlowParts", "createTeamFlag: no flag for team %d", team);
        return nullptr;
    }
    return Sprite::create(file);
}

Sprite* addPicture(Node* parent, const char* file, int z)
{
    Sprite* picture = Sprite::create(file);
    if (picture) {
        parent->addChild(picture, z);
    }
    return picture;
}

Sprite* addSpinner(Node* parent, int z, const ContinueButton* arrow)
{
    Sprite* spinner = addPicture(parent, "downloading.png", z);
    if (spinner) {
        const Vec2 f = screenFactors();
        // The position is copied once, so the arrow must already be in its corner; moving it later
        // does not move the spinner.
        spinner->setPosition(arrow ? arrow->getPosition() : Vec2(640 * f.x, 80 * f.y));
        spinner->setScale(screenScale());
    }
    return spinner;
}

void spinOnce(Sprite* spinner, Node* target, SEL_CallFunc then)
{
    if (!spinner) {
        // Without its picture the screen still goes on after the spinner's second.
        if (then) {
            // The delay runs on the target, so stopSpinner cannot cancel this callback as it can
            // the one below.
            target->runAction(Sequence::create(DelayTime::create(kSpinSeconds), CallFunc::create(target, then), nullptr));
        }
        return;
    }
    // Drops a turn still running together with its pending callback, so a second call does not
    // lead to two. In the same way, stopSpinner or spinForever before the second is up means
    // `then` is not called.
    spinner->stopAllActions();
    spinner->setVisible(true);
    ActionInterval* turn = RotateBy::create(kSpinSeconds, 360);
    if (then) {
        // The callback follows the turn in one sequence on the spinner. The spinner stays visible
        // afterwards until stopSpinner hides it.
        spinner->runAction(Sequence::create(turn, CallFunc::create(target, then), nullptr));
    } else {
        spinner->runAction(turn);
    }
}

void spinForever(Sprite* spinner)
{
    if (!spinner) {
        return;
    }
    // Without this, repeated calls would add up their rotations and turn the picture faster than
    // once a second.
    spinner->stopAllActions();
    spinner->setVisible(true);
    spinner->runAction(RepeatForever::create(RotateBy::create(kSpinSeconds, 360)));
}

void stopSpinner(Sprite* spinner)
{
    if (spinner) {
        spinner->stopAllActions();
        spinner->setVisible(false);
    }
}

HintBox* addHintBox(Node* parent, float marginX, float marginY, int z, int tag)
{
    HintBox* hint = HintBox::create(marginX, marginY);
    if (hint) {
        parent->addChild(hint, z, tag);
    }
    return hint;
}

Shop* addShop(Node* parent, HintBox* hint, SEL_CallFunc onClose, int z, int tag)
{
    Shop* shop = Shop::create(hint);
    if (shop) {
        const Vec2 f = screenFactors();
        shop->setPosition(Vec2(360 * f.x, 200 * f.y));
        shop->setCloseCallback(parent, onClose);
        parent->addChild(shop, z, tag);
    }
    return shop;
}

Sprite* addShopOverlay(Node* parent, int z, int tag)
{
    Sprite* overlay = addPicture(parent, "overlayBlack.png", z);
    if (overlay) {
        overlay->setTag(tag);
        const Vec2 f = screenFactors();
        const Size size = overlay->getContentSize();
        overlay->setPosition(Vec2(360 * f.x, 240 * f.y));
        // Each axis is stretched on its own to cover the window whatever its shape: with f.x at 2,
        // a picture 72 wide gets a horizontal scale of 20.
        overlay->setScale(720 * f.x / size.width, 480 * f.y / size.height);
        overlay->setOpacity(kOverlayOpacity);
        overlay->setVisible(false);
    }
    return overlay;
}

bool isShopOpen(const Shop* shop)
{
    return shop && shop->getScale() > 0;
}

void openShopPage(Shop* shop, Sprite* overlay, int page)
{
    if (shop) {
        shop->animateOpen(page);
    }
    if (overlay) {
        overlay->setVisible(true);
    }
}

bool closeOpenShop(Shop* shop, Sprite* overlay)
{
    // Covers a null shop as well, which is why the shop is used below without a check.
    if (!isShopOpen(shop)) {
        return false;
    }
    shop->animateClose();
    if (overlay) {
        overlay->setVisible(false);
    }
    return true;
}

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
    // Half the scaled size is taken off the right edge and added to the bottom one, because the
    // position is that of the button's centre.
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
            // The tag is skipped along with the missing indicator, so each later one keeps the tag
            // of its place in the list. No room is left for it, though: the next one closes up.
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
