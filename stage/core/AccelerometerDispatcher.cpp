/*
 * Keeps the receivers in registration order and calls each with every reading. Entries are shared
 * between the list and a running dispatch, so a receiver removed halfway stays in the snapshot but
 * is skipped through its removed flag. The delegate itself is a bare pointer and has to be
 * unregistered before it dies, unless the retained node keeps it alive.
 */
#include "stage/core/AccelerometerDispatcher.h"

#include "stage/base/Ref.h"
#include "stage/scene/Node.h"

#include <algorithm>

namespace stage {

struct AccelerometerDispatcher::Entry {
    AccelerometerDelegate* delegate = nullptr;
    RefPtr<Node> node;
    bool removed = false;
};

AccelerometerDispatcher::~AccelerometerDispatcher() = default;

void AccelerometerDispatcher::addDelegate(AccelerometerDelegate* delegate, Node* node)
{
    if (!delegate || isRegistered(delegate)) {
        return;
    }
    auto entry = std::make_shared<Entry>();
    entry->delegate = delegate;
    entry->node = node;
    mEntries.push_back(std::move(entry));
}

void AccelerometerDispatcher::removeDelegate(AccelerometerDelegate* delegate)
{
    // The entries are kept until the function returns, since dropping one may release the last
    // reference to its node, whose destruction could call back in here while the list is being
    // walked.
    std::vector<std::shared_ptr<Entry>> removed;
    for (auto it = mEntries.begin(); it != mEntries.end();) {
        if ((*it)->delegate == delegate) {
            (*it)->removed = true;
            removed.push_back(std::move(*it));
            it = mEntries.erase(it);
        } else {
            ++it;
        }
    }
}

void AccelerometerDispatcher::removeAllDelegates()
{
    std::vector<std::shared_ptr<Entry>> removed;
    removed.swap(mEntries);
    for (auto& entry : removed) {
        entry->removed = true;
    }
}

bool AccelerometerDispatcher::isRegistered(const AccelerometerDelegate* delegate) const
{
    return std::any_of(mEntries.begin(), mEntries.end(),
                       [delegate](const auto& entry) { return entry->delegate == delegate; });
}

void AccelerometerDispatcher::dispatch(const Acceleration& acceleration)
{
    // Receivers may unregister during the calls; the snapshot keeps their nodes alive.
    std::vector<std::shared_ptr<Entry>> snapshot = mEntries;
    for (const auto& entry : snapshot) {
        if (!entry->removed) {
            // Each receiver gets its own copy, as it is handed a pointer it may write through.
            Acceleration reading = acceleration;
            entry->delegate->didAccelerate(&reading);
        }
    }
}

} // namespace stage
