#pragma once

#include <string>

namespace desktop {

/// A whole decimal number in [minimum, maximum], nothing else in the text (no sign, no space).
bool parseInt(const std::string& text, int minimum, int maximum, int& out);

} // namespace desktop
