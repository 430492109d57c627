/*
 * Reads UTF-8 with one shared rule for what a character is: characterLengthAt checks the lead
 * byte, the continuation bytes and the decoded value, and answers 1 for anything malformed. The
 * other functions step through the text by that length, so they agree on where characters start.
 * Inside the text the length is at least 1, which is what ends their loops.
 */
#include "stage/base/Utf8.h"

namespace stage::utf8 {

namespace {

bool isContinuation(unsigned char byte)
{
    return (byte & 0xC0) == 0x80;
}

// The length a lead byte announces, or 0 when it cannot start a character.
std::size_t announcedLength(unsigned char lead)
{
    if (lead < 0x80) {
        return 1;
    }
    if ((lead & 0xE0) == 0xC0) {
        return 2;
    }
    if ((lead & 0xF0) == 0xE0) {
        return 3;
    }
    if ((lead & 0xF8) == 0xF0) {
        return 4;
    }
    return 0;
}

// The code point of a sequence already known to be `length` bytes of lead and continuations.
char32_t decodeAt(const std::string& text, std::size_t offset, std::size_t length)
{
    // Indexed by length, the mask strips the length bits from the lead byte; each continuation
    // then adds six bits. For E2 82 AC that gives 0x2, 0x82 and at last 0x20AC.
    static constexpr unsigned char kLeadMask[] = {0, 0x7F, 0x1F, 0x0F, 0x07};
    char32_t codePoint = static_cast<unsigned char>(text[offset]) & kLeadMask[length];
    for (std::size_t i = 1; i < length; ++i) {
        codePoint = (codePoint << 6) | (static_cast<unsigned char>(text[offset + i]) & 0x3F);
    }
    return codePoint;
}

} // namespace

std::size_t characterLengthAt(const std::string& text, std::size_t offset)
{
    if (offset >= text.size()) {
        return 0;
    }
    std::size_t length = announcedLength(static_cast<unsigned char>(text[offset]));
    // A bad lead or a sequence cut off by the end counts as a single byte, so the next step can
    // pick up again at the very next byte.
    if (length == 0 || offset + length > text.size()) {
        return 1;
    }
    for (std::size_t i = 1; i < length; ++i) {
        if (!isContinuation(static_cast<unsigned char>(text[offset + i]))) {
            return 1;
        }
    }
    // Overlong forms, surrogates and values past U+10FFFF are not text either.
    char32_t codePoint = decodeAt(text, offset, length);
    // The smallest value that needs each length: C0 80 decodes to 0, which is below 0x80 for two
    // bytes, so it is refused as overlong.
    static constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (codePoint < kSmallest[length] || (codePoint >= 0xD800 && codePoint <= 0xDFFF) || codePoint > 0x10FFFF) {
        return 1;
    }
    return length;
}

std::vector<char32_t> decode(const std::string& text)
{
    std::vector<char32_t> result;
    result.reserve(text.size());
    for (std::size_t offset = 0; offset < text.size();) {
        std::size_t length = characterLengthAt(text, offset);
        auto lead = static_cast<unsigned char>(text[offset]);
        // Length 1 alone does not mean malformed, as ASCII has it too; the high bit of the byte
        // tells them apart.
        result.push_back(length == 1 && lead >= 0x80 ? 0xFFFD : decodeAt(text, offset, length));
        offset += length;
    }
    return result;
}

std::string sanitized(const std::string& text)
{
    std::string result;
    result.reserve(text.size());
    for (std::size_t offset = 0; offset < text.size();) {
        std::size_t length = characterLengthAt(text, offset);
        if (length == 1 && static_cast<unsigned char>(text[offset]) >= 0x80) {
            result += "\xEF\xBF\xBD";
        } else {
            result.append(text, offset, length);
        }
        offset += length;
    }
    return result;
}

std::size_t characterCount(const std::string& text)
{
    std::size_t count = 0;
    for (std::size_t offset = 0; offset < text.size(); offset += characterLengthAt(text, offset)) {
        ++count;
    }
    return count;
}

std::size_t lastCharacterLength(const std::string& text)
{
    if (text.empty()) {
        return 0;
    }
    std::size_t start = text.size() - 1;
    // Walk back over at most three continuation bytes to the lead byte.
    while (start > 0 && text.size() - start < 4 && isContinuation(static_cast<unsigned char>(text[start]))) {
        --start;
    }
    std::size_t length = characterLengthAt(text, start);
    // The character must reach exactly to the end. In "a" followed by a stray 0x80 the walk stops
    // at "a", whose length 1 ends too early, so just the stray byte is counted.
    return start + length == text.size() ? length : 1;
}

} // namespace stage::utf8
