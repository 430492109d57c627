#pragma once

#include <functional>
#include <string>

namespace desktop {

/// Hands each line of `text` that holds something to `parseLine`: blank lines and lines whose
/// first non-blank character is "#" are skipped, a line's trailing "\r" is dropped. Stops at the
/// first line `parseLine` refuses, with "line N: reason" in `error`.
bool parseLines(const std::string& text, const std::function<bool(std::string& line, std::string& reason)>& parseLine,
                std::string& error);

} // namespace desktop
