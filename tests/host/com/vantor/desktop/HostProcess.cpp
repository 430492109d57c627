#include "tests/host/com/vantor/desktop/HostProcess.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

extern char** environ;

namespace hosttest {

ScratchFolder::ScratchFolder()
{
    char folder[] = "/tmp/brimfrost-host-run-XXXXXX";
    if (mkdtemp(folder)) {
        mPath = folder;
    } else {
        ADD_FAILURE() << "no scratch folder in /tmp";
    }
}

ScratchFolder::~ScratchFolder()
{
    if (!mPath.empty()) {
        std::error_code error;
        std::filesystem::remove_all(mPath, error);
    }
}

std::string ScratchFolder::write(const std::string& name, const std::string& text) const
{
    const std::string path = file(name);
    std::ofstream(path) << text;
    return path;
}

HostRun runHost(const std::vector<std::string>& arguments,
                const std::vector<std::pair<std::string, std::string>>& environment)
{
    HostRun run;
    ScratchFolder scratch;
    std::vector<std::pair<std::string, std::string>> settings = {{"SDL_AUDIODRIVER", "dummy"},
                                                                 {"BRIMFROST_DATA_DIR", scratch.file("data")}};
    settings.insert(settings.end(), environment.begin(), environment.end());
    std::vector<std::string> variables;
    for (char** entry = environ; *entry; ++entry) {
        const std::string variable = *entry;
        const std::string name = variable.substr(0, variable.find('='));
        bool replaced = false;
        for (const auto& setting : settings) {
            replaced = replaced || setting.first == name;
        }
        if (!replaced) {
            variables.push_back(variable);
        }
    }
    for (const auto& setting : settings) {
        variables.push_back(setting.first + "=" + setting.second);
    }
    std::vector<std::string> command = {BRIMFROST_HOST_LAUNCHER};
    command.insert(command.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv, envp;
    for (std::string& argument : command) {
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);
    for (std::string& variable : variables) {
        envp.push_back(variable.data());
    }
    envp.push_back(nullptr);

    const std::string log = scratch.file("host.log");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 2, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        ADD_FAILURE() << "cannot start " << BRIMFROST_HOST_LAUNCHER;
        return run;
    }
    int status = 0;
    if (waitpid(pid, &status, 0) == pid && WIFEXITED(status)) {
        run.exitCode = WEXITSTATUS(status);
    }
    std::ifstream in(log);
    std::stringstream text;
    text << in.rdbuf();
    run.log = text.str();
    return run;
}

} // namespace hosttest
