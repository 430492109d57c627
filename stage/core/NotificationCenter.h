#pragma once

#include "stage/base/Selectors.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace stage {

class Ref;

/// A member function taking an object (the notification's object, possibly null).
using SEL_CallFuncO = void (Ref::*)(Ref*);

} // namespace stage

#define callfuncO_selector(SELECTOR) static_cast<stage::SEL_CallFuncO>(&SELECTOR)

namespace stage {

/// Named broadcasts inside the process (e.g. "event_come_to_foreground"). Observers are not
/// retained: an observer removes itself before it goes away. Adding or removing observers
/// while a notification is being posted is safe; one removed mid-post is not called.
class NotificationCenter {
public:
    static NotificationCenter* getInstance();

    /// Adding the same (target, name) again is ignored.
    void addObserver(Ref* target, SEL_CallFuncO selector, const std::string& name);
    void addObserver(Ref* target, std::function<void(Ref*)> callback, const std::string& name);
    void removeObserver(Ref* target, const std::string& name);
    void removeAllObservers(Ref* target);
    /// Removes every observer (the director's reset).
    void clear();
    /// Calls the observers of `name` in the order they were added; `object` is passed to them.
    void postNotification(const std::string& name, Ref* object = nullptr);

private:
    NotificationCenter() = default;
    struct Observer;
    bool hasObserver(const Ref* target, const std::string& name) const;

    std::vector<std::shared_ptr<Observer>> mObservers;
};

} // namespace stage
