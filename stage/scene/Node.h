#pragma once

#include "stage/base/Color.h"
#include "stage/base/Geometry.h"
#include "stage/base/Ref.h"
#include "stage/base/Selectors.h"

#include <climits>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace stage {

class Action;
class ActionManager;
class Renderer;
class Scheduler;

/// Repeat count of a schedule that never stops by itself.
constexpr unsigned kRepeatForever = UINT_MAX - 1;
constexpr int kTagInvalid = -1;

/// The base of everything on screen: a transform (position, anchor, content size, scale,
/// rotation in degrees clockwise), children drawn by z-order then insertion order (z < 0 before
/// the node itself), colour and opacity, and per-node actions and schedules that pause and resume
/// together. A parent retains its children.
class Node : public Ref {
public:
    static Node* create();
    /// Second phase of construction; a subclass returns false when it cannot build itself.
    virtual bool init();

    // --- tree ------------------------------------------------------------------------------
    virtual void addChild(Node* child);
    virtual void addChild(Node* child, int zOrder);
    virtual void addChild(Node* child, int zOrder, int tag);
    /// Removes a child; with `cleanup` its actions and schedules (and its subtree's) are stopped.
    virtual void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    virtual void removeAllChildren(bool cleanup = true);
    void removeFromParent(bool cleanup = true);
    Node* getChildByTag(int tag) const;
    /// Children in drawing order: by z-order, then by the order in which they were added.
    const std::vector<Node*>& getChildren() const;
    std::size_t getChildrenCount() const { return mChildren.size(); }
    Node* getParent() const { return mParent; }
    virtual void reorderChild(Node* child, int zOrder);
    /// Changes the local z-order (and the node's place among its siblings).
    void setZOrder(int zOrder);
    int getZOrder() const { return mZOrder; }
    void setTag(int tag) { mTag = tag; }
    int getTag() const { return mTag; }
    void setUserData(void* data) { mUserData = data; }
    void* getUserData() const { return mUserData; }

    // --- geometry --------------------------------------------------------------------------
    // One stored value per property, read and written only through these (none is virtual): a
    // widget whose size is its picture's calls setContentSize when the picture changes, so its
    // anchor, bounding box, hit test and every action see the same value.
    void setPosition(const Vec2& position);
    void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
    const Vec2& getPosition() const { return mPosition; }
    void setPositionX(float x) { setPosition(Vec2(x, mPosition.y)); }
    void setPositionY(float y) { setPosition(Vec2(mPosition.x, y)); }
    float getPositionX() const { return mPosition.x; }
    float getPositionY() const { return mPosition.y; }
    /// A fraction of the content size: (0, 0) bottom left, (0.5, 0.5) centre.
    void setAnchorPoint(const Vec2& anchor);
    const Vec2& getAnchorPoint() const { return mAnchorPoint; }
    Vec2 getAnchorPointInPoints() const;
    /// When set, the position places the node's bottom-left corner (the anchor still centres
    /// scaling and rotation); layers work this way.
    void setIgnoreAnchorPointForPosition(bool ignore);
    bool isIgnoreAnchorPointForPosition() const { return mIgnoreAnchorPointForPosition; }
    /// In points, unscaled.
    void setContentSize(const Size& size);
    const Size& getContentSize() const { return mContentSize; }
    /// Both axes.
    void setScale(float scale) { setScale(scale, scale); }
    void setScale(float scaleX, float scaleY);
    /// The x scale, which is the scale of a node scaled uniformly.
    float getScale() const { return mScaleX; }
    void setScaleX(float scaleX) { setScale(scaleX, mScaleY); }
    float getScaleX() const { return mScaleX; }
    void setScaleY(float scaleY) { setScale(mScaleX, scaleY); }
    float getScaleY() const { return mScaleY; }
    /// Degrees, clockwise.
    void setRotation(float degrees);
    float getRotation() const { return mRotation; }
    virtual void setVisible(bool visible);
    bool isVisible() const { return mVisible; }

    // --- colour ----------------------------------------------------------------------------
    virtual void setOpacity(uint8_t opacity);
    uint8_t getOpacity() const { return mOpacity; }
    /// RGB multiplied into the node's own picture (children keep theirs unless cascading is on).
    virtual void setColor(const Color3B& color);
    const Color3B& getColor() const { return mColor; }
    /// Opacity multiplies into the children's. Off by default: a plate faded to 200 keeps its
    /// label and flag opaque, and a node's own opacity means what it says. A panel that fades in
    /// or out as a whole switches it on (on each node down to the pictures it should take along).
    void setCascadeOpacityEnabled(bool enabled) { mCascadeOpacity = enabled; }
    bool isCascadeOpacityEnabled() const { return mCascadeOpacity; }
    /// Colour multiplies into the children's (off by default).
    void setCascadeColorEnabled(bool enabled) { mCascadeColor = enabled; }
    bool isCascadeColorEnabled() const { return mCascadeColor; }

