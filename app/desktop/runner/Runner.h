#pragma once

#include "app/desktop/runner/Complaint.h"
#include "app/desktop/runner/RunnerOptions.h"

#include <string>
#include <vector>

namespace desktop {

/// Runs the application as `options` say: sets the resource folder, makes the backend (a window
/// or the headless one), starts the application and runs the frames, feeding the script's input
/// and saving the screenshots asked for. Messages for the user go to stderr. Returns an exit
/// code: a malformed script is bad input; no window, a failed start or an unwritten screenshot
/// is a failure.
int run(const RunnerOptions& options);

/// Reads the command line (without the program name) and runs; a bad argument prints the
/// reason and the usage and gives kExitBadInput.
int runCommandLine(const std::vector<std::string>& arguments);

} // namespace desktop
