/*
 * Checks how leaderboard JSON is read into plain structs and how a score is written out as JSON.
 * The reading tests start from old values in the target, so a field left alone can be told from
 * one reset to a default. Parsed rows join those already in the vectors, and the result is sorted
 * ascending, which puts the best row at the back. A text that is refused must leave the target as
 * it was, even when its first part was readable. The writing tests compare whole strings, and one
 * test feeds a written body back into the reader.
 */
#include "online/NetworkData.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// Bundles the four targets of one parseLeaderboards call. Calling parse again on the same object
// works on top of what the earlier call left, and two tests below rely on that: rows are added and
// absent members keep their old values.
struct Tables {
    LeaderboardUserData me;
    LeaderboardDurationData period;
    std::vector<LeaderboardScoreData> scores;
    std::vector<LeaderboardMedalData> medals;

    // Hands json on unchanged, null included, and the answer to null is false.
    bool parse(const char* json) { return NetworkData::parseLeaderboards(json, me, period, scores, medals); }
};

// Every value here differs from the defaults of 0 and the empty text. If a parse wrongly reset a
// field, the checks for 7, "FI", 1000 or 24 would notice it, which an empty Tables could not show.
Tables filledTables()
{
    Tables tables;
    tables.me = {7, 1, 2, 3, "FI"};
    tables.period = {1000, 24};
    tables.scores.push_back({50, "Old", "u0", "SE"});
    tables.medals.push_back({1, 1, 1, "Old", "u0", "SE"});
    return tables;
}

// Writes each row as name, colon, score and a space, in vector order, so one comparison covers the
// number of rows, their order and both values. The untouched filledTables() gives "Old:50 ".
std::string scoreNames(const Tables& tables)
{
    std::string names;
    for (const auto& row : tables.scores) {
        names += row.name + ":" + std::to_string(row.score) + " ";
    }
    return names;
}

} // namespace

