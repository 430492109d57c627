/*
 * Hands input on to the running game as it comes in: touches, the back key, tilt and typed text go
 * to the Director's dispatch methods, moves to the background and back go to the Application.
 * Nothing is queued or altered here, so the calls go on in the order they were made. Both
 * singletons are looked up anew for each call and not kept.
 */
#include "stage/backend/sdl/InputReceiver.h"

#include "stage/core/Application.h"
#include "stage/core/Director.h"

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
    Director::getInstance()->dispatchBackKey();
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
    // Without an Application the change is dropped here; the Director is not told of it.
    if (Application* application = Application::getInstance()) {
        application->applicationDidEnterBackground();
    }
}

void DirectorInput::enterForeground()
{
    if (Application* application = Application::getInstance()) {
        application->applicationWillEnterForeground();
    }
}

} // namespace stage
