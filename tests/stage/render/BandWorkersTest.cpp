#include "stage/render/BandWorkers.h"

#include <gtest/gtest.h>

#include <vector>

namespace stage {
namespace {

TEST(BandWorkersTest, EveryPieceRunsOnceAndRunReturnsWhenAllAreDone)
{
    for (int helpers : {0, 1, 5}) {
        BandWorkers workers(helpers);
        EXPECT_EQ(workers.getThreadCount(), helpers + 1);
        // Many small jobs in a row: a helper that misses a wake-up or runs into the next job
        // shows up as a count other than one.
        for (int count : {0, 1, 3, 64, 7, 200}) {
            std::vector<int> runs(std::size_t(count), 0);
            workers.run(count, [&](int piece) { ++runs[std::size_t(piece)]; });
            EXPECT_EQ(runs, std::vector<int>(std::size_t(count), 1)) << helpers << " helpers, " << count << " pieces";
        }
    }
}

} // namespace
} // namespace stage
