#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace stage {

/// Small helpers over UTF-8 text, shared by the labels, the text field and the Java bridge.
namespace utf8 {

/// The code points of `text`; a malformed byte becomes U+FFFD so no text is ever rejected whole.
std::vector<char32_t> decode(const std::string& text);
/// `text` with every malformed byte (stray, cut-off, overlong, surrogate) replaced by U+FFFD,
/// so that libraries that reject bad UTF-8 still draw the rest.
std::string sanitized(const std::string& text);
/// The number of characters, a malformed byte counting as one (as decode() sees them).
std::size_t characterCount(const std::string& text);
/// The byte length of the character that starts at `offset` (1 for a malformed byte, 0 at the end).
std::size_t characterLengthAt(const std::string& text, std::size_t offset);
/// The byte length of the last whole character (0 for empty text).
std::size_t lastCharacterLength(const std::string& text);

} // namespace utf8

} // namespace stage
