#include "stage/scene/ScrollView.h"

#include "stage/core/Touch.h"
#include "stage/render/Renderer.h"
#include "stage/scene/Menu.h"

#include <algorithm>
#include <cmath>

namespace stage {

namespace {

// Inertia after release: the last move of the finger, per frame of 1/60 s, shrinking 5 % a frame.
constexpr float kFrame = 1.0f / 60.0f;
constexpr float kDecay = 0.95f;
constexpr float kStopSpeed = 0.5f; // points per frame

// Beyond an end the container follows the finger at half speed, like a rubber band.
float rubberBand(float offset, float delta, float low, float high)
{
    if (offset < low || offset > high) {
        return offset + delta * 0.5f;
    }
    float target = offset + delta;
    float limited = std::clamp(target, low, high);
    return limited + (target - limited) * 0.5f;
}

float easeOut(float t)
{
    return 1 - (1 - t) * (1 - t);
}

} // namespace

ScrollView* ScrollView::create(const Size& viewSize, Node* container)
{
    auto* view = new ScrollView();
    if (!view->initWithViewSize(viewSize, container)) {
        view->release();
        return nullptr;
    }
    view->autorelease();
    return view;
}

bool ScrollView::initWithViewSize(const Size& viewSize, Node* container)
{
    if (!Layer::init()) {
        return false;
    }
    setAnchorPoint(Vec2());
    setViewSize(viewSize);
    setContainer(container ? container : Node::create());
    // Before the menus and without swallowing: a drag over a row of buttons must scroll, a tap
    // must still press the button.
    setTouchMode(kTouchesOneByOne);
    setTouchPriority(kMenuHandlerPriority - 1);
    setSwallowsTouches(false);
    setTouchEnabled(true);
    return true;
}

void ScrollView::setContainer(Node* container)
{
    if (!container || container == mContainer.get()) {
        return;
    }
    if (mContainer) {
        removeChild(mContainer.get(), true);
    }
    mContainer = container;
    mContainer->setAnchorPoint(Vec2());
    mContainer->setPosition(Vec2());
    addChild(container);
    mGliding = false;
    mDecelerating = false;
}

void ScrollView::setViewSize(const Size& size)
{
    if (size == mViewSize) {
        return;
    }
    mViewSize = size;
    setContentSize(size);
}

void ScrollView::setContentOffset(Vec2 offset, bool animated)
{
    mDecelerating = false;
    if (animated) {
        startGlide(offset, kAnimationDuration);
        return;
    }
    mGliding = false;
    mContainer->setPosition(offset);
}

Vec2 ScrollView::getContentOffset() const
{
    return mContainer->getPosition();
}

Vec2 ScrollView::minContainerOffset() const
{
    const Size& content = mContainer->getContentSize();
    return Vec2(std::min(0.0f, mViewSize.width - content.width * mContainer->getScaleX()),
                mViewSize.height - content.height * mContainer->getScaleY());
}

Vec2 ScrollView::maxContainerOffset() const
{
    return Vec2(0, std::max(0.0f, minContainerOffset().y));
}

bool ScrollView::isScrolling() const
{
    return mGliding || mDecelerating;
}

Vec2 ScrollView::clamped(Vec2 offset) const
{
    Vec2 low = minContainerOffset();
    Vec2 high = maxContainerOffset();
    return Vec2(std::clamp(offset.x, low.x, high.x), std::clamp(offset.y, low.y, high.y));
}

bool ScrollView::isPointInside(const Vec2& worldPoint) const
{
    std::optional<Vec2> local = worldToNodeSpace(worldPoint);
    return local && Rect(Vec2(), mViewSize).containsPoint(*local);
}

Vec2 ScrollView::fingerMove(const Vec2& fromWorld, const Vec2& toWorld) const
{
    std::optional<Vec2> from = worldToNodeSpace(fromWorld);
    std::optional<Vec2> to = worldToNodeSpace(toWorld);
    // A view flattened under the finger (scaled to 0) is not dragged.
    return from && to ? *to - *from : Vec2();
}

void ScrollView::startGlide(Vec2 target, float duration)
{
    mGlideFrom = getContentOffset();
    mGlideTo = target;
    mGlideTime = 0;
    mGlideDuration = duration;
    mGliding = true;
}

void ScrollView::dragBy(Vec2 delta)
{
    if (mDirection == ScrollViewDirection::kVertical) {
        delta.x = 0;
    } else if (mDirection == ScrollViewDirection::kHorizontal) {
        delta.y = 0;
    }
    Vec2 offset = getContentOffset();
    if (!mBounceable) {
        mContainer->setPosition(clamped(offset + delta));
        return;
    }
    Vec2 low = minContainerOffset();
    Vec2 high = maxContainerOffset();
    mContainer->setPosition(Vec2(rubberBand(offset.x, delta.x, low.x, high.x),
                                 rubberBand(offset.y, delta.y, low.y, high.y)));
}

bool ScrollView::ccTouchBegan(Touch* touch, Event* event)
{
    if (mTouch || !isVisible() || !isRunning()) {
        return false;
    }
    for (Node* node = getParent(); node; node = node->getParent()) {
        if (!node->isVisible()) {
            return false;
        }
    }
    if (!isPointInside(touch->getLocation())) {
        return false;
    }
    mTouch = touch;
    mDragging = false;
    mVelocity = Vec2();
    mFrameMove = Vec2();
    // A finger on a moving list stops it where it is.
    mGliding = false;
    mDecelerating = false;
    return true;
}

void ScrollView::ccTouchMoved(Touch* touch, Event* event)
{
    if (touch != mTouch) {
        return;
    }
    if (!mDragging) {
        if (fingerMove(touch->getStartLocation(), touch->getLocation()).length() <= kDragThreshold) {
            return;
        }
        mDragging = true;
        cancelMenusIn(mContainer.get(), touch, event);
    }
    Vec2 delta = fingerMove(touch->getPreviousLocation(), touch->getLocation());
    dragBy(delta);
    mFrameMove += delta;
}

void ScrollView::ccTouchEnded(Touch* touch, Event* event)
{
    if (touch != mTouch) {
        return;
    }
    mTouch = nullptr;
    if (!mDragging) {
        // The touch stopped a bounce: without a fling the list must still spring back.
        if (clamped(getContentOffset()) != getContentOffset()) {
            startGlide(clamped(getContentOffset()), kAnimationDuration);
        }
        return;
    }
    mDragging = false;
    // A release in the middle of a frame flings with the moves since the last frame.
    if (mFrameMove != Vec2()) {
        mVelocity = mFrameMove;
    }
    if (mDirection == ScrollViewDirection::kVertical) {
        mVelocity.x = 0;
    } else if (mDirection == ScrollViewDirection::kHorizontal) {
        mVelocity.y = 0;
    }
    if (mVelocity.length() >= kStopSpeed && clamped(getContentOffset()) == getContentOffset()) {
        mDecelerating = true;
    } else if (clamped(getContentOffset()) != getContentOffset()) {
        startGlide(clamped(getContentOffset()), kAnimationDuration);
    }
}

void ScrollView::ccTouchCancelled(Touch* touch, Event* event)
{
    ccTouchEnded(touch, event);
}

// The scheduler holds what it updates: scheduling only while on screen lets a view that was
// taken off go away.
void ScrollView::onEnter()
{
    Layer::onEnter();
    scheduleUpdate();
}

void ScrollView::onExit()
{
    unscheduleUpdate();
    Layer::onExit();
}

void ScrollView::unregisterWithTouchDispatcher()
{
    // The end of the touch we follow will not come here any more.
    mTouch = nullptr;
    mDragging = false;
    Layer::unregisterWithTouchDispatcher();
}

void ScrollView::cancelMenusIn(Node* node, Touch* touch, Event* event)
{
    for (Node* child : node->getChildren()) {
        if (auto* menu = dynamic_cast<Menu*>(child)) {
            menu->ccTouchCancelled(touch, event);
        }
        cancelMenusIn(child, touch, event);
    }
}

void ScrollView::update(float dt)
{
    if (mDragging) {
        // The fling speed is the finger's last frame of movement: a finger that rested lets go still.
        mVelocity = mFrameMove;
        mFrameMove = Vec2();
        return;
    }
    if (mGliding) {
        mGlideTime += dt;
        float t = mGlideDuration > 0 ? std::min(1.0f, mGlideTime / mGlideDuration) : 1.0f;
        mContainer->setPosition(mGlideFrom + (mGlideTo - mGlideFrom) * easeOut(t));
        if (t >= 1) {
            mGliding = false;
        }
        return;
    }
    if (!mDecelerating) {
        return;
    }
    float frames = dt / kFrame;
    Vec2 offset = getContentOffset() + mVelocity * frames;
    mVelocity = mVelocity * std::pow(kDecay, frames);
    Vec2 limited = clamped(offset);
    if (limited != offset) {
        // Past an end: a bounceable list springs back from there, another stops at the end.
        mDecelerating = false;
        if (mBounceable) {
            mContainer->setPosition(offset);
            startGlide(limited, kAnimationDuration);
        } else {
            mContainer->setPosition(limited);
        }
        return;
    }
    mContainer->setPosition(offset);
    if (mVelocity.length() < kStopSpeed) {
        mDecelerating = false;
    }
}

void ScrollView::visit(Renderer& renderer, const AffineTransform& parentTransform, uint8_t parentOpacity,
                       const Color3B& parentColor)
{
    if (!isVisible()) {
        return;
    }
    if (!mClipping) {
        Layer::visit(renderer, parentTransform, parentOpacity, parentColor);
        return;
    }
    AffineTransform toWindow = parentTransform * getNodeToParentTransform();
    renderer.pushClipRect(toWindow.apply(Rect(Vec2(), mViewSize)));
    Layer::visit(renderer, parentTransform, parentOpacity, parentColor);
    renderer.popClipRect();
}

} // namespace stage
