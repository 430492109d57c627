#pragma once

#include "stage/base/Ref.h"

#include <memory>
#include <vector>

namespace stage {

class Action;
class Node;

/// Steps every running action once per frame (the scheduler calls update() before any other
/// per-frame work). Actions are kept per target, in the order they were added; the manager
/// retains each action and each target while it has actions. Adding or removing actions
/// (even the one being stepped, or all of a target's) from inside an action is safe: an action
/// added during update() is first stepped on the next frame.
class ActionManager : public Ref {
public:
    ActionManager() = default;

    /// Starts `action` on `target`; a paused target keeps it waiting until resumed.
    void addAction(Action* action, Node* target, bool paused);
    void removeAction(Action* action);
    void removeActionByTag(int tag, Node* target);
    void removeAllActionsFromTarget(Node* target);
    /// Stops every action of every target.
    void removeAllActions();
    Action* getActionByTag(int tag, Node* target) const;
    unsigned getNumberOfRunningActionsInTarget(Node* target) const;

    void pauseTarget(Node* target);
    void resumeTarget(Node* target);
    bool isTargetPaused(Node* target) const;

    /// Advances every action of every target that is not paused by `dt` seconds.
    void update(float dt);

protected:
    ~ActionManager() override;

private:
    struct TargetEntry {
        Node* target = nullptr;
        bool paused = false;
        /// Null slots are removed actions waiting for the end of update().
        std::vector<Action*> actions;
    };

    TargetEntry* findEntry(const Node* target) const;
    /// Stops the action in `slot` and lets it go (after the current update, if one runs).
    void removeSlot(Action*& slot);
    /// Drops emptied slots and targets without actions.
    void compact();

    std::vector<std::unique_ptr<TargetEntry>> mTargets;
    /// Actions and targets let go of during update(), released when it ends.
    std::vector<Ref*> mDeferredReleases;
    int mUpdating = 0;
};

} // namespace stage
