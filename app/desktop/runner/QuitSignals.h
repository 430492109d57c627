#pragma once

namespace desktop {

/// SIGINT and SIGTERM (Ctrl-C, `kill`, `timeout`) end a run as a closed window does: the runner
/// reads the flag each frame and leaves through the background, so the state is written. The
/// handlers go in only where the signal still has its default action, so a host that handles
/// them itself keeps its own.
void installQuitSignals();

/// Whether one of those signals came since the handlers went in.
bool quitSignalReceived();

} // namespace desktop
