#include "server/src/PlayerName.h"

#include "server/src/Secrets.h"

#include <utf8proc.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <memory>

namespace leaderboard {

namespace {

// Decodes one UTF-8 character at `i`; false for a stray, cut-off, overlong or surrogate
// sequence or one past U+10FFFF.
bool nextCodePoint(const std::string& text, std::size_t& i, char32_t& out)
{
    auto byte = [&](std::size_t at) { return static_cast<unsigned char>(text[at]); };
    unsigned char lead = byte(i);
    std::size_t length = lead < 0x80 ? 1 : (lead >> 5) == 6 ? 2 : (lead >> 4) == 14 ? 3 : (lead >> 3) == 30 ? 4 : 0;
    if (length == 0 || i + length > text.size()) {
        return false;
    }
    char32_t code = length == 1 ? lead : lead & (0x7f >> length);
    for (std::size_t k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xc0) != 0x80) {
            return false;
        }
        code = (code << 6) | (byte(i + k) & 0x3f);
    }
    static constexpr std::array<char32_t, 5> kSmallest = {0, 0, 0x80, 0x800, 0x10000};
    if (code < kSmallest[length] || code > 0x10ffff || (code >= 0xd800 && code <= 0xdfff)) {
        return false;
    }
    i += length;
    out = code;
    return true;
}

bool isControl(char32_t c)
{
    return c < 0x20 || (c >= 0x7f && c <= 0x9f) || c == 0x2028 || c == 0x2029;
}

// Characters that change the direction of the text around them: a name could reverse the
// row it is shown in.
bool isBidiControl(char32_t c)
{
    return c == 0x061c || c == 0x200e || c == 0x200f || (c >= 0x202a && c <= 0x202e) || (c >= 0x2066 && c <= 0x2069);
}

bool isNoncharacter(char32_t c)
{
    return (c >= 0xfdd0 && c <= 0xfdef) || (c & 0xfffe) == 0xfffe;
}

bool isTag(char32_t c)
{
    return c >= 0xe0000 && c <= 0xe007f;
}

// The zero-width joiners: Persian and Indic spellings and emoji sequences need them.
bool isJoiner(char32_t c)
{
    return c == 0x200c || c == 0x200d;
}

bool isMark(utf8proc_category_t category)
{
    return category == UTF8PROC_CATEGORY_MN || category == UTF8PROC_CATEGORY_MC || category == UTF8PROC_CATEGORY_ME;
}

// Drawn as nothing or as empty space: blanks, default-ignorable characters (the Hangul fillers
// among them), marks, and the blank braille pattern.
bool isVisible(char32_t c)
{
    auto code = static_cast<utf8proc_int32_t>(c);
    utf8proc_category_t category = utf8proc_category(code);
    return category != UTF8PROC_CATEGORY_ZS && !utf8proc_get_property(code)->ignorable && !isMark(category) &&
           c != 0x2800;
}

} // namespace

std::optional<std::string> normalizedName(const std::string& name)
{
    for (std::size_t i = 0; i < name.size();) {
        char32_t code = 0;
        if (!nextCodePoint(name, i, code) || isControl(code)) {
            return std::nullopt;
        }
    }
    std::unique_ptr<utf8proc_uint8_t, decltype(&std::free)> composed(
        utf8proc_NFC(reinterpret_cast<const utf8proc_uint8_t*>(name.c_str())), &std::free);
    if (!composed) {
        return std::nullopt;
    }
    std::string text(reinterpret_cast<const char*>(composed.get()));
    std::size_t characters = 0;
    bool visible = false;
    for (std::size_t i = 0; i < text.size();) {
        char32_t code = 0;
        nextCodePoint(text, i, code);
        auto category = utf8proc_category(static_cast<utf8proc_int32_t>(code));
        if (isBidiControl(code) || isNoncharacter(code) || isTag(code) ||
            (category == UTF8PROC_CATEGORY_CF && !isJoiner(code)) || (characters == 0 && isMark(category))) {
            return std::nullopt;
        }
        visible = visible || isVisible(code);
        ++characters;
    }
    if (!visible || characters < kMinNameCharacters || characters > kMaxNameCharacters) {
        return std::nullopt;
    }
    return text;
}

std::string defaultPlayerName()
{
    uint32_t random = 0;
    randomBytes(&random, sizeof random);
    return "Player" + std::to_string(1000 + random % 9000);
}

} // namespace leaderboard
