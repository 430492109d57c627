#pragma once

#include "stage/base/Geometry.h"
#include "stage/core/Touch.h"

#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace stage {

class Node;

/// Menus take touches before anything else of the same screen, and keep the ones they claim.
constexpr int kMenuHandlerPriority = -128;

/// What receives touches. A targeted receiver is offered each touch alone and claims it by
/// returning true from ccTouchBegan; it then gets that touch's moves and its end. A standard
/// receiver gets all the touches that no targeted receiver swallowed, together. The defaults do
/// nothing (and claim nothing).
class TouchDelegate {
public:
    virtual ~TouchDelegate() = default;

    virtual bool ccTouchBegan(Touch* touch, Event* event) { return false; }
    virtual void ccTouchMoved(Touch* touch, Event* event) {}
    virtual void ccTouchEnded(Touch* touch, Event* event) {}
    virtual void ccTouchCancelled(Touch* touch, Event* event) {}

    virtual void ccTouchesBegan(const std::vector<Touch*>& touches, Event* event) {}
    virtual void ccTouchesMoved(const std::vector<Touch*>& touches, Event* event) {}
    virtual void ccTouchesEnded(const std::vector<Touch*>& touches, Event* event) {}
    virtual void ccTouchesCancelled(const std::vector<Touch*>& touches, Event* event) {}

    /// A targeted receiver that stands for several nodes (one receiver for all the buttons on
    /// screen) names the node it would take this new touch with, so that it is offered the touch
    /// in that node's place in the drawing order. Null keeps its registered place.
    virtual const Node* nodeTakingTouch(const Touch* touch) const { return nullptr; }
};

/// Hands the runner's touches to the receivers. Receivers are offered touches by priority
/// (lower first); among equal priorities the one drawn on top (later in the running scene's
/// drawing order) comes first. Targeted receivers are served before standard ones. A receiver
/// may register or unregister (itself or others) from inside a call-back: the change applies
/// to the next touch event, and a receiver removed mid-event is not called again.
class TouchDispatcher {
public:
    TouchDispatcher();
    ~TouchDispatcher();
    TouchDispatcher(const TouchDispatcher&) = delete;
    TouchDispatcher& operator=(const TouchDispatcher&) = delete;

    /// `node` places the receiver in the drawing order and is retained while registered (it
    /// may be null for a receiver that is not a node: it comes after nodes of its priority).
    /// Registering a delegate again replaces its earlier registration.
    void addTargetedDelegate(TouchDelegate* delegate, Node* node, int priority, bool swallowsTouches);
    void addStandardDelegate(TouchDelegate* delegate, Node* node, int priority);
    void removeDelegate(TouchDelegate* delegate);
    void removeAllDelegates();
    bool isRegistered(const TouchDelegate* delegate) const;

    /// Touch ids and window positions in points, origin bottom left.
    void touchesBegan(const std::vector<std::pair<int, Vec2>>& touches);
    void touchesMoved(const std::vector<std::pair<int, Vec2>>& touches);
    void touchesEnded(const std::vector<std::pair<int, Vec2>>& touches);
    void touchesCancelled(const std::vector<std::pair<int, Vec2>>& touches);
    /// Ends every touch still down with a cancel (the director's reset, losing the window).
    void cancelAllTouches();

    /// The first swallowing targeted receiver a new touch at `location` would be offered, or
    /// null. No receiver is asked whether it would take it: this tells what lies on top there
    /// (receivers that pass touches on are looked through).
    const TouchDelegate* firstTargetedAt(const Vec2& location) const;
    /// Told of every touch that begins, before the receivers (null: nobody). It is not a
    /// receiver: removing them all keeps it.
    void setTouchBeganListener(std::function<void()> listener) { mTouchBeganListener = std::move(listener); }

private:
    enum class Phase { kBegan, kMoved, kEnded, kCancelled };
    struct Handler;

    void dispatch(Phase phase, const std::vector<Touch*>& touches);
    /// The receivers in the order they are offered `touch` (null: in their registered places).
    std::vector<std::shared_ptr<Handler>> orderedHandlers(const Touch* touch) const;
    std::vector<Touch*> updateTouches(Phase phase, const std::vector<std::pair<int, Vec2>>& touches);
    void addHandler(std::shared_ptr<Handler> handler);

    std::vector<std::shared_ptr<Handler>> mHandlers;
    std::map<int, std::unique_ptr<Touch>> mTouches;
    unsigned mNextRegistration = 0;
    std::function<void()> mTouchBeganListener;
};

} // namespace stage
