/*
 * Splits a text into lines and leaves their meaning to the caller's callback.
 */
#include "app/desktop/text/TextLines.h"

#include <sstream>

namespace desktop {

bool parseLines(const std::string& text, const std::function<bool(std::string& line, std::string& reason)>& parseLine,
                std::string& error)
{
    std::istringstream lines(text);
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        ++number;
        // Must precede the blank test, or a lone "\r" would reach parseLine.
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        std::size_t first = line.find_first_not_of(" \t");
        if (first == std::string::npos || line[first] == '#') {
            continue;
        }
        std::string reason;
        if (!parseLine(line, reason)) {
            error = "line " + std::to_string(number) + ": " + reason;
            return false;
        }
    }
    return true;
}

} // namespace desktop
