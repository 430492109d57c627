#pragma once

#include "stage/base/Ref.h"
#include "stage/base/Selectors.h"

#include <climits>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace stage {

/// Runs the per-frame work of the game on the main thread: per-frame updates (lower priority
/// first, then in the order they were scheduled) and then timers (in the order their targets
/// were first scheduled). A timer of interval i fires each time i more seconds have passed: one
/// long frame makes it fire as many times as the frame covers, up to its repeat count, each
/// call getting i as its dt (an interval of 0 fires once per frame with the frame's dt). The
/// scheduler retains every target while it has updates or timers; unscheduling from inside a
/// call-back (even the running one) is safe. It also holds the hand-over queue through which
/// other threads pass work to the main thread.
class Scheduler {
public:
    /// Priority of the engine's own per-frame work (the action manager): before any game update.
    static constexpr int kPrioritySystem = INT_MIN;

    Scheduler();
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    /// Calls `callback` once per frame for `target`. Scheduling it again changes nothing but
    /// the priority and the call-back.
    void scheduleUpdate(Ref* target, int priority, bool paused, std::function<void(float)> callback);
    void unscheduleUpdate(Ref* target);

    /// Calls `selector` on `target` every `interval` seconds, first after `delay`, `repeat` + 1
    /// times in all (kRepeatForever in Node.h: until unscheduled). Scheduling the same selector
    /// again restarts it with the new timing.
    void schedule(SEL_SCHEDULE selector, Ref* target, float interval, unsigned repeat, float delay, bool paused);
    void unschedule(SEL_SCHEDULE selector, Ref* target);
    bool isScheduled(SEL_SCHEDULE selector, const Ref* target) const;
    /// The same for a function, named by `key` (unique per target).
    void schedule(std::function<void(float)> callback, Ref* target, const std::string& key, float interval,
                  unsigned repeat, float delay, bool paused);
    void unschedule(const std::string& key, Ref* target);
    bool isScheduled(const std::string& key, const Ref* target) const;

    /// Removes the target's timers and its update.
    void unscheduleAllForTarget(Ref* target);
    /// Removes everything (the director's reset).
    void unscheduleAll();

    /// A paused target's timers and update wait; their time does not run.
    void pauseTarget(Ref* target);
    void resumeTarget(Ref* target);
    bool isTargetPaused(const Ref* target) const;

    /// Runs one frame of `dt` seconds.
    void update(float dt);

    /// Queues `function` to run on the main thread at the start of the next frame. Callable from
    /// any thread.
    void performFunctionInMainThread(std::function<void()> function);
    /// Runs what was queued so far (the director's frame does this first); work queued by those
    /// functions waits for the next frame.
    void runPendingMainThreadFunctions();
    /// Drops what was queued and not yet run.
    void clearPendingMainThreadFunctions();

private:
    struct Timer;
    struct TargetEntry;
    struct UpdateEntry;

    TargetEntry* findEntry(const Ref* target) const;
    TargetEntry* findOrAddEntry(Ref* target, bool paused);
    void addTimer(Ref* target, bool paused, std::unique_ptr<Timer> timer);
    Timer* findTimer(const TargetEntry* entry, SEL_SCHEDULE selector, const std::string& key) const;
    void removeTimer(Ref* target, SEL_SCHEDULE selector, const std::string& key);
    void runTimer(Timer& timer, Ref* target, float dt);
    /// Drops removed timers and updates, and targets left with nothing scheduled.
    void compact();

    std::vector<std::unique_ptr<TargetEntry>> mTargets;
    std::vector<std::unique_ptr<UpdateEntry>> mUpdates;
    bool mUpdatesSorted = true;
    int mUpdating = 0;

    std::mutex mQueueMutex;
    std::vector<std::function<void()>> mQueue;
};

} // namespace stage
