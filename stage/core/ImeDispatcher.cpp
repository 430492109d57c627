/*
 * Keeps a single pointer to the delegate that takes typed text and forwards insertions and
 * deletions to it. Attaching and detaching first ask the delegates concerned, and a refusal leaves
 * the state as it was; removeDelegate and reset ask nobody. The keyboard hook follows these
 * changes, if one is set.
 */
#include "stage/core/ImeDispatcher.h"

#include "stage/base/Log.h"

namespace stage {

ImeDelegate::~ImeDelegate()
{
    // The derived part is already destroyed here, so removeDelegate must not call the delegate's
    // virtual functions.
    ImeDispatcher::getInstance()->removeDelegate(this);
}

ImeDispatcher* ImeDispatcher::getInstance()
{
    // Never destroyed: delegates destroyed at exit still reach it.
    static ImeDispatcher* sInstance = new ImeDispatcher();
    return sInstance;
}

bool ImeDispatcher::attachDelegateWithIME(ImeDelegate* delegate)
{
    if (!delegate) {
        return false;
    }
    if (delegate == mAttached) {
        return true;
    }
    if (mAttached && !mAttached->canDetachWithIME()) {
        return false;
    }
    if (!delegate->canAttachWithIME()) {
        return false;
    }
    // The pointer is cleared before the call-back, so the old delegate already sees itself
    // detached. The hook gets no false during a hand-over, just true again.
    if (ImeDelegate* previous = mAttached) {
        mAttached = nullptr;
        previous->didDetachWithIME();
    }
    mAttached = delegate;
    delegate->didAttachWithIME();
    showKeyboard(true);
    return true;
}

bool ImeDispatcher::detachDelegateWithIME(ImeDelegate* delegate)
{
    if (!delegate || delegate != mAttached || !delegate->canDetachWithIME()) {
        return false;
    }
    mAttached = nullptr;
    delegate->didDetachWithIME();
    showKeyboard(false);
    return true;
}

void ImeDispatcher::removeDelegate(ImeDelegate* delegate)
{
    if (delegate && delegate == mAttached) {
        reset();
    }
}

void ImeDispatcher::reset()
{
    // Without this test, destroying an unattached delegate would hide the keyboard another one is
    // using.
    if (mAttached) {
        mAttached = nullptr;
        showKeyboard(false);
    }
}

void ImeDispatcher::dispatchInsertText(const std::string& text)
{
    if (!mAttached) {
        logInfo("ImeDispatcher", "text typed with no text field attached, dropped");
        return;
    }
    if (!text.empty()) {
        mAttached->insertText(text);
    }
}

void ImeDispatcher::dispatchDeleteBackward()
{
    if (mAttached) {
        mAttached->deleteBackward();
    }
}

void ImeDispatcher::showKeyboard(bool show)
{
    if (mKeyboardHook) {
        mKeyboardHook(show);
    }
}

} // namespace stage
