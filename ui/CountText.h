#pragma once

#include <cstddef>
#include <string>

/// A localised count line ("%d coins"): the first "%d" of `format` becomes `value` and "%%"
/// becomes "%"; anything else is kept as written, so a translation with a stray conversion can
/// never read arguments that are not there. Cut to `maxLength` bytes, never inside a UTF-8
/// character.
std::string formatCount(const char* format, int value, std::size_t maxLength);