// Absent members keep the value that was there before, so "{}" succeeds and changes nothing. An
// array at the top is accepted in the same way, while a bare string or number is refused. On
// refusal no field may change: in the text with "trailing" behind it the id "u7" is complete, yet
// "oldId" has to stay.
TEST(NetworkData, ParseRegisterReadsOnlyTheStringMembersThatAreThere)
{
    struct Case {
        std::string json;
        bool ok;
        std::string id;
        std::string country;
        std::string name;
    };
    // The expected name with a zero character in it is built with an explicit length, since a
    // std::string made from a plain literal would end at the zero. The 6 bytes are two for each of
    // the two letters with dots, one for the zero and one for "z". In the JSON the zero is still
    // an escape of six ordinary characters, so c_str() does not cut the text short.
    const Case cases[] = {
        {"{}", true, "oldId", "OC", "oldName"},
        {"[]", true, "oldId", "OC", "oldName"},
        {R"({"id":"u7","name":"Puck"})", true, "u7", "OC", "Puck"},
        {R"({"id":"u7","country":"FI","name":"Puck"})", true, "u7", "FI", "Puck"},
        // The first of two members with one name counts.
        {R"({"id":"first","id":"second"})", true, "first", "OC", "oldName"},
        // Null or another type counts as absent.
        {R"({"id":null,"country":5,"name":{"x":1}})", true, "oldId", "OC", "oldName"},
        {R"(  {"name":"Ä\u00e4\u0000z"}  )", true, "oldId", "OC", std::string("Ää\0z", 6)},
        {"x", false, "oldId", "OC", "oldName"},
        {"", false, "oldId", "OC", "oldName"},
        {"\"text\"", false, "oldId", "OC", "oldName"},
        {"42", false, "oldId", "OC", "oldName"},
        {R"({"id":"u7"} trailing)", false, "oldId", "OC", "oldName"},
        {R"({"id":"u7"}{})", false, "oldId", "OC", "oldName"},
        {R"({"id":"u7")", false, "oldId", "OC", "oldName"},
        {R"({"id":"u7\x"})", false, "oldId", "OC", "oldName"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        // Made anew for each case, so a value read in one case cannot pass for the old value of
        // the next.
        LeadeboardLoginData data{"oldId", "OC", "oldName"};
        EXPECT_EQ(NetworkData::parseRegister(c.json.c_str(), data), c.ok);
        EXPECT_EQ(data.id, c.id);
        EXPECT_EQ(data.country, c.country);
        EXPECT_EQ(data.name, c.name);
    }
}

TEST(NetworkData, ParseRegisterRejectsANullText)
{
    LeadeboardLoginData data{"a", "b", "c"};
    EXPECT_FALSE(NetworkData::parseRegister(nullptr, data));
    EXPECT_EQ(data.id, "a");
}

// The new rows are sorted together with the old one, not as a block behind it. C has no score and
// counts as 0, so it goes to the front: 0, 5, 9 and then the old 50.
TEST(NetworkData, ScoreRowsAreAppendedWithDefaultsAndSortedAscending)
{
    Tables tables = filledTables();
    ASSERT_TRUE(tables.parse(R"({"scoredaily":[{"score":5,"name":"A","userid":"1"},)"
                             R"({"score":9,"name":"B","userid":"2","country":"SE"},)"
                             R"({"name":"C"}]})"));
    EXPECT_EQ(scoreNames(tables), "C:0 A:5 B:9 Old:50 ");
    // After sorting, index 1 is row A, which was sent without a country.
    EXPECT_EQ(tables.scores[1].country, "");
    EXPECT_EQ(tables.scores[1].userid, "1");
    // The rest of the answer was absent: the totals and the period stay as they were.
    EXPECT_EQ(tables.me.score, 7);
    EXPECT_EQ(tables.me.country, "FI");
    EXPECT_EQ(tables.period.started, 1000);
    EXPECT_EQ(tables.period.durationh, 24);
}

// Starts from empty tables, so the two rows sent are the whole result. They come in ascending
// order already and must stay so.
TEST(NetworkData, TheSpecimenAnswerKeepsAThenB)
{
    Tables tables;
    ASSERT_TRUE(tables.parse(R"({"scoredaily":[{"score":5,"name":"A","userid":"1"},)"
                             R"({"score":9,"name":"B","userid":"2","country":"SE"}]})"));
    EXPECT_EQ(scoreNames(tables), "A:5 B:9 ");
    EXPECT_EQ(tables.scores[1].country, "SE");
}

// Ascending order again, with the best row last. Row y has ten other medals but no gold, so it
// comes first. Rows x and z are level on gold and silver, and bronze decides: 0 before 2.
TEST(NetworkData, MedalRowsSortByGoldThenSilverThenBronze)
{
    Tables tables;
    ASSERT_TRUE(tables.parse(R"({"medalsdaily":[{"gold":1,"silver":0,"bronze":0,"name":"x"},)"
                             R"({"gold":0,"silver":5,"bronze":5,"name":"y"},)"
                             R"({"gold":1,"silver":0,"bronze":2,"name":"z","userid":"9","country":"RU"}]})"));
    ASSERT_EQ(tables.medals.size(), 3u);
    EXPECT_EQ(tables.medals[0].name, "y");
    EXPECT_EQ(tables.medals[1].name, "x");
    EXPECT_EQ(tables.medals[2].name, "z");
    EXPECT_EQ(tables.medals[2].userid, "9");
    EXPECT_EQ(tables.medals[2].country, "RU");
    EXPECT_EQ(tables.medals[2].bronze, 2);
}

// A "me" object replaces the old totals completely, so members it lacks fall to 0 or the empty
// text instead of keeping what filledTables() put there. The period has no object of its own:
// "started" and "durationh" are top-level members, and each is replaced only when it is present.
TEST(NetworkData, MeIsOverwrittenWholeAndThePeriodFieldByField)
{
    Tables tables = filledTables();
    ASSERT_TRUE(tables.parse(R"({"me":{"score":120,"gold":2},"durationh":24,"started":1700000000})"));
    EXPECT_EQ(tables.me.score, 120);
    EXPECT_EQ(tables.me.gold, 2);
    EXPECT_EQ(tables.me.silver, 0);
    EXPECT_EQ(tables.me.bronze, 0);
    EXPECT_EQ(tables.me.country, "");
    EXPECT_EQ(tables.period.started, 1700000000);
    // The duration counts hours and the start counts seconds, hence the factor 3600. With 24 hours
    // the end lies 86400 seconds after the start.
    EXPECT_EQ(tables.period.started + tables.period.durationh * 3600, 1700000000 + 24 * 3600);

    // Parsed on top of the previous result: only the start changes, a negative start is taken as
    // it is, and the 24 hours remain.
    ASSERT_TRUE(tables.parse(R"({"started":-5})"));
    EXPECT_EQ(tables.period.started, -5);
    EXPECT_EQ(tables.period.durationh, 24);
}

// A wrong shape is not a failure. The return value tells only whether the text could be read and
// has an object or array at the top, so a caller can get true and still have no new data.
TEST(NetworkData, UnexpectedShapesAreReadAsAbsent)
{
    // Each answer parses, but every member has a shape the server never sends: nothing changes
    // except where a well-formed part is found.
    const char* answers[] = {
        R"([{"scoredaily":[{"score":1}]}])",
        R"({"scoredaily":{"score":1},"medalsdaily":"gold","me":[1,2]})",
        R"({"me":null,"started":"today","durationh":1.5})",
        R"({"started":4294967296,"durationh":2147483648})",
        R"({"scoredaily":[1,"two",null,[]],"medalsdaily":[true]})",
    };
    // The number cases matter as much as the wrong types. 1.5 is not a whole number, and
    // 2147483648 is one more than a signed 32-bit integer can hold. Both must count as absent;
    // rounding them or cutting off bits would overwrite the old period.
    for (const char* json : answers) {
        SCOPED_TRACE(json);
        Tables tables = filledTables();
        EXPECT_TRUE(tables.parse(json));
        // Array elements that are not objects must add no row at all. A row of defaults would show
        // up here as ":0 " in front of the old one.
        EXPECT_EQ(scoreNames(tables), "Old:50 ");
        EXPECT_EQ(tables.medals.size(), 1u);
        EXPECT_EQ(tables.me.score, 7);
        EXPECT_EQ(tables.period.started, 1000);
        EXPECT_EQ(tables.period.durationh, 24);
    }
}

// Unlike an element that is no object, an object with wrong members still makes a row, and only
// the wrong members fall back to defaults. The text "9" is not converted to the number 9, and the
// valid country next to it is kept.
TEST(NetworkData, MembersOfTheWrongTypeInARowGiveTheDefaults)
{
    Tables tables;
    ASSERT_TRUE(tables.parse(R"({"scoredaily":[{"score":"9","name":3,"userid":null,"country":"FI"}]})"));
    ASSERT_EQ(tables.scores.size(), 1u);
    EXPECT_EQ(tables.scores[0].score, 0);
    EXPECT_EQ(tables.scores[0].name, "");
    EXPECT_EQ(tables.scores[0].country, "FI");
}

// The counterpart to the test of unexpected shapes: here parse answers false and the tables stay
// untouched. Rows that are complete before the error, as in the text ending in " x", must not be
// added either. A bare null is refused too, although it is valid JSON.
TEST(NetworkData, TextThatCannotBeReadChangesNothing)
{
    // So many open brackets have to end in a plain refusal. A reader that called itself once per
    // level without a limit could run out of stack.
    std::string deep(100000, '[');
    // This text is valid JSON. The name alone has kMaxAnswerBytes characters, so the members
    // around it push the whole over the limit, and its length is the only reason to refuse it.
    std::string huge = R"({"scoredaily":[{"name":")" + std::string(NetworkData::kMaxAnswerBytes, 'a') + R"("}]})";
    const std::string answers[] = {
        "", "x", "null", "17", "\"s\"", R"({"scoredaily":[{"score":1}]} x)", R"({"scoredaily":[{"score":1})",
        R"({"scoredaily":[{"score":01}]})", deep, huge,
    };
    for (const std::string& json : answers) {
        // Cut to 60 characters because the last two texts would flood the output of a failing
        // test.
        SCOPED_TRACE(json.substr(0, 60));
        Tables tables = filledTables();
        EXPECT_FALSE(tables.parse(json.c_str()));
        EXPECT_EQ(scoreNames(tables), "Old:50 ");
        EXPECT_EQ(tables.me.score, 7);
    }
    Tables tables = filledTables();
    EXPECT_FALSE(tables.parse(nullptr));
}

// Sends 50 rows more than the table holds. Every score from 0 to count - 1 occurs once, so exactly
// the scores from 50 upwards should survive, whatever order they arrive in.
TEST(NetworkData, OneAnswerKeepsTheBestRowsOfALongTable)
{
    // The server's order is not the table's: rows sent worst first, best first and shuffled
    // must all keep the top of the table.
    const std::size_t count = NetworkData::kMaxRows + 50;
    // Works out to 50: the scores 0 to 49 are the ones that have to go.
    const int lowestKept = static_cast<int>(count - NetworkData::kMaxRows);
    struct Order {
        const char* what;
        std::function<int(std::size_t)> score;
    };
    // The shuffled order steps through the scores by 11 and wraps at count. Because 11 is prime,
    // this meets each score once as long as count is not a multiple of 11. Keep that in mind when
    // changing kMaxRows or the 50, since repeated scores would spoil the expected front and back.
    const Order orders[] = {
        {"worst first", [](std::size_t i) { return static_cast<int>(i); }},
        {"best first", [count](std::size_t i) { return static_cast<int>(count - 1 - i); }},
        {"shuffled", [count](std::size_t i) { return static_cast<int>((i * 11) % count); }},
    };
    for (const Order& order : orders) {
        std::string scores = R"({"scoredaily":[)";
        std::string medals = R"(,"medalsdaily":[)";
        for (std::size_t i = 0; i < count; ++i) {
            const std::string score = std::to_string(order.score(i));
            // The comma goes before every row but the first, as JSON allows none after the last.
            // The std::string around the literal is needed because two plain literals cannot be
            // joined with +.
            scores += (i ? "," : "") + std::string(R"({"score":)") + score + "}";
            // Gold decides first, so silver and bronze must not rescue a row with less gold.
            medals += (i ? "," : "") + std::string(R"({"gold":)") + score + R"(,"silver":)" +
                      std::to_string(count - order.score(i)) + R"(,"bronze":9})";
        }
        Tables tables;
        // The medals text begins with the comma that separates it from the scores member, so the
        // two halves join into one object here. Each table is then cut to kMaxRows on its own.
        ASSERT_TRUE(tables.parse((scores + "]" + medals + "]}").c_str())) << order.what;
        ASSERT_EQ(tables.scores.size(), NetworkData::kMaxRows) << order.what;
        // Ascending order puts the weakest row that was kept at the front and the best one at the
        // back.
        EXPECT_EQ(tables.scores.front().score, lowestKept) << order.what;
        EXPECT_EQ(tables.scores.back().score, static_cast<int>(count) - 1) << order.what;
        ASSERT_EQ(tables.medals.size(), NetworkData::kMaxRows) << order.what;
        EXPECT_EQ(tables.medals.front().gold, lowestKept) << order.what;
        EXPECT_EQ(tables.medals.back().gold, static_cast<int>(count) - 1) << order.what;
    }
}

// Compares the exact text, so a space or a changed member order would fail. Empty texts are
// written as empty strings and not left out, and a negative score keeps its sign.
TEST(NetworkData, PostScoreIsCompactWithMembersInOrder)
{
    EXPECT_EQ(NetworkData::createPostScore("u1", "Puck", "FI", 30, 1, 0, 0),
              R"({"id":"u1","name":"Puck","country":"FI","score":30,"gold":1,"silver":0,"bronze":0})");
    EXPECT_EQ(NetworkData::createPostScore("", "", "", -20, 0, 1, 0),
              R"({"id":"","name":"","country":"","score":-20,"gold":0,"silver":1,"bronze":0})");
}

TEST(NetworkData, PostScoreEscapesOnlyWhatJsonNeeds)
{
    struct Case {
        std::string name;
        std::string written;
    };
    // The last name holds 8 characters with a zero after the third. The zero ends the name, so
    // only "cut" is written.
    const Case cases[] = {
        {"say \"hi\"\n", R"(say \"hi\"\n)"},
        {"back\\slash/and/slash", R"(back\\slash/and/slash)"},
        {"\b\t\n\f\r", R"(\b\t\n\f\r)"},
        {"\x01\x1f\x0b", R"(\u0001\u001F\u000B)"},
        {"Шайба ÄÖ \xF0\x9F\x8F\x92 \x7f", "Шайба ÄÖ \xF0\x9F\x8F\x92 \x7f"},
        {std::string("cut\0here", 8), "cut"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.written);
        EXPECT_EQ(NetworkData::createPostScore("u", c.name, "SE", 10, 0, 0, 0),
                  R"({"id":"u","name":")" + c.written + R"(","country":"SE","score":10,"gold":0,"silver":0,"bronze":0})");
    }
}

// Uses a quote, a backslash and a control character, which must survive both escaping and reading.
// The body also carries the score and medals, and parseRegister has to pass over them.
TEST(NetworkData, WhatIsPostedReadsBack)
{
    std::string body = NetworkData::createPostScore("u\"1", "Nimi \\ \x02", "FI", 20, 0, 0, 1);
    LeadeboardLoginData data;
    ASSERT_TRUE(NetworkData::parseRegister(body.c_str(), data));
    EXPECT_EQ(data.id, "u\"1");
    EXPECT_EQ(data.name, "Nimi \\ \x02");
    EXPECT_EQ(data.country, "FI");
}
