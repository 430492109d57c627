#pragma once

#include "stage/base/Ref.h"
#include "stage/base/Selectors.h"

/// A widget's owner and one of its member functions, called without arguments; empty until set.
/// The owner is not retained: screens own their widgets, so the owner outlives them.
struct OwnerCallback {
    stage::Ref* target = nullptr;
    stage::SEL_CallFunc selector = nullptr;

    explicit operator bool() const { return target && selector; }
    void operator()() const
    {
        if (*this) {
            (target->*selector)();
        }
    }
};

/// The same for call-backs that are told which widget called (menu-handler form).
struct OwnerSenderCallback {
    stage::Ref* target = nullptr;
    stage::SEL_MenuHandler selector = nullptr;

    explicit operator bool() const { return target && selector; }
    void operator()(stage::Ref* sender) const
    {
        if (*this) {
            (target->*selector)(sender);
        }
    }
};
