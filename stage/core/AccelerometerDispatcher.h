#pragma once

#include "stage/core/Touch.h"

#include <memory>
#include <vector>

namespace stage {

class Node;

/// Receives accelerometer readings.
class AccelerometerDelegate {
public:
    virtual ~AccelerometerDelegate() = default;
    virtual void didAccelerate(Acceleration* acceleration) {}
};

/// Hands every reading to every registered receiver, in the order they registered.
class AccelerometerDispatcher {
public:
    AccelerometerDispatcher() = default;
    ~AccelerometerDispatcher();
    AccelerometerDispatcher(const AccelerometerDispatcher&) = delete;
    AccelerometerDispatcher& operator=(const AccelerometerDispatcher&) = delete;

    /// `node` (may be null) is retained while registered and kept alive during its call-back.
    void addDelegate(AccelerometerDelegate* delegate, Node* node);
    void removeDelegate(AccelerometerDelegate* delegate);
    void removeAllDelegates();
    bool isRegistered(const AccelerometerDelegate* delegate) const;

    void dispatch(const Acceleration& acceleration);

private:
    struct Entry;
    std::vector<std::shared_ptr<Entry>> mEntries;
};

} // namespace stage
