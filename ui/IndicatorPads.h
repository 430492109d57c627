#pragma once

#include "ui/Indicator.h"

/// the remaining uses of the professional pads; the number pops with the stick sound when it rises.
class IndicatorPads : public Indicator {
public:
    static IndicatorPads* create(stage::Ref* target, stage::SEL_MenuHandler callback);
    bool init(stage::Ref* target, stage::SEL_MenuHandler callback);

protected:
    IndicatorPads() = default;
};
