/*
 * Describes a polled counter on the small plate for initIndicator to build; create returns null
 * when that fails.
 */
#include "ui/IndicatorStick.h"

#include "core/GameEngine.h"
#include "platform/sound/Soundmanager.h"
#include "ui/Initialised.h"

IndicatorStick* IndicatorStick::create(stage::Ref* target, stage::SEL_MenuHandler callback)
{
    return initialised(new IndicatorStick(), [&](IndicatorStick* indicator) { return indicator->init(target, callback); });
}

bool IndicatorStick::init(stage::Ref* target, stage::SEL_MenuHandler callback)
{
    IndicatorLook look;
    look.plateFrame = "hud-indicator-small.png";
    look.iconFrame = "hud-stick.png";
    look.labelX = 55;
    // A non-null getter makes this a value indicator: fixedText is then ignored.
    look.value = &GameEngine::getStick;
    look.riseSound = &Soundmanager::onStickSound;
    return initIndicator(look, target, callback);
}
