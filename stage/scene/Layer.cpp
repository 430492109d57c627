/*
 * Connects a node to the touch, keypad and accelerometer dispatchers for the time it is running.
 * The setters store their value first and go to a dispatcher only when the layer runs, so settings
 * made earlier wait for onEnter to apply them. onExit takes the layer out of the three dispatchers
 * again. Touch registration goes through two virtual methods, which lets a subclass change or
 * extend it. LayerColor builds on this with a filled rectangle whose colour and alpha live in the
 * node's own colour and opacity.
 */
#include "stage/scene/Layer.h"

#include "stage/core/Director.h"
#include "stage/render/Renderer.h"

namespace stage {

Layer* Layer::create()
{
    auto* layer = new Layer();
    if (!layer->init()) {
        layer->release();
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool Layer::init()
{
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setContentSize(Director::getInstance()->getWinSize());
    return true;
}

// --- registration follows the life cycle -------------------------------------------------------

void Layer::onEnter()
{
    Director* director = Director::getInstance();
    // The flags may have been set long before the layer entered a scene; this is where they take
    // effect.
    if (mTouchEnabled) {
        registerWithTouchDispatcher();
    }
    if (mKeypadEnabled) {
        director->getKeypadDispatcher()->addDelegate(this, this);
    }
    if (mAccelerometerEnabled) {
        director->getAccelerometerDispatcher()->addDelegate(this, this);
    }
    Node::onEnter();
}

void Layer::onExit()
{
    Director* director = Director::getInstance();
    // Keep this layer alive until onExit returns: unregistering drops the dispatchers' references.
    RefPtr<Layer> self(this);
    // The three removals do not look at the enabled flags. This one is a virtual call, so a
    // subclass such as Menu gets to drop the touch it is following.
    unregisterWithTouchDispatcher();
    director->getKeypadDispatcher()->removeDelegate(this);
    director->getAccelerometerDispatcher()->removeDelegate(this);
    Node::onExit();
}

void Layer::registerWithTouchDispatcher()
{
    TouchDispatcher* dispatcher = Director::getInstance()->getTouchDispatcher();
    // The swallow flag is passed on in one-by-one mode only; with all touches at once it is stored
    // but has no effect on this registration.
    if (mTouchMode == kTouchesOneByOne) {
        dispatcher->addTargetedDelegate(this, this, mTouchPriority, mSwallowsTouches);
    } else {
        dispatcher->addStandardDelegate(this, this, mTouchPriority);
    }
}

void Layer::unregisterWithTouchDispatcher()
{
    Director::getInstance()->getTouchDispatcher()->removeDelegate(this);
}

void Layer::reregisterTouches()
{
    // Mode, priority and swallowing reach the dispatcher as arguments of the registration, so
    // changing one means removing the layer and adding it again. A layer that is not running needs
    // nothing here, as onEnter will read the new values.
    if (mTouchEnabled && isRunning()) {
        unregisterWithTouchDispatcher();
        registerWithTouchDispatcher();
    }
}

void Layer::setTouchEnabled(bool enabled)
{
    if (enabled == mTouchEnabled) {
        return;
    }
    // Stored before the running check, so a layer outside a scene remembers the choice until
    // onEnter.
    mTouchEnabled = enabled;
    if (!isRunning()) {
        return;
    }
    if (enabled) {
        registerWithTouchDispatcher();
    } else {
        unregisterWithTouchDispatcher();
    }
}

void Layer::setTouchMode(TouchMode mode)
{
    if (mode == mTouchMode) {
        return;
    }
    mTouchMode = mode;
    reregisterTouches();
}

void Layer::setTouchPriority(int priority)
{
    if (priority == mTouchPriority) {
        return;
    }
    mTouchPriority = priority;
    reregisterTouches();
}

void Layer::setSwallowsTouches(bool swallows)
{
    if (swallows == mSwallowsTouches) {
        return;
    }
    mSwallowsTouches = swallows;
    reregisterTouches();
}

void Layer::setKeypadEnabled(bool enabled)
{
    // Without this check, enabling twice on a running layer would add the delegate a second time.
    if (enabled == mKeypadEnabled) {
        return;
    }
    mKeypadEnabled = enabled;
    if (!isRunning()) {
        return;
    }
    KeypadDispatcher* dispatcher = Director::getInstance()->getKeypadDispatcher();
    if (enabled) {
        dispatcher->addDelegate(this, this);
    } else {
        dispatcher->removeDelegate(this);
    }
}

void Layer::setAccelerometerEnabled(bool enabled)
{
    if (enabled == mAccelerometerEnabled) {
        return;
    }
    // Follows the keypad pattern: the flag is kept in either case, and the dispatcher is told at
    // once only if onEnter has no chance to do it later.
    mAccelerometerEnabled = enabled;
    if (!isRunning()) {
        return;
    }
    AccelerometerDispatcher* dispatcher = Director::getInstance()->getAccelerometerDispatcher();
    if (enabled) {
        dispatcher->addDelegate(this, this);
    } else {
        dispatcher->removeDelegate(this);
    }
}

// --- a plain colour ----------------------------------------------------------------------------

LayerColor* LayerColor::create()
{
    Size size = Director::getInstance()->getWinSize();
    // Transparent black: draw skips the layer until its opacity is raised.
    return create(Color4B{0, 0, 0, 0}, size.width, size.height);
}

LayerColor* LayerColor::create(const Color4B& color)
{
    Size size = Director::getInstance()->getWinSize();
    return create(color, size.width, size.height);
}

LayerColor* LayerColor::create(const Color4B& color, float width, float height)
{
    auto* layer = new LayerColor();
    if (!layer->initWithColor(color, width, height)) {
        layer->release();
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

// Overrides the plain layer setup, so init() alone also yields a valid colour layer of the
// window's size.
bool LayerColor::init()
{
    Size size = Director::getInstance()->getWinSize();
    return initWithColor(Color4B{0, 0, 0, 0}, size.width, size.height);
}

bool LayerColor::initWithColor(const Color4B& color, float width, float height)
{
    // The class name is needed: an unqualified init() would be a virtual call back into
    // LayerColor::init, which calls this method again without end.
    if (!Layer::init()) {
        return false;
    }
    // The colour is split between two node properties. {255, 0, 0, 128} becomes colour (255, 0, 0)
    // and opacity 128, and draw joins the displayed values again.
    setColor({color.r, color.g, color.b});
    setOpacity(color.a);
    // Must come after Layer::init, which sets the window's size.
    setContentSize(Size(width, height));
    return true;
}

void LayerColor::draw(Renderer& renderer, const AffineTransform& transform, uint8_t displayedOpacity,
                      const Color3B& displayedColor)
{
    if (displayedOpacity == 0) {
        return;
    }
    // The size is read at each draw, so changeWidth and changeHeight need no further update.
    renderer.drawSolidRect(transform, Rect(Vec2(), getContentSize()),
                           {displayedColor.r, displayedColor.g, displayedColor.b, displayedOpacity});
}

} // namespace stage
