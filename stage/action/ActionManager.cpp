/*
 * Keeps one entry per target with its running actions and steps them in order on update(). Adding
 * takes a reference on the action and, for a new entry, one on the target. Removal stops the
 * action and empties its slot at once, while compact() later erases the slots, drops entries left
 * without actions and gives the target references back. While mUpdating is above zero nothing is
 * erased or released, so the indexes and entry pointers held by the running loop stay valid when
 * an action calls back in.
 */
#include "stage/action/ActionManager.h"

#include "stage/action/Action.h"
#include "stage/base/Log.h"
#include "stage/scene/Node.h"

#include <algorithm>

namespace stage {

namespace {
constexpr const char* kTag = "ActionManager";
}

ActionManager::~ActionManager()
{
    // Gives back the references on actions and targets, which destroying the raw pointers alone
    // would not do.
    removeAllActions();
}

ActionManager::TargetEntry* ActionManager::findEntry(const Node* target) const
{
    for (const auto& entry : mTargets) {
        if (entry->target == target) {
            return entry.get();
        }
    }
    return nullptr;
}

void ActionManager::addAction(Action* action, Node* target, bool paused)
{
    if (!action || !target) {
        logInfo(kTag, "addAction: no action or no target, nothing run");
        return;
    }
    // An action object holds one target and one progress, so it may sit in one slot across all
    // entries. A second add leaves the run in progress untouched.
    for (const auto& entry : mTargets) {
        if (std::find(entry->actions.begin(), entry->actions.end(), action) != entry->actions.end()) {
            logInfo(kTag, "addAction: the action is already running, run a new one instead");
            return;
        }
    }
    TargetEntry* entry = findEntry(target);
    if (!entry) {
        auto added = std::make_unique<TargetEntry>();
        added->target = target;
        // `paused` counts for a new entry only; a target that already has one keeps its current
        // pause state.
        added->paused = paused;
        target->retain();
        mTargets.push_back(std::move(added));
        entry = mTargets.back().get();
    }
    action->retain();
    entry->actions.push_back(action);
    action->startWithTarget(target);
}

void ActionManager::removeSlot(Action*& slot)
{
    Action* action = slot;
    // Emptied before stop(), so that code run by the stop no longer finds this action and cannot
    // stop it twice. From here on only the local copy is used, as an action added meanwhile may
    // move the storage `slot` refers to.
    slot = nullptr;
    action->stop();
    if (mUpdating > 0) {
        // It may be the action being stepped right now.
        mDeferredReleases.push_back(action);
    } else {
        action->release();
    }
}

void ActionManager::removeAction(Action* action)
{
    // Needed because emptied slots are null too: a search for null could match one, and
    // removeSlot() would then call stop() on nothing.
    if (!action) {
        return;
    }
    for (auto& entry : mTargets) {
        auto it = std::find(entry->actions.begin(), entry->actions.end(), action);
        if (it != entry->actions.end()) {
            removeSlot(*it);
            compact();
            return;
        }
    }
}

// Stops the first match in order of adding and leaves later actions with the same tag running. An
// action never given a tag carries -1, so that value matches it.
void ActionManager::removeActionByTag(int tag, Node* target)
{
    if (TargetEntry* entry = findEntry(target)) {
        for (Action*& slot : entry->actions) {
            if (slot && slot->getTag() == tag) {
                removeSlot(slot);
                compact();
                return;
            }
        }
    }
}

void ActionManager::removeAllActionsFromTarget(Node* target)
{
    if (TargetEntry* entry = findEntry(target)) {
        // Index by index: stopping an action may run code that adds actions to this target.
        for (std::size_t i = 0; i < entry->actions.size(); ++i) {
            if (entry->actions[i]) {
                removeSlot(entry->actions[i]);
            }
        }
        compact();
    }
}

void ActionManager::removeAllActions()
{
    for (std::size_t t = 0; t < mTargets.size(); ++t) {
        for (std::size_t i = 0; i < mTargets[t]->actions.size(); ++i) {
            if (mTargets[t]->actions[i]) {
                removeSlot(mTargets[t]->actions[i]);
            }
        }
    }
    compact();
}

Action* ActionManager::getActionByTag(int tag, Node* target) const
{
    if (const TargetEntry* entry = findEntry(target)) {
        for (Action* action : entry->actions) {
            if (action && action->getTag() == tag) {
                return action;
            }
        }
    }
    return nullptr;
}

unsigned ActionManager::getNumberOfRunningActionsInTarget(Node* target) const
{
    const TargetEntry* entry = findEntry(target);
    if (!entry) {
        return 0;
    }
    // Emptied slots stay in the list until the update ends, so its size would count too many.
    return static_cast<unsigned>(std::count_if(entry->actions.begin(), entry->actions.end(),
                                               [](const Action* action) { return action != nullptr; }));
}

void ActionManager::pauseTarget(Node* target)
{
    // Without an entry nothing is remembered: pausing a target that has no actions does not affect
    // the ones added later, which go by the argument of addAction().
    if (TargetEntry* entry = findEntry(target)) {
        entry->paused = true;
    }
}

void ActionManager::resumeTarget(Node* target)
{
    if (TargetEntry* entry = findEntry(target)) {
        entry->paused = false;
    }
}

bool ActionManager::isTargetPaused(Node* target) const
{
    const TargetEntry* entry = findEntry(target);
    return entry && entry->paused;
}

void ActionManager::update(float dt)
{
    // A counter and not a flag, so that an update() called from inside an action does not let
    // compact() run under the outer loop.
    ++mUpdating;
    // Targets and actions added during this update wait for the next one.
    std::size_t targetCount = mTargets.size();
    for (std::size_t t = 0; t < targetCount; ++t) {
        TargetEntry* entry = mTargets[t].get();
        std::size_t actionCount = entry->actions.size();
        // The pause is checked before each action, so an action that pauses its own target holds
        // back the ones after it in this same frame.
        for (std::size_t i = 0; i < actionCount && !entry->paused; ++i) {
            Action* action = entry->actions[i];
            if (!action) {
                continue;
            }
            action->step(dt);
            // The step may have removed the action (its slot is then empty) or stopped it.
            if (entry->actions[i] == action && action->isDone()) {
                removeSlot(entry->actions[i]);
            }
        }
    }
    --mUpdating;
    compact();
}

void ActionManager::compact()
{
    if (mUpdating > 0) {
        return;
    }
    std::vector<Ref*> released;
    // Swapped into a local list because a release may lead to another compact(), which must not
    // find the same objects again or change the list being walked.
    released.swap(mDeferredReleases);
    for (auto& entry : mTargets) {
        std::erase(entry->actions, nullptr);
    }
    std::erase_if(mTargets, [&released](const auto& entry) {
        if (entry->actions.empty()) {
            // Appended behind the actions: when a node's only two actions end in one update, the
            // list holds both actions and then the node.
            released.push_back(entry->target);
            return true;
        }
        return false;
    });
    // Last, as a release may destroy a node whose clean-up calls back here.
    for (Ref* object : released) {
        object->release();
    }
}

} // namespace stage
