#pragma once

#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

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

} // namespace desktop::test
