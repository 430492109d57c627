/*
 * Fills an IndicatorLook for the coin count and passes it to initIndicator, which builds the
 * nodes, shows the first number and starts the poll; create returns null when that fails.
 */
#include "ui/IndicatorCoins.h"

#include "core/GameEngine.h"
#include "platform/sound/Soundmanager.h"
#include "ui/Initialised.h"

IndicatorCoins* IndicatorCoins::create(stage::Ref* target, bool large, stage::SEL_MenuHandler callback)
{
    return initialised(new IndicatorCoins(),
                       [&](IndicatorCoins* indicator) { return indicator->init(target, large, callback); });
}

bool IndicatorCoins::init(stage::Ref* target, bool large, stage::SEL_MenuHandler callback)
{
    IndicatorLook look;
    look.plateFrame = "hud-indicator.png";
    // A set file wins over the frame named above.
    look.plateFile = large ? "hud-indicator-large.png" : nullptr;
    look.iconFrame = "hud-coins.png";
    look.labelX = large ? 90 : 70;
    look.value = &GameEngine::getCoins;
    look.riseSound = &Soundmanager::onCoinsSound;
    return initIndicator(look, target, callback);
}
