#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>

/// A localised count line ("%d coins"): the first "%d" of `format` becomes `value` and "%%"
/// becomes "%"; anything else is kept as written, so a translation with a stray conversion can
/// never read arguments that are not there. Cut to `maxLength` bytes, never inside a UTF-8
/// character.
std::string formatCount(const char* format, int value, std::size_t maxLength);
/// The same with several counts ("%d to %d characters"): the n-th "%d" becomes the n-th value;
/// a "%d" beyond the values is kept as written.
std::string formatCounts(const char* format, std::initializer_list<int> values, std::size_t maxLength);
