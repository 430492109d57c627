/*
 * Runs one table of valid, cut-off and malformed strings through counting, last-character length
 * and decoding, so the three functions have to agree on where each character ends. Sanitizing is
 * checked apart, on one broken and one valid string.
 */
#include "stage/base/Utf8.h"

#include <gtest/gtest.h>

using namespace stage;

TEST(Utf8, CountsDecodesAndFindsTheLastCharacter)
{
    struct Case {
        std::string text;
        std::size_t count;
        // In bytes, not characters: "abЖ" gives 2, as Ж takes two bytes in UTF-8.
        std::size_t lastLength;
        std::u32string decoded;
    } cases[] = {
        {"", 0, 0, U""},
        {"abc", 3, 1, U"abc"},
        {"Жab", 3, 1, U"Жab"},
        {"abЖ", 3, 2, U"abЖ"},
        {"Hyvää", 5, 2, U"Hyvää"},
        {"€", 1, 3, U"€"},
        {"a😀", 2, 4, U"a😀"},
        // A stray continuation byte or a cut-off character counts as one broken character.
        {"a\x80", 2, 1, U"a\uFFFD"},
        {"a\xD0", 2, 1, U"a\uFFFD"},
        // Overlong NUL (modified UTF-8), a surrogate half, past U+10FFFF.
        {"\xC0\x80", 2, 1, U"\uFFFD\uFFFD"},
        {"\xED\xA0\x80", 3, 1, U"\uFFFD\uFFFD\uFFFD"},
        {"\xF4\x90\x80\x80", 4, 1, U"\uFFFD\uFFFD\uFFFD\uFFFD"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(utf8::characterCount(c.text), c.count) << c.text;
        EXPECT_EQ(utf8::lastCharacterLength(c.text), c.lastLength) << c.text;
        std::vector<char32_t> decoded = utf8::decode(c.text);
        EXPECT_EQ(std::u32string(decoded.begin(), decoded.end()), c.decoded) << c.text;
    }
    // The lone 0xFF turns into EF BF BD, the UTF-8 form of U+FFFD.
    EXPECT_EQ(utf8::sanitized("Hyvä\xFF!"), "Hyvä\xEF\xBF\xBD!");
    EXPECT_EQ(utf8::sanitized("Привет"), "Привет");
}
