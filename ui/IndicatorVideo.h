#pragma once

#include "ui/Indicator.h"

/// The offer of free coins for a video: a fixed "+40" and a coin, no poll.
class IndicatorVideo : public Indicator {
public:
    static IndicatorVideo* create(stage::Ref* target, stage::SEL_MenuHandler callback);
    bool init(stage::Ref* target, stage::SEL_MenuHandler callback);

protected:
    IndicatorVideo() = default;
};
