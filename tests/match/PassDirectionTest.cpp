/*
 * Draws long runs of passes from many seeds and checks the limits on repeats, that a seed fixes
 * the draws, and that a fresh start forgets what came before. The order is the same throughout:
 * std::srand first, then initDirection, then guessDirection once for each pass, so that nothing
 * drawn earlier decides the result.
 */
#include "match/PassDirection.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>

namespace {

TEST(PassDirectionTest, NoDirectionThreeTimesAndNoThreeVerticalPassesInARow)
{
    std::array<int, 4> counts = {};
    for (unsigned seed = 1; seed <= 50; ++seed) {
        std::srand(seed);
        initDirection();
        // The last two passes are tracked here and start anew with each seed, so a run of three is
        // never counted across two seeds.
        int previous = kPassNone, last = kPassNone;
        for (int i = 0; i < 200; ++i) {
            int direction = guessDirection();
            ASSERT_GE(direction, 0);
            ASSERT_LT(direction, 4);
            ++counts[std::size_t(direction)];
            EXPECT_FALSE(direction == last && last == previous) << "seed " << seed << ", pass " << i;
            EXPECT_FALSE(isVerticalPass(direction) && isVerticalPass(last) && isVerticalPass(previous))
                << "seed " << seed << ", pass " << i;
            previous = last;
            last = direction;
        }
    }
    // Every direction keeps a fair share.
    for (int count : counts) {
        // An even split of the 10000 passes would be 2500 each; the limit of 1666 leaves room for
        // chance.
        EXPECT_GT(count, 50 * 200 / 6);
    }
}

TEST(PassDirectionTest, TheSameSeedDrawsTheSamePassesWhateverCameBefore)
{
    auto passes = [](unsigned seed) {
        std::srand(seed);
        initDirection();
        std::array<int, 12> drawn = {};
        for (int& direction : drawn) {
            direction = guessDirection();
        }
        return drawn;
    };
    for (unsigned seed = 1; seed <= 20; ++seed) {
        const std::array<int, 12> first = passes(seed);
        // Other periods in between, each with its own shuffle.
        passes(seed + 100);
        passes(seed + 200);
        EXPECT_EQ(passes(seed), first) << "seed " << seed;
    }
}

TEST(PassDirectionTest, AFreshStartForgetsThePassesBefore)
{
    // Two vertical passes, then a fresh start: a third vertical one is allowed again.
    bool verticalAfterReset = false;
    // A third vertical pass is possible, not certain, so seeds are tried until one shows it.
    for (unsigned seed = 1; seed <= 200 && !verticalAfterReset; ++seed) {
        std::srand(seed);
        initDirection();
        int first = guessDirection();
        int second = guessDirection();
        if (isVerticalPass(first) && isVerticalPass(second)) {
            initDirection();
            verticalAfterReset = isVerticalPass(guessDirection());
        }
    }
    EXPECT_TRUE(verticalAfterReset);
}

} // namespace
