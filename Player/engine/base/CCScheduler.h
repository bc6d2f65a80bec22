#pragma once

#include "base/CCRef.h"

#include <climits>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace cocos2d {

using ccSchedulerFunc = std::function<void(float)>;

/**
 * Runs the frame's callbacks. In every update, in this order:
 * 1. per-frame updates, by ascending priority, equal priorities in scheduling order;
 * 2. timers (keyed callbacks and selectors), in scheduling order, each when its interval,
 *    delay and repeat count say so (an interval of 0 means every frame);
 * 3. functions posted with performFunctionInCocosThread, in posting order.
 * Anything scheduled during an update first runs in the next update. Unscheduling, from
 * anywhere (also from inside the running callback), takes effect at once.
 * dt is multiplied by the time scale first.
 */
class Scheduler : public Ref {
public:
    static constexpr int PRIORITY_SYSTEM = INT_MIN;
    static constexpr int PRIORITY_NON_SYSTEM_MIN = PRIORITY_SYSTEM + 1;
    static constexpr unsigned int REPEAT_FOREVER = UINT_MAX - 1;

    Scheduler();
    ~Scheduler() override;

    float getTimeScale() const { return _timeScale; }
    void setTimeScale(float timeScale) { _timeScale = timeScale; }

    void update(float dt);

    /**
     * A keyed callback for a target. Scheduling a key that the target already has updates its
     * interval, repeat and delay. repeat = REPEAT_FOREVER, or the number of runs after the first.
     */
    void schedule(const ccSchedulerFunc& callback, void* target, float interval, unsigned int repeat, float delay,
                  bool paused, const std::string& key);
    void schedule(const ccSchedulerFunc& callback, void* target, float interval, bool paused, const std::string& key);
    void schedule(SEL_SCHEDULE selector, Ref* target, float interval, unsigned int repeat, float delay, bool paused);
    void schedule(SEL_SCHEDULE selector, Ref* target, float interval, bool paused);

    /** target->update(dt) every frame. */
    template <class T>
    void scheduleUpdate(T* target, int priority, bool paused)
    {
        schedulePerFrame([target](float dt) { target->update(dt); }, target, priority, paused);
    }
    /** A per-frame callback; a target has at most one (a second call changes the priority). */
    void schedulePerFrame(const ccSchedulerFunc& callback, void* target, int priority, bool paused);

    void unschedule(const std::string& key, void* target);
    void unschedule(SEL_SCHEDULE selector, Ref* target);
    void unscheduleUpdate(void* target);
    void unscheduleAllForTarget(void* target);
    void unscheduleAll();

    bool isScheduled(const std::string& key, const void* target) const;
    bool isScheduled(SEL_SCHEDULE selector, const Ref* target) const;
    bool isUpdateScheduled(const void* target) const;

    void pauseTarget(void* target);
    void resumeTarget(void* target);
    bool isTargetPaused(void* target) const;

    /** Runs the function on the thread of the main loop, at the end of the next update; thread-safe. */
    void performFunctionInCocosThread(std::function<void()> function);
    void removeAllFunctionsToBePerformedInCocosThread();

private:
    struct UpdateEntry;
    struct TimerEntry;

    TimerEntry* findTimer(const void* target, const std::string& key, SEL_SCHEDULE selector) const;
    void addTimer(std::shared_ptr<TimerEntry> timer);
    void removeTimer(const TimerEntry* timer);
    void runUpdates(float dt);
    void runTimers(float dt);
    void runPostedFunctions();
    void advanceTimer(TimerEntry& timer, float dt);

    float _timeScale = 1.0f;
    std::vector<std::shared_ptr<UpdateEntry>> _updates;
    std::vector<std::shared_ptr<TimerEntry>> _timers;
    unsigned long _nextOrder = 0;
    std::vector<std::function<void()>> _functionsToPerform;
    std::mutex _performMutex;
};

} // namespace cocos2d
