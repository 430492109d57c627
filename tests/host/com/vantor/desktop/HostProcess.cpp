/*
 * Starts the host's launcher as a child process and collects its exit code and stderr. The child's
 * environment is built from defaults, the caller's entries and whatever this process has that
 * neither names. Its stderr goes to a file in a scratch folder, which is also what gets polled
 * when the caller wants a TERM sent after a certain text. The child is always waited for before
 * the log is read for the result.
 */
#include "tests/host/com/vantor/desktop/HostProcess.h"

#include "tests/host/com/vantor/desktop/TestServices.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <map>

extern char** environ;

namespace hosttest {


HostRun runHost(const std::vector<std::string>& arguments,
                const std::vector<std::pair<std::string, std::string>>& environment, const std::string& terminateAfter)
{
    HostRun run;
    stage::test::TempDir scratch;
    std::map<std::string, std::string> settings = {{"SDL_AUDIODRIVER", "dummy"},
                                                   {"BRIMFROST_DATA_DIR", scratch.path() + "data"}};
#ifdef BRIMFROST_SANITIZER_JVM_PRELOAD
    // A sanitized library in the Java launcher needs the runtimes loaded first.
    settings["LD_PRELOAD"] = BRIMFROST_SANITIZER_JVM_PRELOAD;
    settings["ASAN_OPTIONS"] = BRIMFROST_SANITIZER_JVM_ASAN_OPTIONS;
#endif
    // The caller's entries come after the defaults and replace them; a BRIMFROST_DATA_DIR given
    // here wins over the scratch one.
    for (const auto& [name, value] : environment) {
        settings[name] = value;
    }
    std::vector<std::string> variables;
    for (char** entry = environ; *entry; ++entry) {
        const std::string variable = *entry;
        // An inherited variable is dropped when settings has its name, the part before the first
        // '=', so no name reaches the child twice.
        if (!settings.count(variable.substr(0, variable.find('=')))) {
            variables.push_back(variable);
        }
    }
    for (const auto& [name, value] : settings) {
        variables.push_back(name + "=" + value);
    }
    std::vector<std::string> command = {BRIMFROST_HOST_LAUNCHER};
    command.insert(command.end(), arguments.begin(), arguments.end());
    // These point into the strings of command and variables, which must stay unchanged until the
    // spawn; posix_spawn needs both arrays to end in a null pointer.
    std::vector<char*> argv, envp;
    for (std::string& argument : command) {
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);
    for (std::string& variable : variables) {
        envp.push_back(variable.data());
    }
    envp.push_back(nullptr);

    const std::string log = scratch.path() + "host.log";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 2, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    // posix_spawn returns the error number itself; run still holds exitCode -1 and an empty log.
    if (spawned != 0) {
        ADD_FAILURE() << "cannot start " << BRIMFROST_HOST_LAUNCHER;
        return run;
    }
    if (!terminateAfter.empty()) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::minutes(1);
        while (readFile(log).find(terminateAfter) == std::string::npos) {
            if (std::chrono::steady_clock::now() > end) {
                ADD_FAILURE() << "the host never logged '" << terminateAfter << "'";
                kill(pid, SIGKILL);
                break;
            }
            usleep(20000);
        }
        // After the SIGKILL above this has no effect: the child is not yet waited for, so its pid
        // still belongs to it.
        kill(pid, SIGTERM);
    }
    int status = 0;
    // Death by a signal is not WIFEXITED and leaves -1; a host that handles the TERM and exits
    // with 0 gives 0.
    if (waitpid(pid, &status, 0) == pid && WIFEXITED(status)) {
        run.exitCode = WEXITSTATUS(status);
    }
    run.log = readFile(log);
    return run;
}

} // namespace hosttest
