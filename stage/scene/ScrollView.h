#pragma once

#include "stage/scene/Layer.h"

namespace stage {

enum class ScrollViewDirection { kHorizontal, kVertical, kBoth };

/// A window onto a larger container node: the container is a child placed at the content
/// offset, drawing is clipped to the view's rectangle, and a finger drags the container (with
/// inertia after release and a bounce back from beyond the ends).
///
/// Touches: a touch that begins inside the view is claimed but not swallowed, so buttons in the
/// rows see it too. While it moves less than kDragThreshold points nothing scrolls and a tap on
/// a button works as anywhere else; once it moves further the view starts dragging and takes the
/// touch from the menus inside its container (their item unselects and does not activate).
/// Menus also ignore touches on the parts of the container scrolled out of the view.
///
/// The view's origin is its bottom-left corner; its content size is the view size.
class ScrollView : public Layer {
public:
    /// How far (points) a touch moves before it scrolls instead of tapping.
    static constexpr float kDragThreshold = 8;
    /// The length of the animated move of setContentOffset(offset, true).
    static constexpr float kAnimationDuration = 0.15f;

    /// `container` may be null (an empty node is made).
    static ScrollView* create(const Size& viewSize, Node* container = nullptr);
    bool initWithViewSize(const Size& viewSize, Node* container);

    /// Replaces the container (the old one is removed); its anchor becomes its corner and it is
    /// placed at offset 0.
    void setContainer(Node* container);
    Node* getContainer() const { return mContainer.get(); }
    void setViewSize(const Size& size);
    const Size& getViewSize() const { return mViewSize; }
    void setDirection(ScrollViewDirection direction) { mDirection = direction; }
    ScrollViewDirection getDirection() const { return mDirection; }
    /// Beyond the ends a drag follows at half speed and the container springs back (on by
    /// default); off, the container stops at the ends.
    void setBounceable(bool bounceable) { mBounceable = bounceable; }
    bool isBounceable() const { return mBounceable; }
    /// Drawing outside the view is cut (on by default).
    void setClippingToBounds(bool clipping) { mClipping = clipping; }
    bool isClippingToBounds() const { return mClipping; }

    /// The container's position. Animated: it glides there in kAnimationDuration with an ease.
    /// Either way it is not limited: a screen may place the content where it likes.
    void setContentOffset(Vec2 offset, bool animated = false);
    Vec2 getContentOffset() const;
    /// The lowest offset: the container's far end at the view's far end (view − content size).
    Vec2 minContainerOffset() const;
    /// The highest offset: 0, or for a content shorter than the view the lowest one, so a short
    /// list stays at the top.
    Vec2 maxContainerOffset() const;
    bool isDragging() const { return mDragging; }
    /// True while a glide, inertia or bounce is moving the container.
    bool isScrolling() const;
    /// True when `worldPoint` lies in the view's rectangle as drawn (never while it is scaled to 0).
    bool isPointInside(const Vec2& worldPoint) const;

    bool ccTouchBegan(Touch* touch, Event* event) override;
    void ccTouchMoved(Touch* touch, Event* event) override;
    void ccTouchEnded(Touch* touch, Event* event) override;
    void ccTouchCancelled(Touch* touch, Event* event) override;
    void unregisterWithTouchDispatcher() override;

    /// Glides and inertia run only while the view is in the running scene.
    void onEnter() override;
    void onExit() override;
    void update(float dt) override;
    void visit(Renderer& renderer, const AffineTransform& parentTransform, uint8_t parentOpacity,
               const Color3B& parentColor) override;

protected:
    ScrollView() = default;

private:
    Vec2 clamped(Vec2 offset) const;
    /// How far the finger went between two window points, in the view's space.
    Vec2 fingerMove(const Vec2& fromWorld, const Vec2& toWorld) const;
    /// Moves the container by `delta` as a drag does: along the allowed axes, at half speed beyond the ends.
    void dragBy(Vec2 delta);
    void startGlide(Vec2 target, float duration);
    void cancelMenusIn(Node* node, Touch* touch, Event* event);

    /// Held, so that a container someone else takes off the view does not leave it dangling.
    RefPtr<Node> mContainer;
    Size mViewSize;
    ScrollViewDirection mDirection = ScrollViewDirection::kVertical;
    bool mBounceable = true;
    bool mClipping = true;

    Touch* mTouch = nullptr;
    bool mDragging = false;
    Vec2 mVelocity;         // points per frame of 1/60 s
    Vec2 mFrameMove;        // how far the finger dragged since the last update
    bool mDecelerating = false;

    bool mGliding = false;
    Vec2 mGlideFrom;
    Vec2 mGlideTo;
    float mGlideTime = 0;
    float mGlideDuration = 0;
};

} // namespace stage
