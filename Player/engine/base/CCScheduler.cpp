/*
 * Keeps per-frame callbacks and timers in two lists of shared entries, and posted functions in a
 * third list behind a mutex. Each update scales the time, then walks a snapshot of each entry list
 * and finally runs the posted functions. Entries are shared so that a callback can unschedule
 * itself or others while a snapshot still holds them; the removed flag tells the running pass to
 * skip them. Targets are raw pointers that are not retained, so a target must be unscheduled
 * before it is destroyed. Only the posted functions are guarded by the mutex.
 */
#include "base/CCScheduler.h"

#include <algorithm>

namespace cocos2d {

// One per-frame callback. The list and a running snapshot share the entry, so changes to paused
// and removed reach the pass in progress.
struct Scheduler::UpdateEntry {
    ccSchedulerFunc callback;
    void* target;
    int priority;
    unsigned long order;
    bool paused;
    bool removed = false;
};

// One timer. A null selector marks a keyed timer; a selector timer has an empty key. The elapsed
// time first counts towards the delay, then towards the interval.
struct Scheduler::TimerEntry {
    ccSchedulerFunc callback;
    void* target;
    std::string key;
    SEL_SCHEDULE selector;
    float interval;
    float delay;
    unsigned int repeat;
    bool paused;
    float elapsed = 0.0f;
    unsigned int timesExecuted = 0;
    bool delayPending = false;
    bool removed = false;
};

Scheduler::Scheduler() = default;

Scheduler::~Scheduler()
{
    unscheduleAll();
}

// --- per-frame updates --------------------------------------------------------------------

void Scheduler::schedulePerFrame(const ccSchedulerFunc& callback, void* target, int priority, bool paused)
{
    auto existing = std::find_if(_updates.begin(), _updates.end(),
                                 [target](const auto& entry) { return entry->target == target; });
    if (existing != _updates.end()) {
        // With an unchanged priority the earlier callback and paused state stay as they are. A new
        // priority replaces the whole entry, including both.
        if ((*existing)->priority == priority) {
            return;
        }
        unscheduleUpdate(target);
    }
    auto entry = std::make_shared<UpdateEntry>(UpdateEntry{callback, target, priority, _nextOrder++, paused});
    // The list stays sorted by priority. upper_bound finds the place after all equal priorities:
    // adding 0 to -1, 0, 0, 5 puts it just before 5.
    auto position = std::upper_bound(_updates.begin(), _updates.end(), entry, [](const auto& a, const auto& b) {
        return a->priority < b->priority;
    });
    _updates.insert(position, entry);
}

void Scheduler::unscheduleUpdate(void* target)
{
    for (auto it = _updates.begin(); it != _updates.end(); ++it) {
        if ((*it)->target == target) {
            (*it)->removed = true;
            // The erase invalidates the iterator, so the loop must end here; a target has at most
            // one entry.
            _updates.erase(it);
            return;
        }
    }
}

bool Scheduler::isUpdateScheduled(const void* target) const
{
    return std::any_of(_updates.begin(), _updates.end(), [target](const auto& e) { return e->target == target; });
}

// --- timers -------------------------------------------------------------------------------

Scheduler::TimerEntry* Scheduler::findTimer(const void* target, const std::string& key, SEL_SCHEDULE selector) const
{
    for (const auto& timer : _timers) {
        // Selector timers match by target and selector and ignore the key. Keyed timers need a
        // null selector and an equal key, so the two kinds never match each other.
        if (timer->target == target && timer->selector == selector && (selector || timer->key == key)) {
            return timer.get();
        }
    }
    return nullptr;
}

void Scheduler::addTimer(std::shared_ptr<TimerEntry> timer)
{
    // Rescheduling keeps the existing callback, paused state, elapsed time and run count; only the
    // three timing values change.
    if (TimerEntry* existing = findTimer(timer->target, timer->key, timer->selector)) {
        existing->interval = timer->interval;
        existing->repeat = timer->repeat;
        existing->delay = timer->delay;
        return;
    }
    // Set once, when the timer is added. Without a positive delay the first run waits for a full
    // interval.
    timer->delayPending = timer->delay > 0.0f;
    _timers.push_back(std::move(timer));
}

void Scheduler::schedule(const ccSchedulerFunc& callback, void* target, float interval, unsigned int repeat,
                         float delay, bool paused, const std::string& key)
{
    addTimer(std::make_shared<TimerEntry>(TimerEntry{callback, target, key, nullptr, interval, delay, repeat, paused}));
}

void Scheduler::schedule(const ccSchedulerFunc& callback, void* target, float interval, bool paused,
                         const std::string& key)
{
    schedule(callback, target, interval, REPEAT_FOREVER, 0.0f, paused, key);
}

void Scheduler::schedule(SEL_SCHEDULE selector, Ref* target, float interval, unsigned int repeat, float delay,
                         bool paused)
{
    // The selector is wrapped in a plain callback, so both kinds of timer run through the same
    // code.
    auto callback = [target, selector](float dt) { (target->*selector)(dt); };
    addTimer(std::make_shared<TimerEntry>(
        TimerEntry{callback, target, std::string(), selector, interval, delay, repeat, paused}));
}

void Scheduler::schedule(SEL_SCHEDULE selector, Ref* target, float interval, bool paused)
{
    schedule(selector, target, interval, REPEAT_FOREVER, 0.0f, paused);
}

void Scheduler::removeTimer(const TimerEntry* timer)
{
    // Compares addresses only, so a null timer from a failed lookup matches nothing and the call
    // does nothing.
    auto it = std::find_if(_timers.begin(), _timers.end(), [timer](const auto& t) { return t.get() == timer; });
    if (it != _timers.end()) {
        (*it)->removed = true;
        _timers.erase(it);
    }
}

void Scheduler::unschedule(const std::string& key, void* target)
{
    removeTimer(findTimer(target, key, nullptr));
}

void Scheduler::unschedule(SEL_SCHEDULE selector, Ref* target)
{
    if (selector) {
        removeTimer(findTimer(target, std::string(), selector));
    }
}

bool Scheduler::isScheduled(const std::string& key, const void* target) const
{
    return findTimer(target, key, nullptr) != nullptr;
}

bool Scheduler::isScheduled(SEL_SCHEDULE selector, const Ref* target) const
{
    return findTimer(target, std::string(), selector) != nullptr;
}

// --- targets ------------------------------------------------------------------------------

void Scheduler::unscheduleAllForTarget(void* target)
{
    unscheduleUpdate(target);
    for (auto it = _timers.begin(); it != _timers.end();) {
        if ((*it)->target == target) {
            (*it)->removed = true;
            // erase returns the next valid position, so the iterator advances here only when
            // nothing is removed.
            it = _timers.erase(it);
        } else {
            ++it;
        }
    }
}

void Scheduler::unscheduleAll()
{
    // Flags come before the clears because a running snapshot may still hold these entries. Posted
    // functions are not affected.
    for (auto& entry : _updates) {
        entry->removed = true;
    }
    for (auto& timer : _timers) {
        timer->removed = true;
    }
    _updates.clear();
    _timers.clear();
}

void Scheduler::pauseTarget(void* target)
{
    // Marks only entries that exist now; one scheduled later for the same target follows its own
    // paused argument.
    for (auto& entry : _updates) {
        entry->paused = entry->paused || entry->target == target;
    }
    for (auto& timer : _timers) {
        timer->paused = timer->paused || timer->target == target;
    }
}

void Scheduler::resumeTarget(void* target)
{
    for (auto& entry : _updates) {
        entry->paused = entry->paused && entry->target != target;
    }
    for (auto& timer : _timers) {
        timer->paused = timer->paused && timer->target != target;
    }
}

bool Scheduler::isTargetPaused(void* target) const
{
    // The per-frame entry answers first, then the target's earliest timer. A target with nothing
    // scheduled counts as not paused.
    for (const auto& entry : _updates) {
        if (entry->target == target) {
            return entry->paused;
        }
    }
    for (const auto& timer : _timers) {
        if (timer->target == target) {
            return timer->paused;
        }
    }
    return false;
}

// --- posted functions ---------------------------------------------------------------------

void Scheduler::performFunctionInCocosThread(std::function<void()> function)
{
    std::lock_guard<std::mutex> lock(_performMutex);
    _functionsToPerform.push_back(std::move(function));
}

void Scheduler::removeAllFunctionsToBePerformedInCocosThread()
{
    std::lock_guard<std::mutex> lock(_performMutex);
    _functionsToPerform.clear();
}

// --- the frame ----------------------------------------------------------------------------

void Scheduler::update(float dt)
{
    // A time scale of 0 does not stop the callbacks: per-frame updates and timers with interval 0
    // still run, with a step of 0.
    dt *= _timeScale;
    runUpdates(dt);
    runTimers(dt);
    runPostedFunctions();
}

void Scheduler::runUpdates(float dt)
{
    // A snapshot: entries added now wait for the next frame; removed ones are flagged.
    const auto snapshot = _updates;
    for (const auto& entry : snapshot) {
        if (!entry->removed && !entry->paused) {
            entry->callback(dt);
        }
    }
}

void Scheduler::runTimers(float dt)
{
    // The copied shared pointers keep each timer alive while its callback runs, even if the
    // callback removes it.
    const auto snapshot = _timers;
    for (const auto& timer : snapshot) {
        if (!timer->removed && !timer->paused) {
            advanceTimer(*timer, dt);
        }
    }
}

void Scheduler::advanceTimer(TimerEntry& timer, float dt)
{
    // Runs the callback; false once the timer is gone (unscheduled inside, or out of repeats).
    auto fire = [this, &timer](float step) {
        ++timer.timesExecuted;
        timer.callback(step);
        // repeat counts the runs after the first: with repeat 2 the count reaches 3 on the third
        // run, which exceeds 2, and the timer is removed.
        if (!timer.removed && timer.repeat != REPEAT_FOREVER && timer.timesExecuted > timer.repeat) {
            removeTimer(&timer);
        }
        return !timer.removed;
    };

    timer.elapsed += dt;
    if (timer.delayPending) {
        if (timer.elapsed < timer.delay) {
            return;
        }
        // The first run comes when the delay ends, without waiting for an interval, and receives
        // the delay as its step. Time beyond it is carried over: delay 1, interval 0.5 and a frame
        // of 1.25 run once and leave 0.25 towards the next interval.
        timer.elapsed -= timer.delay;
        timer.delayPending = false;
        fire(timer.delay);
        return;
    }
    // Handled apart because the loop below would never end with an interval of 0.
    if (timer.interval <= 0.0f) {
        // Every frame, with the frame's time.
        const float step = timer.elapsed;
        timer.elapsed = 0.0f;
        fire(step);
        return;
    }
    // A long frame catches up with several runs: interval 0.5 and 1.25 elapsed give two runs of
    // 0.5 and leave 0.25. Each run gets the interval, not the frame time.
    while (timer.elapsed >= timer.interval) {
        timer.elapsed -= timer.interval;
        // Stop at once when the timer was removed, so leftover time causes no further runs.
        if (!fire(timer.interval)) {
            return;
        }
    }
}

void Scheduler::runPostedFunctions()
{
    std::vector<std::function<void()>> functions;
    {
        // The lock covers only the swap. Functions run outside it, so one may post another without
        // a deadlock; that one waits for the next update.
        std::lock_guard<std::mutex> lock(_performMutex);
        functions.swap(_functionsToPerform);
    }
    for (auto& function : functions) {
        function();
    }
}

} // namespace cocos2d
