#pragma once

#include "ui/Indicator.h"

/// the remaining uses of the professional stick; the number pops with the stick sound when it rises.
class IndicatorStick : public Indicator {
public:
    static IndicatorStick* create(stage::Ref* target, stage::SEL_MenuHandler callback);
    bool init(stage::Ref* target, stage::SEL_MenuHandler callback);

protected:
    IndicatorStick() = default;
};
