#pragma once

/// Whether the player asked for reduced motion: no flashes, no shaking, gentler fireworks.
/// Every effect that flashes, shakes or bursts asks here.
bool reducedMotion();
