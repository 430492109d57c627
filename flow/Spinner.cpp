/*
 * Shows the loading picture and turns it one revolution a second, once or without end. Starting a
 * turn first stops what the sprite was running, so a new request replaces the old one instead of
 * adding to its speed. A null sprite is accepted wherever one is passed in, because addSpinner()
 * hands on null when it gets no picture.
 */
#include "flow/Spinner.h"

#include "stage/action/Actions.h"
#include "stage/scene/Sprite.h"
#include "ui/ContinueButton.h"
#include "ui/LayoutFrame.h"
#include "ui/Picture.h"

using namespace stage;

namespace {

constexpr float kSpinSeconds = 1;

} // namespace

Sprite* addSpinner(Node* parent, int z, const ContinueButton* arrow)
{
    Sprite* spinner = addPicture(parent, "downloading.png", z);
    if (spinner) {
        const Vec2 f = screenFactors();
        spinner->setPosition(arrow ? arrow->getPosition() : Vec2(640 * f.x, 80 * f.y));
        spinner->setScale(screenScale());
    }
    return spinner;
}

void spinOnce(Sprite* spinner, Node* target, SEL_CallFunc then)
{
    if (!spinner) {
        // Without its picture the screen still goes on after the spinner's second.
        if (then) {
            target->runAction(Sequence::create(DelayTime::create(kSpinSeconds), CallFunc::create(target, then), nullptr));
        }
        return;
    }
    // Stopping the earlier turn also drops the callback waiting at its end, so only the `then` of
    // the latest call is reached.
    spinner->stopAllActions();
    spinner->setVisible(true);
    ActionInterval* turn = RotateBy::create(kSpinSeconds, 360);
    if (then) {
        spinner->runAction(Sequence::create(turn, CallFunc::create(target, then), nullptr));
    } else {
        spinner->runAction(turn);
    }
}

void spinForever(Sprite* spinner)
{
    if (!spinner) {
        return;
    }
    spinner->stopAllActions();
    spinner->setVisible(true);
    spinner->runAction(RepeatForever::create(RotateBy::create(kSpinSeconds, 360)));
}

void stopSpinner(Sprite* spinner)
{
    if (spinner) {
        spinner->stopAllActions();
        spinner->setVisible(false);
    }
}
