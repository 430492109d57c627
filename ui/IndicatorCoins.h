#pragma once

#include "ui/Indicator.h"

/// The coin balance. The large plate (a separate image) is for the before-match screen.
class IndicatorCoins : public Indicator {
public:
    static IndicatorCoins* create(stage::Ref* target, bool large, stage::SEL_MenuHandler callback);
    bool init(stage::Ref* target, bool large, stage::SEL_MenuHandler callback);

protected:
    IndicatorCoins() = default;
};
