#pragma once

#include <memory>
#include <vector>

namespace stage {

class Node;

/// Receives the device's back and menu keys.
class KeypadDelegate {
public:
    virtual ~KeypadDelegate() = default;
    virtual void keyBackClicked() {}
    virtual void keyMenuClicked() {}
};

/// Hands the keys to the most recently registered receiver only, so that a dialog opened over
/// a screen takes the back key from it. Registering again makes a receiver the most recent.
class KeypadDispatcher {
public:
    KeypadDispatcher();
    ~KeypadDispatcher();
    KeypadDispatcher(const KeypadDispatcher&) = delete;
    KeypadDispatcher& operator=(const KeypadDispatcher&) = delete;

    /// `node` (may be null) is retained while registered and kept alive during its call-back.
    void addDelegate(KeypadDelegate* delegate, Node* node);
    void removeDelegate(KeypadDelegate* delegate);
    void removeAllDelegates();
    bool isRegistered(const KeypadDelegate* delegate) const;

    void dispatchBackKey();
    void dispatchMenuKey();

private:
    struct Entry;
    void dispatch(bool back);

    std::vector<std::unique_ptr<Entry>> mEntries;
};

} // namespace stage
