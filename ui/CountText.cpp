#include "ui/CountText.h"

std::string formatCount(const char* format, int value, std::size_t maxLength)
{
    std::string text;
    bool counted = false;
    for (const char* p = format ? format : ""; *p; ++p) {
        if (p[0] == '%' && p[1] == '%') {
            text += '%';
            ++p;
        } else if (p[0] == '%' && p[1] == 'd' && !counted) {
            text += std::to_string(value);
            counted = true;
            ++p;
        } else {
            text += *p;
        }
    }
    if (text.size() > maxLength) {
        std::size_t end = maxLength;
        // Step back over continuation bytes so the cut falls between characters.
        while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) {
            --end;
        }
        text.resize(end);
    }
    return text;
}
