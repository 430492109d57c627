#pragma once

#include <string>

namespace desktop {

/// Exit codes of the runner.
constexpr int kExitOk = 0;
constexpr int kExitFailed = 1;
constexpr int kExitBadInput = 2;

/// One line for the user on stderr ("brimfrost: ..."), its names and file contents escaped so
/// that no byte of them reaches the terminal as a control sequence.
void complain(const std::string& message);

} // namespace desktop
