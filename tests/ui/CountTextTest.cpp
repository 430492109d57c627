/*
 * Fills numbers into text formats that hold %d and compares the results, using tables that cover
 * further placeholders, escaped percent signs, empty and null formats and cuts at a length limit.
 */
#include "ui/CountText.h"

#include <gtest/gtest.h>

TEST(CountTextTest, TheFirstCountIsFilledInAndNothingElseIsRead)
{
    struct Case {
        const char* format;
        std::size_t limit;
        const char* text;
    };
    // The limit counts UTF-8 bytes and a letter is not split: "2000 " takes five bytes and м two,
    // so 6 stops before м, 7 fits it, and 8 has no room for the next letter.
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

TEST(CountTextTest, SeveralCountsFillThePlaceholdersInOrder)
{
    EXPECT_EQ(formatCounts("%d to %d characters", {3, 13}, 127), "3 to 13 characters");
    EXPECT_EQ(formatCounts("%d–%d merkkiä", {3, 13}, 127), "3–13 merkkiä");
    EXPECT_EQ(formatCounts("%d, %d and %d", {3, 13}, 127), "3, 13 and %d");
    EXPECT_EQ(formatCounts("50%% of %d", {3, 13}, 127), "50% of 3");
}
