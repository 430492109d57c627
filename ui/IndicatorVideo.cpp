/*
 * Builds an indicator with a fixed text by leaving the look's value getter null, so initIndicator
 * schedules no poll.
 */
#include "ui/IndicatorVideo.h"

#include "ui/Initialised.h"
#include "ui/ShopAmounts.h"

#include <cstdio>

IndicatorVideo* IndicatorVideo::create(stage::Ref* target, stage::SEL_MenuHandler callback)
{
    return initialised(new IndicatorVideo(), [&](IndicatorVideo* indicator) { return indicator->init(target, callback); });
}

bool IndicatorVideo::init(stage::Ref* target, stage::SEL_MenuHandler callback)
{
    IndicatorLook look;
    look.plateFrame = "hud-indicator.png";
    look.iconFrame = "hud-video.png";
    look.labelX = 70;
    char text[32];
    // The coins a video pays, with the coin every other count of coins shows.
    std::snprintf(text, sizeof text, "+%d", kFreeVideoCoins);
    // A local buffer is enough: initIndicator gives the text to the label before returning and
    // clears its stored pointer.
    look.fixedText = text;
    look.textIconFrame = "hud-coins.png";
    return initIndicator(look, target, callback);
}
