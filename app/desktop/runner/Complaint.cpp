/*
 * Writes the runner's escaped messages to stderr.
 */
#include "app/desktop/runner/Complaint.h"

#include "app/desktop/text/Printable.h"

#include <iostream>

namespace desktop {

void complain(const std::string& message)
{
    // The newline stays outside printable(), so it is written unescaped.
    std::cerr << "brimfrost: " << printable(message) << "\n";
}

} // namespace desktop
