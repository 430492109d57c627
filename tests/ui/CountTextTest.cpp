#include "ui/CountText.h"

#include <gtest/gtest.h>

TEST(CountTextTest, TheFirstCountIsFilledInAndNothingElseIsRead)
{
    struct Case {
        const char* format;
        std::size_t limit;
        const char* text;
    };
    const Case cases[] = {
        {"%d coins", 127, "2000 coins"},
        {"%d монет", 255, "2000 монет"},
        {"100%% %d", 127, "100% 2000"},
        {"%s and %d and %d %n", 127, "%s and 2000 and %d %n"},
        {"no number", 127, "no number"},
        {"", 127, ""},
        {nullptr, 127, ""},
        {"%d монет", 6, "2000 "},
        {"%d монет", 7, "2000 м"},
        {"%d монет", 8, "2000 м"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(formatCount(c.format, 2000, c.limit), c.text) << (c.format ? c.format : "null") << " " << c.limit;
    }
}