    // --- transforms ------------------------------------------------------------------------
    AffineTransform getNodeToParentTransform() const;
    AffineTransform getNodeToWorldTransform() const;
    Vec2 convertToWorldSpace(const Vec2& nodePoint) const;
    /// As above, relative to the anchor point.
    Vec2 convertToWorldSpaceAR(const Vec2& nodePoint) const;
    /// `worldPoint` in this node's space, or nothing when the node is drawn flattened (scaled to 0
    /// here or above): hit tests refuse the point then, so a closed popup takes no taps. It is the
    /// only way from the world into a node, so no caller can forget that case.
    std::optional<Vec2> worldToNodeSpace(const Vec2& worldPoint) const;
    /// Whether `worldPoint` falls inside this node's content rectangle, as drawn now.
    bool containsWorldPoint(const Vec2& worldPoint) const;
    /// The content rectangle in the parent's space.
    Rect getBoundingBox() const;

    // --- life cycle ------------------------------------------------------------------------
    /// Called when the node (or an ancestor) enters the running scene; resumes its schedules and actions.
    virtual void onEnter();
    virtual void onEnterTransitionDidFinish();
    /// Called when it leaves the running scene; pauses its schedules and actions.
    virtual void onExit();
    /// Stops every action and schedule of the node and its subtree.
    virtual void cleanup();
    bool isRunning() const { return mRunning; }

    // --- drawing ---------------------------------------------------------------------------
    /// Draws the subtree: children with z < 0, the node itself, then the rest.
    virtual void visit(Renderer& renderer, const AffineTransform& parentTransform, uint8_t parentOpacity,
                       const Color3B& parentColor);
    /// Draws the node's own picture; `transform` maps node space to window pixels.
    virtual void draw(Renderer& renderer, const AffineTransform& transform, uint8_t displayedOpacity,
                      const Color3B& displayedColor);

    // --- actions ---------------------------------------------------------------------------
    Action* runAction(Action* action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    Action* getActionByTag(int tag) const;
    unsigned getNumberOfRunningActions() const;

    // --- schedules -------------------------------------------------------------------------
    /// Calls update(dt) once every frame.
    void scheduleUpdate();
    /// As scheduleUpdate; lower priorities are updated first (0 is the default).
    void scheduleUpdateWithPriority(int priority);
    void unscheduleUpdate();
    virtual void update(float dt);
    /// Calls `selector` every `interval` seconds (0: every frame), `repeat` + 1 times in all
    /// (kRepeatForever: until unscheduled), first after `delay` seconds.
    void schedule(SEL_SCHEDULE selector, float interval = 0, unsigned repeat = kRepeatForever, float delay = 0);
    void scheduleOnce(SEL_SCHEDULE selector, float delay);
    void unschedule(SEL_SCHEDULE selector);
    bool isScheduled(SEL_SCHEDULE selector) const;
    /// The same for a function, named by `key` for unscheduling.
    void schedule(std::function<void(float)> callback, const std::string& key, float interval = 0,
                  unsigned repeat = kRepeatForever, float delay = 0);
    void scheduleOnce(std::function<void(float)> callback, const std::string& key, float delay);
    void unschedule(const std::string& key);
    void unscheduleAllSelectors();

    /// Pauses (resumes) the node's own schedules and actions; children are not affected. What is
    /// run or scheduled while paused waits too. Entering the running scene resumes, leaving it pauses.
    void pauseSchedulerAndActions();
    void resumeSchedulerAndActions();

    Scheduler* getScheduler() const;
    ActionManager* getActionManager() const;

protected:
    Node();
    ~Node() override;

    /// Marks the cached transforms stale; setters call it instead of recomputing.
    void setTransformDirty();
    void sortChildrenIfNeeded() const;

private:
    void detachChild(Node* child, std::size_t index, bool cleanup);
    /// Whether an action run or a call-back scheduled now must wait for a resume.
    bool isPausedForNewWork() const;

    Vec2 mPosition;
    Vec2 mAnchorPoint;
    bool mIgnoreAnchorPointForPosition = false;
    Size mContentSize;
    float mScaleX = 1;
    float mScaleY = 1;
    float mRotation = 0;
    bool mVisible = true;
    uint8_t mOpacity = 255;
    Color3B mColor;
    bool mCascadeOpacity = false;
    bool mCascadeColor = false;

    int mZOrder = 0;
    unsigned mOrderOfArrival = 0;
    int mTag = kTagInvalid;
    void* mUserData = nullptr;
    Node* mParent = nullptr;
    mutable std::vector<Node*> mChildren;
    mutable bool mChildrenSorted = true;
    bool mRunning = false;
    bool mPaused = false;

    mutable AffineTransform mTransform;
    mutable bool mTransformDirty = true;
};

} // namespace stage
