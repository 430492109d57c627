#include "stage/core/KeypadDispatcher.h"

#include "stage/base/Ref.h"
#include "stage/scene/Node.h"

#include <algorithm>

namespace stage {

struct KeypadDispatcher::Entry {
    KeypadDelegate* delegate = nullptr;
    RefPtr<Node> node;
};

KeypadDispatcher::KeypadDispatcher() = default;
KeypadDispatcher::~KeypadDispatcher() = default;

void KeypadDispatcher::addDelegate(KeypadDelegate* delegate, Node* node)
{
    if (!delegate) {
        return;
    }
    removeDelegate(delegate);
    auto entry = std::make_unique<Entry>();
    entry->delegate = delegate;
    entry->node = node;
    mEntries.push_back(std::move(entry));
}

void KeypadDispatcher::removeDelegate(KeypadDelegate* delegate)
{
    // Moved out first: dropping the node's reference may destroy it, and it may call back here.
    std::vector<std::unique_ptr<Entry>> removed;
    for (auto it = mEntries.begin(); it != mEntries.end();) {
        if ((*it)->delegate == delegate) {
            removed.push_back(std::move(*it));
            it = mEntries.erase(it);
        } else {
            ++it;
        }
    }
}

void KeypadDispatcher::removeAllDelegates()
{
    std::vector<std::unique_ptr<Entry>> removed;
    removed.swap(mEntries);
}

bool KeypadDispatcher::isRegistered(const KeypadDelegate* delegate) const
{
    return std::any_of(mEntries.begin(), mEntries.end(),
                       [delegate](const auto& entry) { return entry->delegate == delegate; });
}

void KeypadDispatcher::dispatchBackKey()
{
    dispatch(true);
}

void KeypadDispatcher::dispatchMenuKey()
{
    dispatch(false);
}

void KeypadDispatcher::dispatch(bool back)
{
    if (mEntries.empty()) {
        return;
    }
    KeypadDelegate* delegate = mEntries.back()->delegate;
    // The handler may remove its own node (and so the last reference to it).
    RefPtr<Node> keepAlive = mEntries.back()->node;
    if (back) {
        delegate->keyBackClicked();
    } else {
        delegate->keyMenuClicked();
    }
}

} // namespace stage
