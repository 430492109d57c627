/*
 * Turns raw touch ids and positions into Touch objects and hands them to registered receivers.
 * Each touches function first updates mTouches, which owns a touch from its start to its end, and
 * then calls dispatch. There targeted receivers are offered touches one by one and may claim them,
 * and standard receivers then get the rest as one list. Handlers are shared pointers with a
 * `removed` flag, so receivers can come and go while a dispatch walks its own copy of the list.
 */
#include "stage/core/TouchDispatcher.h"

#include "stage/base/Log.h"
#include "stage/base/Ref.h"
#include "stage/core/Director.h"
#include "stage/scene/DrawingOrder.h"
#include "stage/scene/Node.h"
#include "stage/scene/Scene.h"

#include <algorithm>
#include <set>
#include <unordered_map>

namespace stage {

namespace {

constexpr const char* kTag = "TouchDispatcher";

} // namespace

// One registration. A dispatch may still hold it after it has left mHandlers, so `removed` is what
// stops further calls to its delegate.
struct TouchDispatcher::Handler {
    TouchDelegate* delegate = nullptr;
    RefPtr<Node> node;
    int priority = 0;
    bool targeted = false;
    bool swallows = false;
    unsigned registration = 0;
    bool removed = false;
    /// Ids of the touches this targeted receiver claimed and that have not ended.
    std::set<int> claimed;
};

TouchDispatcher::TouchDispatcher() = default;

TouchDispatcher::~TouchDispatcher()
{
    removeAllDelegates();
}

void TouchDispatcher::addHandler(std::shared_ptr<Handler> handler)
{
    // A delegate has at most one handler, so registering again replaces the old one, targeted or
    // standard. The new handler starts with no claims: a touch the old one had claimed is not
    // passed on to it.
    removeDelegate(handler->delegate);
    handler->registration = mNextRegistration++;
    mHandlers.push_back(std::move(handler));
}

void TouchDispatcher::addTargetedDelegate(TouchDelegate* delegate, Node* node, int priority, bool swallowsTouches)
{
    if (!delegate) {
        logInfo(kTag, "addTargetedDelegate: the delegate is null");
        return;
    }
    auto handler = std::make_shared<Handler>();
    handler->delegate = delegate;
    handler->node = node;
    handler->priority = priority;
    handler->targeted = true;
    handler->swallows = swallowsTouches;
    addHandler(std::move(handler));
}

void TouchDispatcher::addStandardDelegate(TouchDelegate* delegate, Node* node, int priority)
{
    if (!delegate) {
        logInfo(kTag, "addStandardDelegate: the delegate is null");
        return;
    }
    auto handler = std::make_shared<Handler>();
    handler->delegate = delegate;
    handler->node = node;
    handler->priority = priority;
    addHandler(std::move(handler));
}

void TouchDispatcher::removeDelegate(TouchDelegate* delegate)
{
    // Moved out first: dropping the node's reference may destroy it, and it may call back here.
    std::vector<std::shared_ptr<Handler>> removed;
    for (auto it = mHandlers.begin(); it != mHandlers.end();) {
        if ((*it)->delegate == delegate) {
            (*it)->removed = true;
            removed.push_back(std::move(*it));
            it = mHandlers.erase(it);
        } else {
            ++it;
        }
    }
}

void TouchDispatcher::removeAllDelegates()
{
    std::vector<std::shared_ptr<Handler>> removed;
    // The list is emptied and the handlers are flagged before any node reference is dropped, so a
    // node destroyed as a result finds no receivers left if it calls back here.
    removed.swap(mHandlers);
    for (auto& handler : removed) {
        handler->removed = true;
    }
}

bool TouchDispatcher::isRegistered(const TouchDelegate* delegate) const
{
    return std::any_of(mHandlers.begin(), mHandlers.end(),
                       [delegate](const auto& handler) { return handler->delegate == delegate; });
}

// Returns a sorted copy: lower priority first, then the higher drawing number, then the earlier
// registration. At equal priority, nodes numbered 9 and 4 come in that order, and a node outside
// the running scene counts as -1 and comes after both. With a null `touch`, each receiver is
// placed by its registered node.
std::vector<std::shared_ptr<TouchDispatcher::Handler>> TouchDispatcher::orderedHandlers(const Touch* touch) const
{
    const std::unordered_map<const Node*, int> order =
        numberInDrawingOrder(Director::getInstance()->getRunningScene());
    auto drawIndex = [&order, touch](const Handler& handler) {
        // Asked again on each comparison between equal priorities, so nodeTakingTouch must give
        // the same answer throughout one sort, or the order is not well defined. A null answer
        // falls back to the registered node.
        const Node* node = touch && handler.targeted ? handler.delegate->nodeTakingTouch(touch) : nullptr;
        auto it = order.find(node ? node : handler.node.get());
        return it == order.end() ? -1 : it->second;
    };
    std::vector<std::shared_ptr<Handler>> handlers = mHandlers;
    std::stable_sort(handlers.begin(), handlers.end(), [&](const auto& a, const auto& b) {
        if (a->priority != b->priority) {
            return a->priority < b->priority;
        }
        int drawA = drawIndex(*a);
        int drawB = drawIndex(*b);
        if (drawA != drawB) {
            return drawA > drawB;
        }
        return a->registration < b->registration;
    });
    return handlers;
}

// Returns the touches accepted for this phase; ids that do not fit it are logged and left out. The
// pointers refer to objects owned by mTouches and are valid until their entry is erased.
std::vector<Touch*> TouchDispatcher::updateTouches(Phase phase, const std::vector<std::pair<int, Vec2>>& touches)
{
    std::vector<Touch*> result;
    for (const auto& [id, position] : touches) {
        auto it = mTouches.find(id);
        if (phase == Phase::kBegan) {
            if (it != mTouches.end()) {
                logInfo(kTag, "touch %d began twice, the second start is ignored", id);
                continue;
            }
            auto touch = std::make_unique<Touch>();
            touch->id = id;
            touch->location = touch->previousLocation = touch->startLocation = position;
            result.push_back(touch.get());
            // Only ownership moves; the Touch stays at the same address, so the pointer already in
            // `result` remains good.
            mTouches.emplace(id, std::move(touch));
            continue;
        }
        if (it == mTouches.end()) {
            logInfo(kTag, "touch %d was never started, ignored", id);
            continue;
        }
        Touch& touch = *it->second;
        // The old position must be saved before it is overwritten, since getDelta subtracts the
        // two: a move from (10, 10) to (14, 10) gives (4, 0). An ending or cancelled touch is
        // updated the same way.
        touch.previousLocation = touch.location;
        touch.location = position;
        result.push_back(&touch);
    }
    return result;
}

const TouchDelegate* TouchDispatcher::firstTargetedAt(const Vec2& location) const
{
    // The probe is never put in mTouches and no touch call-back runs, so asking starts and claims
    // nothing.
    Touch probe;
    probe.location = probe.previousLocation = probe.startLocation = location;
    // One that does not swallow passes every touch on to those after it (a scroll view under
    // its rows' buttons): it lies on top of nothing.
    for (const auto& handler : orderedHandlers(&probe)) {
        if (handler->targeted && handler->swallows) {
            return handler->delegate;
        }
    }
    return nullptr;
}

void TouchDispatcher::dispatch(Phase phase, const std::vector<Touch*>& touches)
{
    if (touches.empty()) {
        return;
    }
    if (phase == Phase::kBegan && mTouchBeganListener) {
        // Called once per batch of new touches and before the handlers are copied, so receivers it
        // adds or removes are already accounted for below.
        mTouchBeganListener();
    }
    Event event;
    // The standard receivers and all later phases use this copy, so a receiver added during the
    // dispatch waits for the next one. New touches are the exception: their order is built per
    // touch, so a receiver added during the first touch can be offered the second.
    const std::vector<std::shared_ptr<Handler>> handlers = orderedHandlers(nullptr);
    std::vector<Touch*> unswallowed = touches;

    for (Touch* touch : touches) {
        // A new touch goes to what is drawn on top of it: receivers standing for several nodes
        // take their place by the node under this touch.
        const std::vector<std::shared_ptr<Handler>> offered =
            phase == Phase::kBegan ? orderedHandlers(touch) : handlers;
        for (const auto& handler : offered) {
            if (handler->removed || !handler->targeted) {
                continue;
            }
            // The receiver may remove its own node (and so the last reference to it).
            RefPtr<Node> keepAlive = handler->node;
            bool claimed = false;
            switch (phase) {
            case Phase::kBegan:
                claimed = handler->delegate->ccTouchBegan(touch, &event);
                if (claimed) {
                    handler->claimed.insert(touch->id);
                }
                break;
            case Phase::kMoved:
                // Moves go only to receivers that claimed the touch at its start; the others are
                // not asked again.
                claimed = handler->claimed.count(touch->id) > 0;
                if (claimed) {
                    handler->delegate->ccTouchMoved(touch, &event);
                }
                break;
            case Phase::kEnded:
            case Phase::kCancelled:
                // Erasing tests the claim and ends it in one step. A claim left behind would make
                // a later touch with the same id look claimed.
                claimed = handler->claimed.erase(touch->id) > 0;
                if (claimed && phase == Phase::kEnded) {
                    handler->delegate->ccTouchEnded(touch, &event);
                } else if (claimed) {
                    handler->delegate->ccTouchCancelled(touch, &event);
                }
                break;
            }
            // A claim without swallowing lets later receivers have the touch too. A swallowed one
            // stops here and is kept from the standard receivers: with touches 1 and 2 down and 1
            // swallowed, they get only 2. As the claim lasts, this holds for its moves and end as
            // well.
            if (claimed && handler->swallows) {
                std::erase(unswallowed, touch);
                break;
            }
        }
    }

    if (unswallowed.empty()) {
        return;
    }
    for (const auto& handler : handlers) {
        // Checked again because a targeted receiver may have removed this one in the loop above.
        if (handler->removed || handler->targeted) {
            continue;
        }
        RefPtr<Node> keepAlive = handler->node;
        switch (phase) {
        case Phase::kBegan:
            handler->delegate->ccTouchesBegan(unswallowed, &event);
            break;
        case Phase::kMoved:
            handler->delegate->ccTouchesMoved(unswallowed, &event);
            break;
        case Phase::kEnded:
            handler->delegate->ccTouchesEnded(unswallowed, &event);
            break;
        case Phase::kCancelled:
            handler->delegate->ccTouchesCancelled(unswallowed, &event);
            break;
        }
    }
}

void TouchDispatcher::touchesBegan(const std::vector<std::pair<int, Vec2>>& touches)
{
    dispatch(Phase::kBegan, updateTouches(Phase::kBegan, touches));
}

void TouchDispatcher::touchesMoved(const std::vector<std::pair<int, Vec2>>& touches)
{
    dispatch(Phase::kMoved, updateTouches(Phase::kMoved, touches));
}

void TouchDispatcher::touchesEnded(const std::vector<std::pair<int, Vec2>>& touches)
{
    std::vector<Touch*> ended = updateTouches(Phase::kEnded, touches);
    // The touches stay in mTouches during the dispatch because receivers are handed pointers to
    // them; they are erased only afterwards.
    dispatch(Phase::kEnded, ended);
    for (Touch* touch : ended) {
        // Copied because erasing destroys the touch that holds the id.
        int id = touch->id;
        mTouches.erase(id);
    }
}

void TouchDispatcher::touchesCancelled(const std::vector<std::pair<int, Vec2>>& touches)
{
    std::vector<Touch*> cancelled = updateTouches(Phase::kCancelled, touches);
    dispatch(Phase::kCancelled, cancelled);
    for (Touch* touch : cancelled) {
        int id = touch->id;
        mTouches.erase(id);
    }
}

void TouchDispatcher::cancelAllTouches()
{
    // Collected first, since touchesCancelled erases from mTouches and would break a loop over it.
    // Each touch is cancelled at its last position, so its delta is zero.
    std::vector<std::pair<int, Vec2>> down;
    for (const auto& [id, touch] : mTouches) {
        down.emplace_back(id, touch->location);
    }
    touchesCancelled(down);
}

} // namespace stage
