#pragma once

#include "stage/core/AccelerometerDispatcher.h"
#include "stage/core/KeypadDispatcher.h"
#include "stage/core/TouchDispatcher.h"
#include "stage/scene/Node.h"

namespace stage {

/// How a layer takes touches: all touches together (standard) or one by one (targeted).
enum TouchMode {
    kTouchesAllAtOnce,
    kTouchesOneByOne,
};

/// A window-sized node that takes input: touches, the back and menu keys, the accelerometer.
/// It receives them only while it is running and the kind is enabled; registration follows
/// onEnter/onExit. It is placed by its bottom-left corner and scales and turns about its
/// centre. Subclasses override the handlers; the defaults do nothing.
class Layer : public Node, public TouchDelegate, public KeypadDelegate, public AccelerometerDelegate {
public:
    static Layer* create();
    bool init() override;

    void onEnter() override;
    void onExit() override;

    void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return mTouchEnabled; }
    void setTouchMode(TouchMode mode);
    TouchMode getTouchMode() const { return mTouchMode; }
    /// Lower priorities get touches first (menus use kMenuHandlerPriority).
    void setTouchPriority(int priority);
    int getTouchPriority() const { return mTouchPriority; }
    /// One by one only: a claimed touch is not offered to later receivers (on by default).
    void setSwallowsTouches(bool swallows);
    bool isSwallowsTouches() const { return mSwallowsTouches; }
    /// Registers the layer with the touch dispatcher by its mode, priority and swallowing.
    /// Subclasses that take touches differently override it.
    virtual void registerWithTouchDispatcher();
    /// Drops the registration (leaving the scene, touches switched off, re-registering). The
    /// touches it claimed end there without a call, so subclasses that follow a touch forget it.
    virtual void unregisterWithTouchDispatcher();

    void setKeypadEnabled(bool enabled);
    bool isKeypadEnabled() const { return mKeypadEnabled; }
    void setAccelerometerEnabled(bool enabled);
    bool isAccelerometerEnabled() const { return mAccelerometerEnabled; }

protected:
    Layer() = default;

private:
    void reregisterTouches();

    bool mTouchEnabled = false;
    TouchMode mTouchMode = kTouchesAllAtOnce;
    int mTouchPriority = 0;
    bool mSwallowsTouches = true;
    bool mKeypadEnabled = false;
    bool mAccelerometerEnabled = false;
};

/// A layer filled with one colour (its opacity is the colour's alpha), of the window's size
/// or a given size.
class LayerColor : public Layer {
public:
    static LayerColor* create();
    static LayerColor* create(const Color4B& color);
    static LayerColor* create(const Color4B& color, float width, float height);
    bool init() override;
    bool initWithColor(const Color4B& color, float width, float height);

    void changeWidth(float width) { setContentSize(Size(width, getContentSize().height)); }
    void changeHeight(float height) { setContentSize(Size(getContentSize().width, height)); }

    void draw(Renderer& renderer, const AffineTransform& transform, uint8_t displayedOpacity,
              const Color3B& displayedColor) override;

protected:
    LayerColor() = default;
};

} // namespace stage
