/*
 * Keeps the scene tree and carries everything that flows through it: enter and exit, drawing,
 * transforms, actions and schedules. Children are retained by their parent, while the pointer back
 * up is raw. The child list is sorted and the local matrix rebuilt only when next needed;
 * mChildrenSorted and mTransformDirty record that they are stale. mRunning and mPaused together
 * decide whether new actions and schedules start at once or wait. Enter, exit and cleanup may run
 * code that changes the tree, so they walk a retained copy of the list. Actions and schedules
 * themselves live in the managers reached through Director.
 */
#include "stage/scene/Node.h"

#include "stage/action/Action.h"
#include "stage/action/ActionManager.h"
#include "stage/base/Log.h"
#include "stage/core/Director.h"
#include "stage/core/Scheduler.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <numbers>

namespace stage {

namespace {

constexpr const char* kTag = "Node";

/// Siblings of equal z keep the order in which they were added (or last reordered).
unsigned sOrderOfArrival = 0;

// The operands are promoted to int, so the product does not overflow, and adding 127 rounds to
// nearest: 200 × 200 gives 40127 / 255 = 157, where plain division would give 156. A factor of 255
// leaves the other one unchanged.
uint8_t multiply(uint8_t a, uint8_t b)
{
    return static_cast<uint8_t>((a * b + 127) / 255);
}

Color3B multiply(const Color3B& a, const Color3B& b)
{
    return {multiply(a.r, b.r), multiply(a.g, b.g), multiply(a.b, b.b)};
}

/// Calls `function` on a snapshot of `children`, each kept alive for the call, since a call
/// may add or remove siblings.
template <class Function>
void forEachChild(const std::vector<Node*>& children, Function function)
{
    std::vector<RefPtr<Node>> snapshot(children.begin(), children.end());
    for (const RefPtr<Node>& child : snapshot) {
        function(child.get());
    }
}

} // namespace

Node::Node() = default;

Node::~Node()
{
    for (Node* child : mChildren) {
        // A child retained elsewhere outlives this node; its raw parent pointer must not be left
        // dangling for getNodeToWorldTransform or removeFromParent to follow.
        child->mParent = nullptr;
        child->release();
    }
}

Node* Node::create()
{
    Node* node = new Node();
    if (!node->init()) {
        delete node;
        return nullptr;
    }
    node->autorelease();
    return node;
}

bool Node::init()
{
    return true;
}

// --- tree ------------------------------------------------------------------------------------

void Node::addChild(Node* child)
{
    // A null child is passed on so that the three-argument overload reports it. That overload is
    // virtual, so an override of it also sees calls made through the shorter forms.
    addChild(child, child ? child->mZOrder : 0, child ? child->mTag : kTagInvalid);
}

void Node::addChild(Node* child, int zOrder)
{
    addChild(child, zOrder, child ? child->mTag : kTagInvalid);
}

void Node::addChild(Node* child, int zOrder, int tag)
{
    if (!child) {
        logInfo(kTag, "addChild: the child is null, nothing added");
        return;
    }
    // A node hangs under one parent at a time, so moving it means removing it first. Where asserts
    // are compiled out, a second add is logged and leaves both trees as they were.
    if (child->mParent || child == this) {
        assert(false && "node added twice: remove it from its parent first");
        logInfo(kTag, "addChild: the child already has a parent, nothing added");
        return;
    }
    child->retain();
    child->mZOrder = zOrder;
    child->mTag = tag;
    child->mOrderOfArrival = sOrderOfArrival++;
    child->mParent = this;
    mChildren.push_back(child);
    mChildrenSorted = false;
    // The child enters last, once it is linked and listed, so its onEnter can already use its
    // parent and world transform. Under a parent that is not running nothing happens here; the
    // parent's onEnter reaches the child later.
    if (mRunning) {
        child->onEnter();
        child->onEnterTransitionDidFinish();
    }
}

void Node::removeChild(Node* child, bool cleanup)
{
    if (!child) {
        return;
    }
    auto it = std::find(mChildren.begin(), mChildren.end(), child);
    // A node that is not a child of this one, or no longer is, is ignored, so removing it twice
    // has no effect.
    if (it == mChildren.end()) {
        return;
    }
    detachChild(child, static_cast<std::size_t>(it - mChildren.begin()), cleanup);
}

void Node::removeChildByTag(int tag, bool cleanup)
{
    if (Node* child = getChildByTag(tag)) {
        removeChild(child, cleanup);
    } else {
        logInfo(kTag, "removeChildByTag: no child with tag %d", tag);
    }
}

void Node::removeAllChildren(bool cleanup)
{
    // A child's onExit may remove its siblings too: skip those already gone.
    forEachChild(mChildren, [this, cleanup](Node* child) {
        if (child->mParent == this) {
            removeChild(child, cleanup);
        }
    });
}

void Node::removeFromParent(bool cleanup)
{
    if (mParent) {
        mParent->removeChild(this, cleanup);
    }
}

void Node::detachChild(Node* child, std::size_t index, bool cleanup)
{
    // The child's onExit may drop other references to it; it must outlive this function.
    RefPtr<Node> keepAlive(child);
    // The child exits and is cleaned up while still linked, so its callbacks can still reach the
    // parent. Only afterwards is it erased, unlinked and released.
    if (mRunning && child->isRunning()) {
        child->onExit();
    }
    if (cleanup) {
        child->cleanup();
    }
    // onExit may have moved the child in the list (it may even have removed it).
    if (index >= mChildren.size() || mChildren[index] != child) {
        auto it = std::find(mChildren.begin(), mChildren.end(), child);
        // A nested removal has already unlinked and released the child; releasing again would drop
        // a reference this node no longer holds.
        if (it == mChildren.end()) {
            return;
        }
        index = static_cast<std::size_t>(it - mChildren.begin());
    }
    mChildren.erase(mChildren.begin() + static_cast<std::ptrdiff_t>(index));
    child->mParent = nullptr;
    child->release();
}

Node* Node::getChildByTag(int tag) const
{
    // Untagged nodes carry kTagInvalid, so searching for it would return some unrelated child.
    // When several children share a tag, the first in drawing order is returned.
    if (tag == kTagInvalid) {
        return nullptr;
    }
    for (Node* child : getChildren()) {
        if (child->mTag == tag) {
            return child;
        }
    }
    return nullptr;
}

const std::vector<Node*>& Node::getChildren() const
{
    // Sorting on demand lets a run of addChild calls cost one sort. The result is the live list:
    // adding or removing children while looping over it invalidates the iterators, which is why
    // forEachChild copies it.
    sortChildrenIfNeeded();
    return mChildren;
}

void Node::sortChildrenIfNeeded() const
{
    if (mChildrenSorted) {
        return;
    }
    std::stable_sort(mChildren.begin(), mChildren.end(), [](const Node* a, const Node* b) {
        return a->mZOrder != b->mZOrder ? a->mZOrder < b->mZOrder : a->mOrderOfArrival < b->mOrderOfArrival;
    });
    mChildrenSorted = true;
}

void Node::reorderChild(Node* child, int zOrder)
{
    if (!child || child->mParent != this) {
        logInfo(kTag, "reorderChild: not a child of this node");
        return;
    }
    child->mZOrder = zOrder;
    // The fresh number moves the child behind its equals even when its z stays the same: with A
    // then B at 0, reorderChild(A, 0) draws A after B. setZOrder returns early for an equal value
    // and keeps the order.
    child->mOrderOfArrival = sOrderOfArrival++;
    mChildrenSorted = false;
}

void Node::setZOrder(int zOrder)
{
    if (zOrder == mZOrder) {
        return;
    }
    // The parent has to make the change because its own sorted flag must drop with it. Without a
    // parent the value is just stored, and addChild(child) uses it later.
    if (mParent) {
        mParent->reorderChild(this, zOrder);
    } else {
        mZOrder = zOrder;
    }
}

// --- geometry --------------------------------------------------------------------------------

void Node::setTransformDirty()
{
    mTransformDirty = true;
}

void Node::setPosition(const Vec2& position)
{
    if (position == mPosition) {
        return;
    }
    mPosition = position;
    setTransformDirty();
}

void Node::setAnchorPoint(const Vec2& anchor)
{
    if (anchor == mAnchorPoint) {
        return;
    }
    mAnchorPoint = anchor;
    setTransformDirty();
}

Vec2 Node::getAnchorPointInPoints() const
{
    return {mAnchorPoint.x * mContentSize.width, mAnchorPoint.y * mContentSize.height};
}

void Node::setIgnoreAnchorPointForPosition(bool ignore)
{
    if (ignore == mIgnoreAnchorPointForPosition) {
        return;
    }
    mIgnoreAnchorPointForPosition = ignore;
    setTransformDirty();
}

void Node::setContentSize(const Size& size)
{
    if (size == mContentSize) {
        return;
    }
    mContentSize = size;
    // The anchor in points is a fraction of the size, so a new size shifts the matrix even when
    // position and scale stay put.
    setTransformDirty();
}

void Node::setScale(float scaleX, float scaleY)
{
    if (scaleX == mScaleX && scaleY == mScaleY) {
        return;
    }
    mScaleX = scaleX;
    mScaleY = scaleY;
    setTransformDirty();
}

void Node::setRotation(float degrees)
{
    if (degrees == mRotation) {
        return;
    }
    mRotation = degrees;
    setTransformDirty();
}

void Node::setVisible(bool visible)
{
    mVisible = visible;
}

// --- colour ----------------------------------------------------------------------------------

void Node::setOpacity(uint8_t opacity)
{
    mOpacity = opacity;
}

void Node::setColor(const Color3B& color)
{
    mColor = color;
}

// --- transforms ------------------------------------------------------------------------------

AffineTransform Node::getNodeToParentTransform() const
{
    // The cached matrix covers only this node's own placement, so moving an ancestor requires no
    // invalidation further down.
    if (!mTransformDirty) {
        return mTransform;
    }
    float c = 1;
    float s = 0;
    if (mRotation != 0) {
        // Clockwise degrees: a negative angle in the y-up frame.
        float radians = -mRotation * std::numbers::pi_v<float> / 180.0f;
        c = std::cos(radians);
        s = std::sin(radians);
    }
    Vec2 anchor = getAnchorPointInPoints();
    float x = mPosition.x;
    float y = mPosition.y;
    if (mIgnoreAnchorPointForPosition) {
        // At scale 1 without rotation this cancels the subtraction below, so the bottom-left
        // corner lands on mPosition.
        x += anchor.x;
        y += anchor.y;
    }
    // Rotation times scale, turned about the anchor. For size 100 × 50, anchor (0.5, 0.5),
    // position (200, 100), scale 2 and no rotation, a = d = 2 and the anchor is (50, 25), so the
    // translation becomes (200 - 100, 100 - 50) and the corner (0, 0) lands on (100, 50).
    float a = c * mScaleX;
    float b = s * mScaleX;
    float cc = -s * mScaleY;
    float d = c * mScaleY;
    // The anchor lands on (x, y): move by minus the transformed anchor.
    x -= a * anchor.x + cc * anchor.y;
    y -= b * anchor.x + d * anchor.y;
    mTransform = {a, b, cc, d, x, y};
    mTransformDirty = false;
    return mTransform;
}

AffineTransform Node::getNodeToWorldTransform() const
{
    AffineTransform t = getNodeToParentTransform();
    for (const Node* p = mParent; p; p = p->mParent) {
        // Each parent multiplies from the left, so the node's own transform applies first and the
        // topmost ancestor's last. The product is not cached: every call walks up to the root.
        t = p->getNodeToParentTransform() * t;
    }
    return t;
}

std::optional<Vec2> Node::worldToNodeSpace(const Vec2& worldPoint) const
{
    std::optional<AffineTransform> worldToNode = getNodeToWorldTransform().inverse();
    if (!worldToNode) {
        return std::nullopt;
    }
    return worldToNode->apply(worldPoint);
}

bool Node::containsWorldPoint(const Vec2& worldPoint) const
{
    std::optional<Vec2> local = worldToNodeSpace(worldPoint);
    // Testing in local space follows the node's rotation and scale. mVisible plays no part, so a
    // hidden node can still contain the point.
    return local && Rect(Vec2(), mContentSize).containsPoint(*local);
}

Vec2 Node::convertToWorldSpace(const Vec2& nodePoint) const
{
    return getNodeToWorldTransform().apply(nodePoint);
}

Vec2 Node::convertToWorldSpaceAR(const Vec2& nodePoint) const
{
    return convertToWorldSpace(nodePoint + getAnchorPointInPoints());
}

Rect Node::getBoundingBox() const
{
    return getNodeToParentTransform().apply(Rect(Vec2(), mContentSize));
}

// --- life cycle ------------------------------------------------------------------------------

void Node::onEnter()
{
    // Set before the resume and the children, so that work started from their callbacks is not
    // held back and a child added there enters through addChild. The isRunning test then skips
    // children that have already entered.
    mRunning = true;
    resumeSchedulerAndActions();
    forEachChild(getChildren(), [](Node* child) {
        if (!child->isRunning()) {
            child->onEnter();
        }
    });
}

void Node::onEnterTransitionDidFinish()
{
    forEachChild(getChildren(), [](Node* child) { child->onEnterTransitionDidFinish(); });
}

void Node::onExit()
{
    pauseSchedulerAndActions();
    // Cleared before the children leave: if one child's onExit removes a sibling, detachChild no
    // longer calls that sibling's onExit, and the loop below does it once.
    mRunning = false;
    forEachChild(getChildren(), [](Node* child) {
        if (child->isRunning()) {
            child->onExit();
        }
    });
}

void Node::cleanup()
{
    stopAllActions();
    unscheduleAllSelectors();
    forEachChild(getChildren(), [](Node* child) { child->cleanup(); });
}

// --- drawing ---------------------------------------------------------------------------------

void Node::visit(Renderer& renderer, const AffineTransform& parentTransform, uint8_t parentOpacity,
                 const Color3B& parentColor)
{
    if (!mVisible) {
        return;
    }
    AffineTransform transform = parentTransform * getNodeToParentTransform();
    uint8_t opacity = multiply(mOpacity, parentOpacity);
    Color3B color = multiply(mColor, parentColor);
    // With cascading off the children receive neutral factors. At opacity 128 under a parent
    // opacity of 128 this node draws at 64; an opaque child draws at 64 with cascading and at 255
    // without.
    uint8_t childOpacity = mCascadeOpacity ? opacity : 255;
    Color3B childColor = mCascadeColor ? color : Color3B::white();

    // Drawing may not change the tree, but keep the children alive should a draw drop one.
    sortChildrenIfNeeded();
    std::vector<RefPtr<Node>> children(mChildren.begin(), mChildren.end());
    std::size_t i = 0;
    // The list is sorted, so this loop stops at the first z of 0 or more and the second continues
    // from there: z values -1, 0 and 2 draw as -1, the node, 0, 2.
    for (; i < children.size() && children[i]->mZOrder < 0; ++i) {
        children[i]->visit(renderer, transform, childOpacity, childColor);
    }
    draw(renderer, transform, opacity, color);
    for (; i < children.size(); ++i) {
        children[i]->visit(renderer, transform, childOpacity, childColor);
    }
}

void Node::draw(Renderer& renderer, const AffineTransform& transform, uint8_t displayedOpacity,
                const Color3B& displayedColor)
{
}

// --- actions ---------------------------------------------------------------------------------

Scheduler* Node::getScheduler() const
{
    return Director::getInstance()->getScheduler();
}

ActionManager* Node::getActionManager() const
{
    return Director::getInstance()->getActionManager();
}

Action* Node::runAction(Action* action)
{
    if (!action) {
        logInfo(kTag, "runAction: the action is null, nothing run");
        return nullptr;
    }
    // A node outside the running scene may be given actions; they are added paused and onEnter
    // resumes them.
    getActionManager()->addAction(action, this, isPausedForNewWork());
    return action;
}

void Node::stopAllActions()
{
    getActionManager()->removeAllActionsFromTarget(this);
}

void Node::stopAction(Action* action)
{
    getActionManager()->removeAction(action);
}

void Node::stopActionByTag(int tag)
{
    getActionManager()->removeActionByTag(tag, this);
}

Action* Node::getActionByTag(int tag) const
{
    return getActionManager()->getActionByTag(tag, const_cast<Node*>(this));
}

unsigned Node::getNumberOfRunningActions() const
{
    return getActionManager()->getNumberOfRunningActionsInTarget(const_cast<Node*>(this));
}

// --- schedules -------------------------------------------------------------------------------

void Node::scheduleUpdate()
{
    scheduleUpdateWithPriority(0);
}

void Node::scheduleUpdateWithPriority(int priority)
{
    getScheduler()->scheduleUpdate(this, priority, isPausedForNewWork(), [this](float dt) { update(dt); });
}

void Node::unscheduleUpdate()
{
    getScheduler()->unscheduleUpdate(this);
}

void Node::update(float dt)
{
}

void Node::schedule(SEL_SCHEDULE selector, float interval, unsigned repeat, float delay)
{
    getScheduler()->schedule(selector, this, interval, repeat, delay, isPausedForNewWork());
}

void Node::scheduleOnce(SEL_SCHEDULE selector, float delay)
{
    // The number of calls is repeat + 1, so a repeat of 0 means a single call after the delay.
    schedule(selector, 0, 0, delay);
}

void Node::unschedule(SEL_SCHEDULE selector)
{
    getScheduler()->unschedule(selector, this);
}

bool Node::isScheduled(SEL_SCHEDULE selector) const
{
    return getScheduler()->isScheduled(selector, this);
}

void Node::schedule(std::function<void(float)> callback, const std::string& key, float interval, unsigned repeat,
                    float delay)
{
    getScheduler()->schedule(std::move(callback), this, key, interval, repeat, delay, isPausedForNewWork());
}

void Node::scheduleOnce(std::function<void(float)> callback, const std::string& key, float delay)
{
    schedule(std::move(callback), key, 0, 0, delay);
}

void Node::unschedule(const std::string& key)
{
    getScheduler()->unschedule(key, this);
}

void Node::unscheduleAllSelectors()
{
    getScheduler()->unscheduleAllForTarget(this);
}

bool Node::isPausedForNewWork() const
{
    // Both flags are needed: a node that has not entered yet has mPaused false but must still
    // wait, and a running node may have been paused by hand.
    return !mRunning || mPaused;
}

void Node::pauseSchedulerAndActions()
{
    // Remembered here, not only by the managers: they forget a target once nothing of it is
    // left, and what is started later must wait all the same.
    mPaused = true;
    getScheduler()->pauseTarget(this);
    getActionManager()->pauseTarget(this);
}

void Node::resumeSchedulerAndActions()
{
    mPaused = false;
    getScheduler()->resumeTarget(this);
    getActionManager()->resumeTarget(this);
}

} // namespace stage
