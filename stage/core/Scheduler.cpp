/*
 * Runs per-frame updates and timers for targets, and holds functions handed over for the main
 * thread. A TargetEntry owns one reference to its target, the paused flag and the timers; updates
 * sit in a separate list sorted by priority. A frame walks the updates first and then the timers.
 * Call-backs may schedule or unschedule anything, so removal only marks an entry, and compact
 * erases it and releases targets once no update() is running. Only the hand-over queue is guarded
 * by a mutex; the other lists must be used from one thread.
 */
#include "stage/core/Scheduler.h"

#include "stage/base/Log.h"
#include "stage/scene/Node.h"

#include <algorithm>

namespace stage {

namespace {
constexpr const char* kTag = "Scheduler";
/// Summed frame times drift; a timer counts as due this close to its time.
constexpr float kTimeEpsilon = 1e-5f;
} // namespace

// Identified within its target by selector and key together. A selector timer has an empty key and
// a call-back timer a null selector, so the two kinds never match each other.
struct Scheduler::Timer {
    SEL_SCHEDULE selector = nullptr;
    std::function<void(float)> callback;
    std::string key;
    float interval = 0;
    /// Calls still to come after the next one; kRepeatForever never runs out.
    unsigned repeat = kRepeatForever;
    float delay = 0;
    bool waitingForDelay = false;
    float elapsed = 0;
    bool removed = false;
};

// Lives as long as it has timers or an update. Its one reference keeps the target alive for both.
struct Scheduler::TargetEntry {
    Ref* target = nullptr;
    bool paused = false;
    std::vector<std::unique_ptr<Timer>> timers;
    bool hasUpdate = false;
    bool removed = false;
};

// Does not retain the target; the matching TargetEntry does. `order` rises with each new entry and
// breaks ties between equal priorities.
struct Scheduler::UpdateEntry {
    Ref* target = nullptr;
    int priority = 0;
    unsigned order = 0;
    std::function<void(float)> callback;
    bool removed = false;
};

Scheduler::Scheduler() = default;

Scheduler::~Scheduler()
{
    unscheduleAll();
}

// Skips removed entries, so a target scheduled again after unscheduleAll ran inside a frame gets a
// new entry with a reference of its own.
Scheduler::TargetEntry* Scheduler::findEntry(const Ref* target) const
{
    for (const auto& entry : mTargets) {
        if (entry->target == target && !entry->removed) {
            return entry.get();
        }
    }
    return nullptr;
}

// `paused` applies only to a new entry. A target already known keeps its present state, whatever
// the caller passes.
Scheduler::TargetEntry* Scheduler::findOrAddEntry(Ref* target, bool paused)
{
    if (TargetEntry* entry = findEntry(target)) {
        return entry;
    }
    auto entry = std::make_unique<TargetEntry>();
    entry->target = target;
    entry->paused = paused;
    // Paired with the release in compact or unscheduleAll.
    target->retain();
    mTargets.push_back(std::move(entry));
    return mTargets.back().get();
}

// --- per-frame updates -------------------------------------------------------------------------

void Scheduler::scheduleUpdate(Ref* target, int priority, bool paused, std::function<void(float)> callback)
{
    if (!target || !callback) {
        logInfo(kTag, "scheduleUpdate: no target or no call-back, nothing scheduled");
        return;
    }
    TargetEntry* entry = findOrAddEntry(target, paused);
    // A target has at most one live update. Scheduling it again swaps the call-back and keeps the
    // old `order`, so its place among equal priorities does not change.
    for (auto& update : mUpdates) {
        if (update->target == target && !update->removed) {
            update->callback = std::move(callback);
            if (update->priority != priority) {
                update->priority = priority;
                mUpdatesSorted = false;
            }
            return;
        }
    }
    static unsigned sOrder = 0;
    auto update = std::make_unique<UpdateEntry>();
    update->target = target;
    update->priority = priority;
    update->order = sOrder++;
    update->callback = std::move(callback);
    mUpdates.push_back(std::move(update));
    mUpdatesSorted = false;
    // Must be set before compact next runs, which drops an entry that has neither timers nor this
    // flag.
    entry->hasUpdate = true;
}

void Scheduler::unscheduleUpdate(Ref* target)
{
    TargetEntry* entry = findEntry(target);
    if (!entry || !entry->hasUpdate) {
        return;
    }
    for (auto& update : mUpdates) {
        if (update->target == target) {
            update->removed = true;
        }
    }
    entry->hasUpdate = false;
    // Comes last because it may release the target and destroy the entry.
    compact();
}

// --- timers ------------------------------------------------------------------------------------

void Scheduler::addTimer(Ref* target, bool paused, std::unique_ptr<Timer> timer)
{
    if (!target) {
        logInfo(kTag, "schedule: the target is null, nothing scheduled");
        return;
    }
    // A negative interval becomes 0, which runTimer treats as once per frame.
    if (timer->interval < 0) {
        timer->interval = 0;
    }
    // Without a delay, the first call comes after one full interval.
    timer->waitingForDelay = timer->delay > 0;
    TargetEntry* entry = findOrAddEntry(target, paused);
    if (Timer* existing = findTimer(entry, timer->selector, timer->key)) {
        // Scheduling again restarts the timer with the new timing.
        existing->removed = true;
    }
    // Added before compact, so that an entry whose only timer was just replaced is not dropped and
    // its target released.
    entry->timers.push_back(std::move(timer));
    compact();
}

void Scheduler::schedule(SEL_SCHEDULE selector, Ref* target, float interval, unsigned repeat, float delay, bool paused)
{
    if (!selector) {
        logInfo(kTag, "schedule: the selector is null, nothing scheduled");
        return;
    }
    auto timer = std::make_unique<Timer>();
    timer->selector = selector;
    timer->interval = interval;
    timer->repeat = repeat;
    timer->delay = delay;
    addTimer(target, paused, std::move(timer));
}

void Scheduler::schedule(std::function<void(float)> callback, Ref* target, const std::string& key, float interval,
                         unsigned repeat, float delay, bool paused)
{
    // An empty key is refused because it is what selector timers carry.
    if (!callback || key.empty()) {
        logInfo(kTag, "schedule: no call-back or no key, nothing scheduled");
        return;
    }
    auto timer = std::make_unique<Timer>();
    timer->callback = std::move(callback);
    timer->key = key;
    timer->interval = interval;
    timer->repeat = repeat;
    timer->delay = delay;
    addTimer(target, paused, std::move(timer));
}

Scheduler::Timer* Scheduler::findTimer(const TargetEntry* entry, SEL_SCHEDULE selector, const std::string& key) const
{
    // Accepts null so that callers can pass the result of findEntry straight in.
    if (!entry) {
        return nullptr;
    }
    for (const auto& timer : entry->timers) {
        if (!timer->removed && timer->selector == selector && timer->key == key) {
            return timer.get();
        }
    }
    return nullptr;
}

void Scheduler::removeTimer(Ref* target, SEL_SCHEDULE selector, const std::string& key)
{
    if (Timer* timer = findTimer(findEntry(target), selector, key)) {
        // Only marked here, since the timer may be the one now running; compact frees it at once
        // outside a frame, or when the frame ends.
        timer->removed = true;
        compact();
    }
}

void Scheduler::unschedule(SEL_SCHEDULE selector, Ref* target)
{
    if (selector) {
        removeTimer(target, selector, {});
    }
}

bool Scheduler::isScheduled(SEL_SCHEDULE selector, const Ref* target) const
{
    return selector && findTimer(findEntry(target), selector, {});
}

void Scheduler::unschedule(const std::string& key, Ref* target)
{
    if (!key.empty()) {
        removeTimer(target, nullptr, key);
    }
}

bool Scheduler::isScheduled(const std::string& key, const Ref* target) const
{
    return !key.empty() && findTimer(findEntry(target), nullptr, key);
}

void Scheduler::unscheduleAllForTarget(Ref* target)
{
    TargetEntry* entry = findEntry(target);
    if (!entry) {
        return;
    }
    // The entry itself is not marked. If the target is scheduled again before the frame ends, it
    // reuses this entry with its paused state and reference.
    for (auto& timer : entry->timers) {
        timer->removed = true;
    }
    for (auto& update : mUpdates) {
        if (update->target == target) {
            update->removed = true;
        }
    }
    entry->hasUpdate = false;
    compact();
}

void Scheduler::unscheduleAll()
{
    // Releasing a target may destroy it, and its destructor may call back here: take
    // everything out of the lists first.
    std::vector<std::unique_ptr<TargetEntry>> targets;
    targets.swap(mTargets);
    if (mUpdating > 0) {
        // Entries still being walked by update(): keep them (marked) until it ends.
        for (auto& entry : targets) {
            entry->removed = true;
            for (auto& timer : entry->timers) {
                timer->removed = true;
            }
        }
        for (auto& update : mUpdates) {
            update->removed = true;
        }
        // Put back in the same order, so the indexes update() is using still name the same
        // entries. Its closing compact then erases them and releases the targets.
        for (auto& entry : targets) {
            mTargets.push_back(std::move(entry));
        }
        return;
    }
    mUpdates.clear();
    for (auto& entry : targets) {
        entry->target->release();
    }
}

// --- pausing -----------------------------------------------------------------------------------

void Scheduler::pauseTarget(Ref* target)
{
    // Elapsed time is kept but does not grow while paused, so a timer 0.3 s into its interval
    // carries on from there after resuming.
    if (TargetEntry* entry = findEntry(target)) {
        entry->paused = true;
    }
}

void Scheduler::resumeTarget(Ref* target)
{
    if (TargetEntry* entry = findEntry(target)) {
        entry->paused = false;
    }
}

bool Scheduler::isTargetPaused(const Ref* target) const
{
    const TargetEntry* entry = findEntry(target);
    // A target with nothing scheduled has no entry and counts as not paused.
    return entry && entry->paused;
}

// --- the frame ---------------------------------------------------------------------------------

void Scheduler::runTimer(Timer& timer, Ref* target, float dt)
{
    timer.elapsed += dt;
    // Checked again after each call, as the call-back may have removed the timer. The object is
    // still there to read because compact does nothing during a frame.
    while (!timer.removed) {
        float due = timer.waitingForDelay ? timer.delay : timer.interval;
        // An interval of 0 means once per frame, with the frame's time.
        if (due <= 0) {
            // Makes the test below pass on this frame and hands the call-back the elapsed time.
            due = timer.elapsed;
        }
        if (timer.elapsed < due - kTimeEpsilon) {
            return;
        }
        bool perFrame = timer.interval <= 0;
        // A per-frame timer gets each frame's own time, not what was left over from its delay.
        timer.elapsed = perFrame ? 0.0f : std::max(0.0f, timer.elapsed - due);
        timer.waitingForDelay = false;
        // `repeat` counts the calls after the first, so 2 gives three calls: it drops to 1, then
        // to 0, and the third call is the last.
        bool last = timer.repeat == 0;
        if (!last && timer.repeat != kRepeatForever) {
            --timer.repeat;
        }
        if (last) {
            // Marked before the call so that the call-back may schedule it anew.
            timer.removed = true;
        }
        if (timer.selector) {
            (target->*timer.selector)(due);
        } else {
            // The call-back may unschedule itself, which would destroy the function it runs in.
            std::function<void(float)> callback = timer.callback;
            callback(due);
        }
        // One call a frame; with no interval to use up, the loop would otherwise go on calling.
        if (perFrame) {
            return;
        }
    }
}

void Scheduler::update(float dt)
{
    // A count rather than a flag, so that an update() run from within a call-back does not let
    // compact erase entries the outer one is walking.
    ++mUpdating;
    if (!mUpdatesSorted) {
        // Lower priorities run first. Priorities 5, -1, 5 run as -1, then the two fives in the
        // order they were added.
        std::stable_sort(mUpdates.begin(), mUpdates.end(), [](const auto& a, const auto& b) {
            return a->priority != b->priority ? a->priority < b->priority : a->order < b->order;
        });
        mUpdatesSorted = true;
    }
    // What is scheduled during this frame starts on the next one.
    std::size_t updateCount = mUpdates.size();
    for (std::size_t i = 0; i < updateCount; ++i) {
        // Stays valid if a call-back adds updates, since the list may move its pointers but not
        // the entries.
        UpdateEntry& update = *mUpdates[i];
        if (update.removed) {
            continue;
        }
        TargetEntry* entry = findEntry(update.target);
        if (!entry || entry->paused) {
            continue;
        }
        // Copied because the call-back may schedule its target's update again, which would
        // overwrite the function while it runs.
        std::function<void(float)> callback = update.callback;
        callback(dt);
    }
    std::size_t targetCount = mTargets.size();
    for (std::size_t t = 0; t < targetCount; ++t) {
        TargetEntry* entry = mTargets[t].get();
        std::size_t timerCount = entry->timers.size();
        // The flags are read again before each timer, so a call-back that pauses its target also
        // holds back that target's remaining timers this frame. A timer it adds to the same target
        // lies beyond timerCount and waits.
        for (std::size_t i = 0; i < timerCount && !entry->removed && !entry->paused; ++i) {
            Timer* timer = entry->timers[i].get();
            if (!timer->removed) {
                runTimer(*timer, entry->target, dt);
            }
        }
    }
    // Lowered first, as compact returns at once while the count is above zero.
    --mUpdating;
    compact();
}

// The one place where marked entries are erased. It runs after each removal outside a frame and at
// the end of the outermost update().
void Scheduler::compact()
{
    if (mUpdating > 0) {
        return;
    }
    std::erase_if(mUpdates, [](const auto& update) { return update->removed; });
    std::vector<Ref*> released;
    for (auto& entry : mTargets) {
        std::erase_if(entry->timers, [](const auto& timer) { return timer->removed; });
        // Nothing is left to run for this target, so its entry goes and the reference with it.
        if (entry->timers.empty() && !entry->hasUpdate) {
            entry->removed = true;
        }
    }
    std::erase_if(mTargets, [&released](const auto& entry) {
        if (entry->removed) {
            released.push_back(entry->target);
        }
        return entry->removed;
    });
    // Last, as a release may destroy a target whose destructor calls back here.
    for (Ref* target : released) {
        // By now the lists are consistent and `released` is local, so a destructor that calls
        // back, even into compact, does not disturb this loop.
        target->release();
    }
}

// --- hand-over queue ---------------------------------------------------------------------------

void Scheduler::performFunctionInMainThread(std::function<void()> function)
{
    if (!function) {
        return;
    }
    // Held only for the push, so this can be called from any thread.
    std::lock_guard<std::mutex> lock(mQueueMutex);
    mQueue.push_back(std::move(function));
}

void Scheduler::runPendingMainThreadFunctions()
{
    std::vector<std::function<void()>> functions;
    {
        // The lock covers just the swap. A function that hands over another one would block on the
        // mutex if it ran under the lock; as it is, the new one waits for the next run.
        std::lock_guard<std::mutex> lock(mQueueMutex);
        functions.swap(mQueue);
    }
    for (auto& function : functions) {
        function();
    }
}

void Scheduler::clearPendingMainThreadFunctions()
{
    // Drops what is queued without running it. Functions a run has already swapped out are not
    // affected.
    std::lock_guard<std::mutex> lock(mQueueMutex);
    mQueue.clear();
}

} // namespace stage
