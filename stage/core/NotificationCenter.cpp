/*
 * Keeps observers in the order they were added and calls those whose name matches a posted one.
 * Posting walks a copy of the list that shares the Observer objects, so the list itself can change
 * during the calls. The removing methods therefore set `removed` before dropping an observer,
 * which is how a post already under way learns to skip it. Targets are plain pointers and are not
 * retained.
 */
#include "stage/core/NotificationCenter.h"

#include "stage/base/Log.h"
#include "stage/base/Ref.h"

#include <algorithm>

namespace stage {

// One of `selector` and `callback` is set, depending on the addObserver overload; postNotification
// tests the selector to choose.
struct NotificationCenter::Observer {
    Ref* target = nullptr;
    SEL_CallFuncO selector = nullptr;
    std::function<void(Ref*)> callback;
    std::string name;
    bool removed = false;
};

NotificationCenter* NotificationCenter::getInstance()
{
    static NotificationCenter sInstance;
    return &sInstance;
}

bool NotificationCenter::hasObserver(const Ref* target, const std::string& name) const
{
    return std::any_of(mObservers.begin(), mObservers.end(), [&](const auto& observer) {
        return !observer->removed && observer->target == target && observer->name == name;
    });
}

void NotificationCenter::addObserver(Ref* target, SEL_CallFuncO selector, const std::string& name)
{
    if (!target || !selector) {
        logInfo("NotificationCenter", "addObserver: no target or no selector for \"%s\"", name.c_str());
        return;
    }
    // The first registration stays, even if the new one brings another selector.
    if (hasObserver(target, name)) {
        return;
    }
    auto observer = std::make_shared<Observer>();
    observer->target = target;
    observer->selector = selector;
    observer->name = name;
    mObservers.push_back(std::move(observer));
}

void NotificationCenter::addObserver(Ref* target, std::function<void(Ref*)> callback, const std::string& name)
{
    if (!callback) {
        logInfo("NotificationCenter", "addObserver: no call-back for \"%s\"", name.c_str());
        return;
    }
    // A null target is accepted here and compared like any other, so a second call-back with a
    // null target and the same name is ignored.
    if (hasObserver(target, name)) {
        return;
    }
    auto observer = std::make_shared<Observer>();
    observer->target = target;
    observer->callback = std::move(callback);
    observer->name = name;
    mObservers.push_back(std::move(observer));
}

void NotificationCenter::removeObserver(Ref* target, const std::string& name)
{
    std::erase_if(mObservers, [&](const auto& observer) {
        if (observer->target == target && observer->name == name) {
            // Set on the shared object: if A's call-back removes B during a post, B is still in
            // the copied list but is passed over.
            observer->removed = true;
            return true;
        }
        return false;
    });
}

void NotificationCenter::removeAllObservers(Ref* target)
{
    std::erase_if(mObservers, [&](const auto& observer) {
        if (observer->target == target) {
            observer->removed = true;
            return true;
        }
        return false;
    });
}

void NotificationCenter::clear()
{
    for (auto& observer : mObservers) {
        observer->removed = true;
    }
    mObservers.clear();
}

void NotificationCenter::postNotification(const std::string& name, Ref* object)
{
    // Observers may come and go during the calls; walk a snapshot and skip the removed.
    std::vector<std::shared_ptr<Observer>> snapshot = mObservers;
    for (const auto& observer : snapshot) {
        // The flag is read just before the call, not when the copy is made. An observer added
        // during the post is not in the copy and waits for the next one.
        if (observer->removed || observer->name != name) {
            continue;
        }
        if (observer->selector) {
            (observer->target->*observer->selector)(object);
        } else {
            // The copy's shared pointer keeps this function alive while it runs, even if it
            // removes its own observer.
            observer->callback(object);
        }
    }
}

} // namespace stage
