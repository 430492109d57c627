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
/// this process's own, with the sound on the dummy driver and a fresh data folder.
HostRun runHost(const std::vector<std::string>& arguments,
                const std::vector<std::pair<std::string, std::string>>& environment);

/// A fresh folder under /tmp for one test's files, removed when this goes.
class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    /// The folder followed by `name`.
    std::string file(const std::string& name) const { return mPath + "/" + name; }
    /// Writes `text` into the file `name`; its path.
    std::string write(const std::string& name, const std::string& text) const;

private:
    std::string mPath;
};

} // namespace hosttest
