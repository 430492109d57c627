/*
 * Describes a polled counter on the small plate and leaves building and polling to initIndicator;
 * create returns null when that fails.
 */
#include "ui/IndicatorPads.h"

#include "core/GameEngine.h"
#include "platform/sound/Soundmanager.h"
#include "ui/Initialised.h"

IndicatorPads* IndicatorPads::create(stage::Ref* target, stage::SEL_MenuHandler callback)
{
    return initialised(new IndicatorPads(), [&](IndicatorPads* indicator) { return indicator->init(target, callback); });
}

bool IndicatorPads::init(stage::Ref* target, stage::SEL_MenuHandler callback)
{
    IndicatorLook look;
    look.plateFrame = "hud-indicator-small.png";
    look.iconFrame = "hud-pads.png";
    look.labelX = 55;
    look.value = &GameEngine::getPads;
    // The poll plays this when the number rises, not when it falls.
    look.riseSound = &Soundmanager::onStickSound;
    return initIndicator(look, target, callback);
}
