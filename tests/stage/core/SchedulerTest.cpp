/*
 * Checks timers, per-frame updates and the queue for work from other threads by running frames of
 * a chosen length, so the timing depends on no clock. A Ticker logs its calls with the number of
 * the frame they fall in, which lets the expected strings name exact frames. Tests with tickers
 * share one running scene per test; the queue tests need only the director's scheduler.
 */
#include "stage/core/Scheduler.h"
#include "tests/stage/core/EngineTestFixture.h"

#include <thread>

namespace stage {
namespace {

using SchedulerTest = test::EngineTest;

/// Records its ticks as "<name>@<frame>" so that whole runs compare as one string.
class Ticker : public test::CountedNode {
public:
    void tick(float dt) { record("tick", dt); }
    void once(float dt) { record("once", dt); }
    void selfStop(float dt)
    {
        record("stop", dt);
        unschedule(schedule_selector(Ticker::selfStop));
    }
    void update(float dt) override { record("u" + std::to_string(mId), dt); }

    // One is added because the director's count has not yet gone up when the scheduler runs: in
    // the first frame after a reset it reads 0, logged as "@1".
    void record(const std::string& name, float dt)
    {
        *mLog += name + "@" + std::to_string(Director::getInstance()->getTotalFrames() + 1) + " ";
        mLastDt = dt;
    }

