#pragma once

// The desktop host as players start it: `brimfrost-host` in a process of its own, its own VM and
// the game's library, with the host's settings as environment variables.

#include <string>
#include <utility>
#include <vector>

namespace hosttest {

/// How a run of the host ended: its exit code (-1 when it could not be started or was killed)
/// and everything it wrote to stderr, where the game's log lines go.
struct HostRun {
    int exitCode = -1;
    std::string log;
};

/// Runs `brimfrost-host` with `arguments` until it ends; `environment` is set (NAME, value) over
/// this process's own, with the sound on the dummy driver and a fresh data folder unless it names
/// one. With `terminateAfter`, the host gets a TERM once its log holds that text (it is killed,
/// with a test failure, when it does not come within a minute).
HostRun runHost(const std::vector<std::string>& arguments,
                const std::vector<std::pair<std::string, std::string>>& environment,
                const std::string& terminateAfter = "");

} // namespace hosttest
