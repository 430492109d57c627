/*
 * Routes key events to the last entry of mEntries, so the newest registration is on top. A key
 * press is offered to the navigator first, unless the top receiver takes that key itself, and then
 * goes through dispatch. mHeldKeys ties a press to its release: it blocks repeats and sends the
 * release to whoever got the press, even after another receiver has moved on top.
 */
#include "stage/core/KeypadDispatcher.h"

#include "stage/base/Ref.h"
#include "stage/scene/Node.h"

#include <algorithm>

namespace stage {

const char* keyCodeName(KeyCode key)
{
    switch (key) {
    case KeyCode::kLeft:
        return "left";
    case KeyCode::kRight:
        return "right";
    case KeyCode::kUp:
        return "up";
    case KeyCode::kDown:
        return "down";
    case KeyCode::kSpace:
        return "space";
    case KeyCode::kReturn:
        return "return";
    case KeyCode::kPause:
        return "pause";
    }
    return "?";
}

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
    // Registering again moves the receiver to the top; the keys it holds stay its own.
    std::vector<std::unique_ptr<Entry>> previous = takeEntries(delegate);
    // `previous` lives until the function returns, after the new entry has taken its own reference
    // to the node. Without it, moving a receiver to the top could destroy a node that only the old
    // entry kept alive.
    auto entry = std::make_unique<Entry>();
    entry->delegate = delegate;
    entry->node = node;
    mEntries.push_back(std::move(entry));
}

void KeypadDispatcher::removeDelegate(KeypadDelegate* delegate)
{
    // The records go with the receiver, so the later release of a key it held finds nothing and is
    // ignored.
    std::erase_if(mHeldKeys, [delegate](const auto& held) { return held.second == delegate; });
    std::vector<std::unique_ptr<Entry>> removed = takeEntries(delegate);
}

std::vector<std::unique_ptr<KeypadDispatcher::Entry>> KeypadDispatcher::takeEntries(KeypadDelegate* delegate)
{
    // Moved out, not destroyed here: dropping the node's reference may destroy it, and it may
    // call back into the dispatcher.
    std::vector<std::unique_ptr<Entry>> taken;
    for (auto it = mEntries.begin(); it != mEntries.end();) {
        if ((*it)->delegate == delegate) {
            taken.push_back(std::move(*it));
            it = mEntries.erase(it);
        } else {
            ++it;
        }
    }
    return taken;
}

void KeypadDispatcher::removeAllDelegates()
{
    std::vector<std::unique_ptr<Entry>> removed;
    removed.swap(mEntries);
    mHeldKeys.clear();
}

bool KeypadDispatcher::isRegistered(const KeypadDelegate* delegate) const
{
    return std::any_of(mEntries.begin(), mEntries.end(),
                       [delegate](const auto& entry) { return entry->delegate == delegate; });
}

bool KeypadDispatcher::dispatchBackKey()
{
    // The key counts as taken once a receiver is registered, even if its keyBackClicked does
    // nothing.
    if (mEntries.empty()) {
        return false;
    }
    dispatch(Kind::kBack);
    return true;
}

void KeypadDispatcher::dispatchMenuKey()
{
    dispatch(Kind::kMenu);
}

void KeypadDispatcher::dispatchKeyPressed(KeyCode key)
{
    if (mHeldKeys.count(key)) {
        return;
    }
    const KeypadDelegate* top = mEntries.empty() ? nullptr : mEntries.back()->delegate;
    if (mNavigator && !(top && top->takesKey(key)) && mNavigator->navigationKey(key)) {
        // Null marks the key as held by the navigator: repeats are still ignored, and the release
        // clears the record without calling a receiver.
        mHeldKeys[key] = nullptr;
        return;
    }
    dispatch(Kind::kPressed, key);
}

void KeypadDispatcher::dispatchKeyReleased(KeyCode key)
{
    auto held = mHeldKeys.find(key);
    if (held == mHeldKeys.end()) {
        return;
    }
    KeypadDelegate* delegate = held->second;
    // Erased before the call-back, which may change mHeldKeys itself and so invalidate `held`.
    mHeldKeys.erase(held);
    if (!delegate) {
        return;
    }
    auto entry = std::find_if(mEntries.begin(), mEntries.end(),
                              [delegate](const auto& candidate) { return candidate->delegate == delegate; });
    if (entry == mEntries.end()) {
        return;
    }
    // The handler may remove its own node (and so the last reference to it).
    RefPtr<Node> keepAlive = (*entry)->node;
    delegate->keyReleased(key);
}

void KeypadDispatcher::dispatch(Kind kind, KeyCode key)
{
    if (mEntries.empty()) {
        return;
    }
    KeypadDelegate* delegate = mEntries.back()->delegate;
    // The handler may remove its own node (and so the last reference to it).
    RefPtr<Node> keepAlive = mEntries.back()->node;
    switch (kind) {
    case Kind::kBack:
        delegate->keyBackClicked();
        break;
    case Kind::kMenu:
        delegate->keyMenuClicked();
        break;
    case Kind::kPressed:
        // Recorded before the call, so that a receiver removing itself in keyPressed also clears
        // this record; set afterwards, it would leave a pointer to a receiver that has gone.
        mHeldKeys[key] = delegate;
        delegate->keyPressed(key);
        break;
    }
}

} // namespace stage