    std::string* mLog = nullptr;
    int mId = 0;
    float mLastDt = 0;
};

class SchedulerTimersTest : public SchedulerTest {
protected:
    Ticker* addTicker()
    {
        // Made on first use, so the tickers of one test share a parent.
        if (!mScene) {
            mScene = runScene();
        }
        auto* ticker = test::makeNode<Ticker>();
        ticker->mLog = &mLog;
        mScene->addChild(ticker);
        return ticker;
    }
    Scene* mScene = nullptr;
};

TEST_F(SchedulerTimersTest, IntervalRepeatAndDelay)
{
    Ticker* ticker = addTicker();
    // Every 5 frames, 3 calls in all, the first after 10 frames.
    ticker->schedule(schedule_selector(Ticker::tick), 5 * kFrame, 2, 10 * kFrame);
    // Frames 21 to 40 are there to show that nothing follows the third call.
    runFrames(40);
    EXPECT_EQ(mLog, "tick@10 tick@15 tick@20 ");
    EXPECT_FALSE(ticker->isScheduled(schedule_selector(Ticker::tick)));
}

TEST_F(SchedulerTimersTest, ZeroIntervalFiresEveryFrameWithTheFrameTime)
{
    Ticker* ticker = addTicker();
    ticker->schedule(schedule_selector(Ticker::tick));
    runFrames(3);
    EXPECT_EQ(mLog, "tick@1 tick@2 tick@3 ");
    EXPECT_FLOAT_EQ(ticker->mLastDt, kFrame);
    runFrames(1, 0.5f);
    EXPECT_FLOAT_EQ(ticker->mLastDt, 0.5f);
}

TEST_F(SchedulerTimersTest, OneLongFrameCatchesUpUpToTheRepeatCount)
{
    Ticker* forever = addTicker();
    forever->schedule([this](float dt) { mLog += "f"; }, "forever", 0.1f);
    Ticker* limited = addTicker();
    limited->schedule([this](float dt) { mLog += "l"; }, "limited", 0.1f, 1);
    // 0.35 s holds three intervals of 0.1 s, and the rest of about 0.05 s is kept. The limited
    // timer stops after two calls, its first and one repeat. The next frame fills the rest up to a
    // full interval, which gives one more "f".
    runFrames(1, 0.35f);
    EXPECT_EQ(mLog, "fffll");
    runFrames(1, 0.05f);
    EXPECT_EQ(mLog, "fffllf");
}

TEST_F(SchedulerTimersTest, OneShotsAndSelfUnscheduling)
{
    Ticker* ticker = addTicker();
    // The three are due at frames 2, 1 and 3, so the log shows that the time decides and not the
    // order of scheduling.
    ticker->scheduleOnce(schedule_selector(Ticker::once), 2 * kFrame);
    ticker->schedule(schedule_selector(Ticker::selfStop), kFrame);
    ticker->scheduleOnce([this](float) { mLog += "fn@3 "; }, "fn", 3 * kFrame);
    runFrames(10);
    EXPECT_EQ(mLog, "stop@1 once@2 fn@3 ");
}

TEST_F(SchedulerTimersTest, UpdatesRunByPriorityBeforeTimers)
{
    Ticker* a = addTicker();
    Ticker* b = addTicker();
    Ticker* c = addTicker();
    a->mId = 1;
    b->mId = 2;
    c->mId = 3;
    // Scheduled before all the updates, yet it must run after them. Among the updates -5 goes
    // first, and the two with the default priority keep the order in which they were scheduled.
    a->schedule(schedule_selector(Ticker::tick));
    a->scheduleUpdate();
    b->scheduleUpdateWithPriority(-5);
    c->scheduleUpdate();
    runFrames(1);
    EXPECT_EQ(mLog, "u2@1 u1@1 u3@1 tick@1 ");
}

TEST_F(SchedulerTimersTest, PausedTargetsWaitAndTheirTimeStands)
{
    Ticker* ticker = addTicker();
    ticker->schedule(schedule_selector(Ticker::tick), 4 * kFrame);
    // Two of the four frames pass here, the ten paused ones do not count, and the last two
    // complete the interval at frame 14. If the time started over on resuming, no tick would fall
    // within this run.
    runFrames(2);
    ticker->pauseSchedulerAndActions();
    runFrames(10);
    ticker->resumeSchedulerAndActions();
    runFrames(2);
    EXPECT_EQ(mLog, "tick@14 ");
}

TEST_F(SchedulerTimersTest, RemovingTheTargetFromItsOwnTimerIsSafe)
{
    test::CountedNode::sDestroyed = 0;
    Ticker* ticker = addTicker();
    // Takes the target and its timers out while one of those timers is running. Frames 2 and 3
    // must then add nothing, and the node must be destroyed exactly once.
    ticker->schedule(
        [this, ticker](float) {
            mLog += "gone ";
            ticker->removeFromParent();
        },
        "leave", 0);
    ticker->scheduleUpdate();
    runFrames(3);
    // The update ran first on frame 1, then the timer removed the node with clean-up.
    EXPECT_EQ(mLog, "u0@1 gone ");
    EXPECT_EQ(test::CountedNode::sDestroyed, 1);
}

TEST_F(SchedulerTimersTest, RescheduleRestartsWithNewTiming)
{
    Ticker* ticker = addTicker();
    ticker->schedule(schedule_selector(Ticker::tick), 10 * kFrame);
    runFrames(5);
    // Replaces the first timing and counts from zero at frame 5, hence the ticks at 7 and 9. Had
    // the five frames already waited been kept, the first tick would come at frame 6.
    ticker->schedule(schedule_selector(Ticker::tick), 2 * kFrame);
    runFrames(4);
    EXPECT_EQ(mLog, "tick@7 tick@9 ");
}

TEST_F(SchedulerTest, HandOverQueueRunsOtherThreadsWorkAtTheStartOfTheNextFrame)
{
    Scheduler* scheduler = Director::getInstance()->getScheduler();
    std::thread::id mainThread = std::this_thread::get_id();
    std::vector<std::string> ranOn;
    std::thread worker([&] {
        for (int i = 0; i < 3; ++i) {
            // The index is copied because the loop is over by the time the function runs. What is
            // held by reference lives in the test body, which outlasts both frames.
            scheduler->performFunctionInMainThread([&, i] {
                ranOn.push_back(std::to_string(i) + (std::this_thread::get_id() == mainThread ? "main" : "other"));
                // Queued from inside the queue: waits for the frame after.
                if (i == 2) {
                    scheduler->performFunctionInMainThread([&] { ranOn.push_back("later"); });
                }
            });
        }
    });
    // With the worker finished, all three functions are in the queue before the frame starts, and
    // the list is touched by the main thread alone.
    worker.join();
    EXPECT_TRUE(ranOn.empty());
    runFrames(1);
    EXPECT_EQ(ranOn, (std::vector<std::string>{"0main", "1main", "2main"}));
    runFrames(1);
    EXPECT_EQ(ranOn.back(), "later");
}

TEST_F(SchedulerTest, ManyThreadsQueueWithoutLosingWork)
{
    Scheduler* scheduler = Director::getInstance()->getScheduler();
    // A plain int is enough, as the threads only queue the additions and the main thread carries
    // them out. One frame has to run all 8 × 500 = 4000.
    int count = 0;
    std::vector<std::thread> workers;
    for (int t = 0; t < 8; ++t) {
        workers.emplace_back([&] {
            for (int i = 0; i < 500; ++i) {
                scheduler->performFunctionInMainThread([&] { ++count; });
            }
        });
    }
    for (auto& worker : workers) {
        worker.join();
    }
    runFrames(1);
    EXPECT_EQ(count, 4000);
}

} // namespace
} // namespace stage
