#pragma once

#include <functional>

/// Hands `work` to the engine's main thread: it runs at the start of the next frame. Callable
/// from any thread; the host's call-backs use it before they touch any game state. `work` must
/// own what it needs (copy strings into it).
void runOnMainThread(std::function<void()> work);
