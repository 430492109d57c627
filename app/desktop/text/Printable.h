#pragma once

#include <string>

namespace desktop {

/// `text` made safe to print on a terminal: control characters (C0, DEL and the C1 range) and
/// bytes that are not UTF-8 become \xNN, a backslash becomes two; readable UTF-8 stays as it is.
std::string printable(const std::string& text);

} // namespace desktop
