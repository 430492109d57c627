/*
 * Makes text visible for printing: control characters and malformed bytes become \xNN escapes, and
 * a backslash is doubled so that it cannot be mistaken for the start of one.
 */
#include "app/desktop/text/Printable.h"

#include "stage/base/Utf8.h"

#include <cstdio>

namespace desktop {

namespace {

void appendEscaped(std::string& out, const std::string& bytes)
{
    for (unsigned char byte : bytes) {
        // An escape takes four characters and the ending zero, so eight are enough.
        char escape[8];
        std::snprintf(escape, sizeof escape, "\\x%02x", byte);
        out += escape;
    }
}

} // namespace

std::string printable(const std::string& text)
{
    std::string out;
    for (std::size_t at = 0; at < text.size();) {
        std::size_t length = stage::utf8::characterLengthAt(text, at);
        std::string character = text.substr(at, length);
        at += length;
        if (character == "\\") {
            out += "\\\\";
            continue;
        }
        // A single byte from 0x80 up is not UTF-8; decode() would read it as U+FFFD.
        bool malformed = length == 1 && static_cast<unsigned char>(character[0]) >= 0x80;
        char32_t code = malformed ? 0 : stage::utf8::decode(character)[0];
        // Escapes go byte by byte: a newline gives \x0a, and U+0085, two bytes in UTF-8, gives
        // \xc2\x85.
        if (malformed || code < 0x20 || (code >= 0x7F && code <= 0x9F)) {
            appendEscaped(out, character);
        } else {
            out += character;
        }
    }
    return out;
}

} // namespace desktop
