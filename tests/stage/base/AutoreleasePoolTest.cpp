#include "stage/base/AutoreleasePool.h"
#include "stage/base/Ref.h"

#include <gtest/gtest.h>

#include <string>

namespace stage {
namespace {

/// Logs its destruction; may autorelease another object while it dies.
class Tracked : public Ref {
public:
    Tracked(std::string name, std::string* log) : mName(std::move(name)), mLog(log) {}
    ~Tracked() override
    {
        *mLog += mName + " ";
        if (mOnDestroy) {
            mOnDestroy->autorelease();
        }
    }
    std::string mName;
    std::string* mLog;
    Tracked* mOnDestroy = nullptr;
};

TEST(AutoreleasePoolTest, DrainReleasesOnceAndLaterAutoreleasesWaitForTheNextDrain)
{
    std::string log;
    AutoreleasePool& pool = AutoreleasePool::current();
    pool.drain();
    auto* first = new Tracked("first", &log);
    auto* kept = new Tracked("kept", &log);
    first->mOnDestroy = new Tracked("late", &log);
    first->autorelease();
    kept->autorelease();
    kept->retain();
    EXPECT_TRUE(pool.contains(kept));
    EXPECT_EQ(pool.size(), 2u);

    pool.drain();
    EXPECT_EQ(log, "first ");
    EXPECT_EQ(pool.size(), 1u);
    pool.drain();
    EXPECT_EQ(log, "first late ");
    kept->release();
    EXPECT_EQ(log, "first late kept ");
}

TEST(AutoreleasePoolTest, APoolThatEndsReleasesWhatIsLeftInIt)
{
    // The process's pool ends with the process: what waits in it then is not lost to a leak check.
    std::string log;
    auto* kept = new Tracked("kept", &log);
    kept->retain();
    {
        AutoreleasePool pool;
        pool.add(new Tracked("left", &log));
        pool.add(kept);
    }
    EXPECT_EQ(log, "left ");
    EXPECT_EQ(kept->getReferenceCount(), 1u);
    kept->release();
    EXPECT_EQ(log, "left kept ");
}

} // namespace
} // namespace stage
