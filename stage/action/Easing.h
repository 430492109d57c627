#pragma once

namespace stage::easing {

// Easing curves: each maps the linear progress t (0 to 1) to the eased progress, 0 at 0 and 1
// at 1. Back and elastic curves overshoot on purpose.

/// Pulls back a little before moving forward.
float backIn(float t);
/// Overshoots the end a little and settles back.
float backOut(float t);
/// Fast start that slows down exponentially.
float exponentialOut(float t);
/// Overshoots and swings around the end; `period` is the length of one swing (0.3 is usual).
float elasticOut(float t, float period = 0.3f);
/// The plain elastic ease: swings about the start, crosses the middle at t = 0.5 and swings
/// about the end, point-symmetric (f(1 − t) = 1 − f(t)), so the same curve takes a node out and
/// back. Its swings are half as high as elastic-out's; 0.45 is the usual period for both halves.
float elasticInOut(float t, float period = 0.45f);
/// t to the power `rate`: a slow start.
float easeIn(float t, float rate);
/// t to the power 1 / `rate`: a slow end.
float easeOut(float t, float rate);
/// Slow start and slow end along a half cosine.
float sineInOut(float t);

} // namespace stage::easing
