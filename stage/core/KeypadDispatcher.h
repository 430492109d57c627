#pragma once

#include <map>
#include <memory>
#include <vector>

namespace stage {

class Node;

/// The keys of a desktop keyboard a screen may take besides the back key (Escape), such as the
/// arrows that press a screen's on-screen arrows and Space that taps it.
enum class KeyCode {
    kLeft,
    kRight,
    kUp,
    kDown,
    kSpace,
    kReturn,
    /// Pause (a keyboard's Pause key, a game controller's Start).
    kPause,
};

/// Every key code, for tables and scripts.
inline constexpr KeyCode kAllKeyCodes[] = {KeyCode::kLeft,  KeyCode::kRight,  KeyCode::kUp,   KeyCode::kDown,
                                           KeyCode::kSpace, KeyCode::kReturn, KeyCode::kPause};
/// The key's name in scripts and journals: "left", "right", "up", "down", "space", "return",
/// "pause".
const char* keyCodeName(KeyCode key);

/// Receives the device's back and menu keys, and the keys of a keyboard.
class KeypadDelegate {
public:
    virtual ~KeypadDelegate() = default;
    virtual void keyBackClicked() {}
    virtual void keyMenuClicked() {}
    /// A key went down. Held keys are not repeated; several keys can be held at once.
    virtual void keyPressed(KeyCode key) {}
    /// A key this receiver got the press of came up.
    virtual void keyReleased(KeyCode key) {}
    /// Whether this receiver uses `key` itself now (the match's arrows while it plays). A key it
    /// does not use is first offered to the key navigator, which moves a focus between buttons.
    virtual bool takesKey(KeyCode key) const { return false; }
};

/// Moves a focus between the buttons on screen by keys: offered each key press the top
/// receiver does not take itself, before that receiver gets it.
class KeyNavigator {
public:
    virtual ~KeyNavigator() = default;
    /// True when the navigator used the key; it then gets no release and the receiver nothing.
    virtual bool navigationKey(KeyCode key) = 0;
};

/// Hands the keys to the most recently registered receiver only, so that a dialog opened over
/// a screen takes the back key (and the keyboard) from it. Registering again makes a receiver
/// the most recent. A key's release goes to the receiver that got its press, even when another
/// has registered since, so a screen never keeps a key held that came up; a receiver that has
/// gone gets no release.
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
    /// The one key navigator (null: none). It is not a receiver: removing them all keeps it.
    void setNavigator(KeyNavigator* navigator) { mNavigator = navigator; }
    KeyNavigator* getNavigator() const { return mNavigator; }

    /// False when no receiver is registered: the key was not taken, and the runner (as the
    /// phone would) leaves the game.
    bool dispatchBackKey();
    void dispatchMenuKey();
    /// A press of a key already held is ignored, and so is a release of a key not held.
    void dispatchKeyPressed(KeyCode key);
    void dispatchKeyReleased(KeyCode key);

private:
    struct Entry;
    enum class Kind { kBack, kMenu, kPressed };
    void dispatch(Kind kind, KeyCode key = KeyCode::kLeft);
    /// Takes the entries of `delegate` out of the list and hands them over.
    std::vector<std::unique_ptr<Entry>> takeEntries(KeypadDelegate* delegate);

    std::vector<std::unique_ptr<Entry>> mEntries;
    /// Each held key and the receiver that got its press (null: the navigator used it).
    std::map<KeyCode, KeypadDelegate*> mHeldKeys;
    KeyNavigator* mNavigator = nullptr;
};

} // namespace stage
