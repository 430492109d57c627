#pragma once

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace desktop::test {

/// Runs the built program headless with `arguments` on the data folder `dataDir`; its standard
/// output goes to `output`. Returns its exit code, -1 when it did not exit.
inline int runProgram(const std::string& dataDir, const std::string& arguments, std::string& output)
{
    const std::string outFile = dataDir + "out.txt";
    const std::string command = "BRIMFROST_DATA_DIR='" + dataDir + "' SDL_AUDIODRIVER=dummy '" +
                                BRIMFROST_RUNNER_PATH + "' --headless " + arguments + " >'" + outFile +
                                "' 2>/dev/null";
    const int status = std::system(command.c_str());
    std::ifstream file(outFile);
    std::stringstream text;
    text << file.rdbuf();
    output = text.str();
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

/// Starts the built program with `arguments` on the data folder `dataDir`, with the extra
/// environment `settings` ("NAME=VALUE"); its standard error goes to dataDir + "stderr.txt".
/// Returns its process id.
inline pid_t startProgram(const std::string& dataDir, const std::vector<std::string>& arguments,
                          const std::vector<std::string>& settings = {})
{
    const std::string errors = dataDir + "stderr.txt";
    const pid_t pid = fork();
    if (pid != 0) {
        return pid;
    }
    setenv("BRIMFROST_DATA_DIR", dataDir.c_str(), 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    for (const std::string& setting : settings) {
        const std::size_t equals = setting.find('=');
        setenv(setting.substr(0, equals).c_str(), setting.substr(equals + 1).c_str(), 1);
    }
    std::freopen(errors.c_str(), "w", stderr);
    std::freopen("/dev/null", "w", stdout);
    std::vector<char*> argv{const_cast<char*>(BRIMFROST_RUNNER_PATH)};
    for (const std::string& argument : arguments) {
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);
    execv(BRIMFROST_RUNNER_PATH, argv.data());
    _exit(127);
}

/// Waits up to `seconds` for a program started so to say something on its standard error (its
/// start-up lines come once it runs); false if it did not.
inline bool waitUntilItSpeaks(const std::string& dataDir, int seconds)
{
    for (int tries = 0; tries < seconds * 20; ++tries) {
        std::error_code notYet;
        const auto size = std::filesystem::file_size(dataDir + "stderr.txt", notYet);
        if (!notYet && size > 0) {
            return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
}

/// Waits up to `seconds` for `pid` to end; its exit code, or -1 when it did not exit by itself
/// (it is then killed).
inline int waitForExit(pid_t pid, int seconds)
{
    for (int tries = 0; tries < seconds * 20; ++tries) {
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid) {
            return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    return -1;
}

} // namespace desktop::test
