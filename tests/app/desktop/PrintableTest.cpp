#include "app/desktop/text/Printable.h"

#include <gtest/gtest.h>

namespace desktop {
namespace {

TEST(PrintableTest, ControlsAndBrokenBytesAreEscapedReadableTextIsKept)
{
    struct Case {
        std::string text;
        std::string shown;
    };
    const Case cases[] = {
        {"tap 1 2", "tap 1 2"},
        {"Привет, Hyvää päivää", "Привет, Hyvää päivää"},
        // A terminal's clear-screen and title sequences.
        {"\x1b[2J\x1b]0;x\x07", "\\x1b[2J\\x1b]0;x\\x07"},
        {"a\tb\rc\x7f", "a\\x09b\\x0dc\\x7f"},
        // U+009B, the one-character escape of C1, written in UTF-8.
        {"\xc2\x9b" "31m", "\\xc2\\x9b31m"},
        // A stray continuation byte, a cut-off character, an overlong slash.
        {"\x80 \xd0 \xc0\xaf", "\\x80 \\xd0 \\xc0\\xaf"},
        {"C:\\x1b", "C:\\\\x1b"},
        {std::string("a\0b", 3), "a\\x00b"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(printable(c.text), c.shown);
    }
}

} // namespace
} // namespace desktop
