/*
 * Checks that Value clamps numbers to the int range, reads the leading number of a text, and
 * prints reals so that they parse back unchanged.
 */
#include "stage/io/Value.h"

#include <gtest/gtest.h>

#include <climits>
#include <limits>

using namespace stage;

TEST(Value, NumbersOutsideTheIntRangeSaturate)
{
    struct Case {
        Value value;
        int expected;
    } cases[] = {
        {Value(1e20), INT_MAX},
        {Value(-1e20), INT_MIN},
        {Value(std::numeric_limits<double>::quiet_NaN()), 0},
        {Value(4294967296LL), INT_MAX},
        {Value(-4294967296LL), INT_MIN},
        {Value("99999999999"), INT_MAX},
        {Value("-99999999999"), INT_MIN},
        {Value("12"), 12},
        {Value(" -7 apples"), -7},
        {Value("2.9"), 2},
        {Value("none"), 0},
        {Value(-2.9), -2},
    };
    // The values of 2 to the 32nd would become 0 if merely cut to 32 bits. Fractions drop towards
    // zero, so -2.9 gives -2 and not -3.
    for (const Case& c : cases) {
        EXPECT_EQ(c.value.asInt(), c.expected) << c.value.asString();
    }
}

TEST(Value, RealsReadAsTheirShortestExactText)
{
    struct Case {
        double number;
        const char* text;
    } cases[] = {{612.5, "612.5"}, {1700000000.0, "1700000000"}, {0.1, "0.1"}, {-3.0, "-3"}};
    for (const Case& c : cases) {
        EXPECT_EQ(Value(c.number).asString(), c.text);
        // The text must lead back to exactly the same double, hence no tolerance.
        EXPECT_EQ(Value(Value(c.number).asString()).asDouble(), c.number);
    }
}
