/*
 * Forwards input to the director and its dispatchers, looked up afresh on each call, and keeps two
 * flags of its own, one for quitting and one for being in the background. Controller events come
 * back into keyPressed(), keyReleased(), backKey() and acceleration() by way of GamepadKeys, so
 * they meet the same rules as the keyboard.
 */
#include "stage/input/InputReceiver.h"

#include "stage/core/Application.h"
#include "stage/core/Director.h"
#include "stage/core/ImeDispatcher.h"

namespace stage {

void DirectorInput::touchesBegan(const TouchPoints& touches)
{
    Director::getInstance()->dispatchTouchesBegan(touches);
}

void DirectorInput::touchesMoved(const TouchPoints& touches)
{
    Director::getInstance()->dispatchTouchesMoved(touches);
}

void DirectorInput::touchesEnded(const TouchPoints& touches)
{
    Director::getInstance()->dispatchTouchesEnded(touches);
}

void DirectorInput::touchesCancelled(const TouchPoints& touches)
{
    Director::getInstance()->dispatchTouchesCancelled(touches);
}

void DirectorInput::backKey()
{
    if (!Director::getInstance()->getKeypadDispatcher()->dispatchBackKey()) {
        mQuitRequested = true;
    }
}

bool DirectorInput::isQuitRequested() const
{
    // The flag stays up once raised, as nothing in this class lowers it.
    return mQuitRequested || Director::getInstance()->hasEnded();
}

void DirectorInput::keyPressed(KeyCode key)
{
    Director* director = Director::getInstance();
    if (director->getImeDispatcher()->getAttachedDelegate()) {
        if (key == KeyCode::kReturn) {
            director->dispatchTextInput("\n");
        }
        // Typed characters arrive through textInput(), so the key itself is dropped here.
        return;
    }
    director->getKeypadDispatcher()->dispatchKeyPressed(key);
}

void DirectorInput::keyReleased(KeyCode key)
{
    // Releases go out even while a text field is attached, so a key pressed before typing began
    // does not stay held.
    Director::getInstance()->getKeypadDispatcher()->dispatchKeyReleased(key);
}

void DirectorInput::acceleration(const Acceleration& acceleration)
{
    Director::getInstance()->dispatchAcceleration(acceleration);
}

void DirectorInput::textInput(const std::string& utf8)
{
    Director::getInstance()->dispatchTextInput(utf8);
}

void DirectorInput::deleteBackward()
{
    Director::getInstance()->dispatchDeleteBackward();
}

void DirectorInput::enterBackground()
{
    if (mInBackground) {
        return;
    }
    mInBackground = true;
    if (Application* application = Application::getInstance()) {
        application->applicationDidEnterBackground();
    }
}

void DirectorInput::enterForeground()
{
    // The app starts in the foreground, so a first call without a background before it does
    // nothing.
    if (!mInBackground) {
        return;
    }
    mInBackground = false;
    if (Application* application = Application::getInstance()) {
        application->applicationWillEnterForeground();
    }
}

} // namespace stage
