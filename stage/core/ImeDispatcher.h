#pragma once

#include <functional>
#include <string>

namespace stage {

/// Something that takes typed text (a text field). At most one is attached at a time; while
/// one is attached the platform keyboard is shown. It detaches itself when destroyed.
class ImeDelegate {
public:
    virtual ~ImeDelegate();
    virtual bool canAttachWithIME() { return true; }
    virtual void didAttachWithIME() {}
    virtual bool canDetachWithIME() { return true; }
    virtual void didDetachWithIME() {}
    /// UTF-8 text typed by the user.
    virtual void insertText(const std::string& text) {}
    virtual void deleteBackward() {}
};

/// Routes typed text to the attached delegate and switches the platform keyboard on and off.
/// A process-wide instance (getInstance) so that delegates can detach in their destructors.
class ImeDispatcher {
public:
    static ImeDispatcher* getInstance();

    /// Attaches `delegate` when it agrees and the attached one (if any) agrees to let go.
    bool attachDelegateWithIME(ImeDelegate* delegate);
    /// Detaches `delegate` if it is the attached one and agrees.
    bool detachDelegateWithIME(ImeDelegate* delegate);
    /// Forgets `delegate` without asking it (it is going away).
    void removeDelegate(ImeDelegate* delegate);
    /// Forgets the attached delegate without asking it, and hides the keyboard.
    void reset();
    ImeDelegate* getAttachedDelegate() const { return mAttached; }

    void dispatchInsertText(const std::string& text);
    void dispatchDeleteBackward();

    /// Called with true to show the platform keyboard and false to hide it (the runner sets it).
    void setKeyboardHook(std::function<void(bool)> hook) { mKeyboardHook = std::move(hook); }

private:
    ImeDispatcher() = default;
    void showKeyboard(bool show);

    ImeDelegate* mAttached = nullptr;
    std::function<void(bool)> mKeyboardHook;
};

} // namespace stage
