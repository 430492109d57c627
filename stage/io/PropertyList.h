#pragma once

#include "stage/io/Value.h"

#include <string>

namespace stage {

/// Reads XML property lists (dict, array, string, integer, real, true, false).
/// A missing or malformed file gives an empty result and one log line (tag "PropertyList").
namespace PropertyList {

/// The root dictionary of a file (a relative name is looked up in the resource folder).
ValueMap readDictionary(const std::string& path);
/// The same from text in memory.
ValueMap parseDictionary(const std::string& xml);
/// The root value, whatever its type; a null value on failure.
Value parse(const std::string& xml);

} // namespace PropertyList

} // namespace stage
