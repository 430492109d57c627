/*
 * Converts a whole text to an int within given bounds and writes `out` only on success.
 */
#include "app/desktop/text/NumberText.h"

#include <cerrno>
#include <cstdlib>

namespace desktop {

bool parseInt(const std::string& text, int minimum, int maximum, int& out)
{
    // strtol itself would accept a leading plus or space.
    if (text.empty() || text[0] == '+' || text[0] == ' ') {
        return false;
    }
    errno = 0;
    char* end = nullptr;
    long value = std::strtol(text.c_str(), &end, 10);
    if (errno != 0 || *end != '\0' || value < minimum || value > maximum) {
        return false;
    }
    out = int(value);
    return true;
}

} // namespace desktop
