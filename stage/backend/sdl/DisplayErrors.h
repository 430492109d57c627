#pragma once

#include <functional>

struct SDL_Window;

namespace stage {

/// Keeps the window system's errors from ending the process behind the game's back. On an X11
/// window: an error about a window or a drawable (the window destroyed under the game) raises
/// the flag displayLost() reads, so the runner can leave as when the window closes, state
/// written; any other error is logged and play goes on; a lost connection to the display calls
/// `onConnectionLost` (which writes the state) before the process ends, as the display library
/// ends it. Elsewhere it does nothing. Main thread only (the display library calls in on it).
void watchDisplayErrors(SDL_Window* window, std::function<void()> onConnectionLost);

/// Whether the display said the window is gone since watchDisplayErrors().
bool displayLost();

} // namespace stage
