#pragma once

#include "menus/CheckboxSettingsItem.h"

/// The row that switches reduced motion on and off ("reducedMotion"): no flashes, no shaking,
/// gentler fireworks.
class ReducedMotionSettingsItem : public CheckboxSettingsItem {
public:
    static ReducedMotionSettingsItem* create();
    bool init() override;

protected:
    ReducedMotionSettingsItem() = default;
};
