/*
 * Hands the arguments, without the program name, to runCommandLine, whose result becomes the exit
 * code.
 */
#include "app/desktop/runner/Runner.h"

#include <string>
#include <vector>

int main(int argc, char** argv)
{
    return desktop::runCommandLine(std::vector<std::string>(argv + 1, argv + argc));
}
