/*
 * Pins down which player names are accepted and in what form they come back. A table of names runs
 * through normalizedName for validity alone, then separate cases check the composed bytes it
 * returns and that composing comes before counting. Generated default names must pass the same
 * check unchanged.
 */
#include "server/src/PlayerName.h"

#include <gtest/gtest.h>

using namespace leaderboard;

TEST(PlayerName, ThreeToThirteenVisibleCharactersWithoutControls)
{
    // The label is what a failure prints, since many of the names are invisible or not valid
    // UTF-8.
    struct Case {
        const char* what;
        std::string name;
        bool valid;
    };
    const std::string zwsp = "\xe2\x80\x8b";
    // Thirteen characters are within the length limit, so this name can only be refused for having
    // nothing visible in it.
    std::string thirteenZwsp;
    for (int i = 0; i < 13; ++i) {
        thirteenZwsp += zwsp;
    }
    // A hex escape takes in every hex digit after it, so "\x7fc" would be a single escape; the
    // literal is split where a letter such as "c" follows. Joiners are judged by what they do: ZWJ
    // and ZWNJ pass inside an emoji or a Persian word, while a zero-width space or word joiner
    // among letters is refused.
    const Case cases[] = {
        {"three letters", "Abc", true},
        {"two letters", "Ab", false},
        {"thirteen letters", "Abcdefghijklm", true},
        {"fourteen letters", "Abcdefghijklmn", false},
        {"13 Cyrillic letters, 26 bytes", "Ёжикнальдуххх", true},
        {"14 Cyrillic letters", "Ёжикнальдухххх", false},
        {"a tab", "Ab\tc", false},
        {"DEL", "Ab\x7f" "c", false},
        {"C1 control", "Ab\xc2\x9f" "c", false},
        {"line separator", "Ab\xe2\x80\xa8" "c", false},
        {"overlong", "Ab\xc0\xaf" "c", false},
        {"surrogate", "Ab\xed\xa0\x80" "c", false},
        {"past U+10FFFF", "Ab\xf4\x90\x80\x80", false},
        {"cut off", "Ab\xe2\x82", false},
        {"emoji", "Puck 🏒", true},
        {"emoji joined by ZWJ", "Fam \xf0\x9f\x91\xa8\xe2\x80\x8d\xf0\x9f\x91\xa9", true},
        {"Persian with ZWNJ", "\xd9\x85\xdb\x8c\xe2\x80\x8c\xd8\xb1\xd9\x88\xd9\x85", true},
        {"13 zero-width spaces", thirteenZwsp, false},
        {"a zero-width space among letters", "Pu" + zwsp + "ck", false},
        {"word joiner", "Pu\xe2\x81\xa0" "ck", false},
        {"soft hyphen", "Pu\xc2\xad" "ck", false},
        {"byte order mark", "\xef\xbb\xbf" "Puck", false},
        {"spaces only", "     ", false},
        {"ideographic spaces only", "\xe3\x80\x80\xe3\x80\x80\xe3\x80\x80", false},
        {"Hangul fillers only", "\xe3\x85\xa4\xe3\x85\xa4\xe3\x85\xa4", false},
        {"blank braille only", "\xe2\xa0\x80\xe2\xa0\x80\xe2\xa0\x80", false},
        {"right-to-left override", "\xe2\x80\xae" "kcuP", false},
        {"left-to-right isolate", "\xe2\x81\xa6" "Puck", false},
        {"right-to-left mark", "Puck\xe2\x80\x8f", false},
        {"combining marks only", "\xcc\x81\xcc\x81\xcc\x81\xcc\x81", false},
        {"starts with a combining mark", "\xcc\x81" "Puck", false},
        {"tag characters", "Puck\xf3\xa0\x81\x81\xf3\xa0\x81\x82", false},
        {"noncharacter U+FFFF", "Puck\xef\xbf\xbf", false},
        {"noncharacter U+FDD0", "Puck\xef\xb7\x90", false},
        {"noncharacter U+1FFFE", "Puck\xf0\x9f\xbf\xbe", false},
        {"a letter and its accent", "Pe\xcc\x81" "pe", true},
    };
    for (const Case& c : cases) {
        // Only acceptance is compared here; the returned text is checked in the next test.
        EXPECT_EQ(normalizedName(c.name).has_value(), c.valid) << c.what;
    }
}

TEST(PlayerName, ComposedBeforeCountingAndStoredComposed)
{
    // "e" and a combining acute compose to one "é".
    EXPECT_EQ(normalizedName("Pe\xcc\x81pe"), std::optional<std::string>("P\xc3\xa9pe"));
    // 13 letters with 13 combining accents are 26 code points, but 13 characters composed.
    std::string accented;
    for (int i = 0; i < 13; ++i) {
        accented += "e\xcc\x81";
    }
    std::optional<std::string> composed = normalizedName(accented);
    ASSERT_TRUE(composed);
    // Each "é" takes two bytes, so 13 of them make 26; left uncomposed, the same name would be 39
    // bytes.
    EXPECT_EQ(composed->size(), 26u);
    // A mark with no composed form stays and counts: "x" and an acute are two characters.
    EXPECT_FALSE(normalizedName("x\xcc\x81"));
}

TEST(PlayerName, DefaultNamesAreValid)
{
    std::string name = defaultPlayerName();
    EXPECT_EQ(name.substr(0, 6), "Player");
    // "Player" and four more characters, which keeps the name within the limit of 13.
    EXPECT_EQ(name.size(), 10u);
    // The default name is already in its stored form, so normalizing must give back the same
    // bytes.
    EXPECT_EQ(normalizedName(name), std::optional<std::string>(name));
}
