/*
 * Expands a count format in one pass from left to right, then trims the result to a byte limit.
 */
#include "ui/CountText.h"

std::string formatCount(const char* format, int value, std::size_t maxLength)
{
    return formatCounts(format, {value}, maxLength);
}

std::string formatCounts(const char* format, std::initializer_list<int> values, std::size_t maxLength)
{
    std::string text;
    const int* next = values.begin();
    for (const char* p = format ? format : ""; *p; ++p) {
        // Tested first and skipped as a pair, so "%%d" gives "%d" and uses up no value.
        if (p[0] == '%' && p[1] == '%') {
            text += '%';
            ++p;
        } else if (p[0] == '%' && p[1] == 'd' && next != values.end()) {
            text += std::to_string(*next++);
            ++p;
        } else {
            text += *p;
        }
    }
    if (text.size() > maxLength) {
        // With a limit of 5 and a two-byte character at bytes 4 and 5, the cut moves back to 4 and
        // drops it whole.
        std::size_t end = maxLength;
        // Step back over continuation bytes so the cut falls between characters.
        while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) {
            --end;
        }
        text.resize(end);
    }
    return text;
}
