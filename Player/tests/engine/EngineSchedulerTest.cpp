/*
 * Checks the order and timing of scheduled callbacks by stepping a scheduler by hand, so time is
 * whatever an update call passes in and no test waits for a clock. An update runs per-frame
 * callbacks by priority, then timers, then posted functions. Callbacks append to a log or note the
 * step they were given, and the tests compare that record afterwards.
 */
#include "base/CCScheduler.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <thread>
#include <vector>

using cocos2d::Scheduler;

namespace {

class EngineScheduler : public ::testing::Test {
protected:
    /** A distinct target address for each call. */
    void* newTarget()
    {
        targets.emplace_back();
        return &targets.back();
    }
    /** A per-frame callback that logs its name. */
    void perFrame(const std::string& name, int priority, bool paused = false)
    {
        scheduler.schedulePerFrame([this, name](float) { log.push_back(name); }, newTarget(), priority, paused);
    }

    Scheduler scheduler;
    std::vector<std::string> log;
    // A deque keeps its elements in place when it grows at the end; a vector could move them and
    // break the targets handed out earlier.
    std::deque<int> targets;
};

} // namespace

TEST_F(EngineScheduler, UpdatesRunByPriorityThenSchedulingOrderThenTimersThenPostedFunctions)
{
    int keyTarget = 0;
    // The timer and the posted function are registered first and the priorities are mixed, so a
    // scheduler that ran things as they came would fail.
    scheduler.schedule([this](float) { log.push_back("timer"); }, &keyTarget, 0.0f, false, "afterUpdate");
    scheduler.performFunctionInCocosThread([this] { log.push_back("posted"); });
    perFrame("p2", 2);
    perFrame("p0 first", 0);
    perFrame("system", Scheduler::PRIORITY_SYSTEM);
    perFrame("p0 second", 0);
    perFrame("p-1", -1);
    perFrame("paused", 0, true);

    scheduler.update(1 / 60.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"system", "p-1", "p0 first", "p0 second", "p2", "timer", "posted"}));
    log.clear();
    scheduler.update(1 / 60.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"system", "p-1", "p0 first", "p0 second", "p2", "timer"}))
        << "posted functions run once";
}

TEST_F(EngineScheduler, UnschedulingInsideACallbackTakesEffectAtOnce)
{
    void* self = newTarget();
    void* later = newTarget();
    // self removes itself while it runs, and later, due in the same frame at priority 1, must not
    // run any more. The second update shows that neither comes back.
    scheduler.schedulePerFrame([&](float) {
        log.push_back("self");
        scheduler.unscheduleUpdate(self);
        scheduler.unscheduleUpdate(later);
    }, self, 0, false);
    scheduler.schedulePerFrame([this](float) { log.push_back("later"); }, later, 1, false);
    int keyTarget = 0;
    scheduler.schedule([&](float) {
        log.push_back("once");
        scheduler.unschedule("once", &keyTarget);
    }, &keyTarget, 0.0f, false, "once");

    scheduler.update(0.1f);
    scheduler.update(0.1f);
    EXPECT_EQ(log, (std::vector<std::string>{"self", "once"}));
    EXPECT_FALSE(scheduler.isScheduled("once", &keyTarget));
    EXPECT_FALSE(scheduler.isUpdateScheduled(later));
}

TEST_F(EngineScheduler, CallbacksScheduledDuringAFrameStartNextFrame)
{
    void* late = newTarget();
    perFrame("first", 0);
    int keyTarget = 0;
    // With repeat 0 this timer fires once. Timers run after the per-frame callbacks, so late waits
    // for the next frame and then, with priority -5, runs ahead of "first".
    scheduler.schedule([&](float) {
        scheduler.schedulePerFrame([this](float) { log.push_back("late"); }, late, -5, false);
    }, &keyTarget, 0.0f, 0, 0.0f, false, "adder");
    scheduler.update(0.1f);
    EXPECT_EQ(log, (std::vector<std::string>{"first"}));
    scheduler.update(0.1f);
    EXPECT_EQ(log, (std::vector<std::string>{"first", "late", "first"}));
}

TEST_F(EngineScheduler, IntervalsDelaysAndRepeats)
{
    struct Case {
        const char* what;
        float interval;
        unsigned int repeat;
        float delay;
        std::vector<float> expectedSteps; // the dt passed to each run, over 6 frames of 0.25 s
    };
    // repeat counts the runs after the first, so 2 gives three. The 0.6 s delay is passed at the
    // third frame, at 0.75 s, yet the callback gets 0.6. Exact comparison works because 0.25 and
    // 0.5 have exact float values.
    const Case cases[] = {
        {"every frame", 0.0f, Scheduler::REPEAT_FOREVER, 0.0f, {0.25f, 0.25f, 0.25f, 0.25f, 0.25f, 0.25f}},
        {"every half second", 0.5f, Scheduler::REPEAT_FOREVER, 0.0f, {0.5f, 0.5f, 0.5f}},
        {"once after 0.6 s", 0.0f, 0, 0.6f, {0.6f}},
        {"three runs a frame apart", 0.0f, 2, 0.0f, {0.25f, 0.25f, 0.25f}},
    };
    for (const Case& c : cases) {
        Scheduler local;
        std::vector<float> steps;
        int target = 0;
        local.schedule([&steps](float dt) { steps.push_back(dt); }, &target, c.interval, c.repeat, c.delay, false, "k");
        for (int frame = 0; frame < 6; ++frame) {
            local.update(0.25f);
        }
        EXPECT_EQ(steps, c.expectedSteps) << c.what;
    }
}

TEST_F(EngineScheduler, TimeScalePauseAndRescheduling)
{
    float seen = 0.0f;
    int target = 0;
    scheduler.schedulePerFrame([&seen](float dt) { seen = dt; }, &target, 0, false);
    scheduler.setTimeScale(0.5f);
    scheduler.update(0.2f);
    EXPECT_FLOAT_EQ(seen, 0.1f);

    scheduler.pauseTarget(&target);
    seen = 0.0f;
    scheduler.update(0.2f);
    EXPECT_EQ(seen, 0.0f);
    EXPECT_TRUE(scheduler.isTargetPaused(&target));
    scheduler.resumeTarget(&target);
    scheduler.update(0.2f);
    EXPECT_FLOAT_EQ(seen, 0.1f);

    int keyTarget = 0;
    int runs = 0;
    scheduler.schedule([&runs](float) { ++runs; }, &keyTarget, 10.0f, false, "k");
    // The step of 0.1 is far short of the first interval of 10 s, so the one run can only come
    // from the new one.
    scheduler.schedule([&runs](float) { ++runs; }, &keyTarget, 0.0f, false, "k"); // same key: new interval
    scheduler.update(0.1f);
    EXPECT_EQ(runs, 1);
}

TEST_F(EngineScheduler, PostedFunctionsFromOtherThreads)
{
    std::thread worker([this] {
        scheduler.performFunctionInCocosThread([this] { log.push_back("from worker"); });
    });
    // Joining first makes the empty log prove that posting runs nothing by itself; the function
    // waits for update, which runs it even with a step of 0.
    worker.join();
    EXPECT_TRUE(log.empty());
    scheduler.update(0.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"from worker"}));
}
