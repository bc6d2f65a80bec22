/*
 * Drives the timers by hand through update(delta), so the results depend on the chosen steps and
 * not on real time; the stopwatch is the exception and measures for itself. EventTimer comes
 * first, because the value timers show the same cycle: start() arms a run, updates advance it to
 * its end, and one more update returns it to idle. The tests for float, vector, colour and flip
 * timers then check the values between start and target, including runs of no length.
 */
#include "EventTimer.h"
#include "Timer.h"
#include "TimerColor.h"
#include "TimerFlip.h"
#include "TimerFloat.h"
#include "TimerVec2.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using vexa::EventTimer;

namespace {

// Collects one letter per callback, so a single string comparison checks both which callbacks ran
// and in what order.
struct Calls {
    std::string log;
};

// The callbacks hold a reference to calls, which must therefore outlive every update of the timer.
EventTimer* recordingTimer(Calls& calls)
{
    EventTimer* timer = EventTimer::create();
    timer->setStartFunc([&calls]() { calls.log += "S"; });
    // Logs the delta in whole tenths, so a tick of 0.4 appears as "P4".
    timer->setProcessingFunc([&calls](float delta) { calls.log += "P" + std::to_string(static_cast<int>(delta * 10)); });
    timer->setEndFunc([&calls]() { calls.log += "E"; });
    return timer;
}

} // namespace

TEST(EventTimer, RunsStartProcessingAndEndCallbacksTickByTick)
{
    Calls calls;
    EventTimer* timer = recordingTimer(calls);
    timer->start(1.0f, nullptr);
    // start() runs no callback itself; the start callback waits for the first update, which also
    // does the first processing.
    EXPECT_EQ(timer->getState(), EventTimer::kStateStart);
    timer->update(0.4f);
    EXPECT_EQ(calls.log, "SP4");
    timer->update(0.4f);
    // The steps add up to 1.2, but elapsed time is capped at the length of 1.0. The processing
    // callback still receives the full 0.4, and the end callback waits for the next update.
    timer->update(0.4f);
    EXPECT_EQ(timer->getState(), EventTimer::kStateEnd);
    EXPECT_FLOAT_EQ(timer->getElapsed(), 1.0f);
    EXPECT_EQ(calls.log, "SP4P4P4");
    timer->update(0.4f);
    EXPECT_EQ(calls.log, "SP4P4P4E");
    EXPECT_EQ(timer->getState(), EventTimer::kStateIdle);
    timer->update(0.4f);
    EXPECT_EQ(calls.log, "SP4P4P4E") << "an idle timer runs nothing";
}

TEST(EventTimer, EachStartAddsItsEndCallbackForEveryLaterRun)
{
    EventTimer* timer = EventTimer::create();
    std::string log;
    timer->start(0.5f, [&]() { log += "a"; });
    // One update reaches the end, the second calls the end callbacks and the third finds the timer
    // idle, so "a" is logged once.
    for (int i = 0; i < 3; ++i)
        timer->update(0.5f);
    EXPECT_EQ(log, "a");
    timer->start(0.5f, [&]() { log += "b"; });
    for (int i = 0; i < 3; ++i)
        timer->update(0.5f);
    EXPECT_EQ(log, "aab") << "the first start's callback stays for the second run, and runs first";

    // Restarted before its end: the run that ends calls back both starters.
    log.clear();
    timer->start(1.0f, [&]() { log += "c"; });
    timer->update(0.5f);
    // Restarting sets elapsed time back to zero but keeps the callback "c" already added. The next
    // 0.5 is therefore only half of the new run, and nothing is logged yet.
    timer->start(1.0f, [&]() { log += "d"; });
    timer->update(0.5f);
    EXPECT_EQ(log, "") << "the restart runs its full length";
    for (int i = 0; i < 3; ++i)
        timer->update(0.5f);
    EXPECT_EQ(log, "abcd");
    timer->start(0.5f);
    for (int i = 0; i < 3; ++i)
        timer->update(0.5f);
    EXPECT_EQ(log, "abcdabcd") << "a start without a callback adds none";
    EXPECT_EQ(timer->getEndFuncList()->count(), 4);
}

TEST(EventTimer, ARunOfNoLengthEndsInItsFirstTickOnce)
{
    Calls calls;
    EventTimer* timer = recordingTimer(calls);
    // With no length there is nothing to process: start and end callbacks share the first tick,
    // with no "P" between them, and the second tick must not repeat them.
    timer->start(0.0f, nullptr);
    timer->update(0.1f);
    EXPECT_EQ(calls.log, "SE");
    timer->update(0.1f);
    EXPECT_EQ(calls.log, "SE");
    EXPECT_EQ(timer->getState(), EventTimer::kStateIdle);
}

TEST(EventTimer, EmptyCallbacksAreNotAdded)
{
    EventTimer* timer = EventTimer::create();
    timer->setStartFunc(nullptr);
    timer->setProcessingFunc(nullptr);
    timer->setEndFunc(nullptr);
    EXPECT_EQ(timer->getStartFuncList()->count(), 0);
    EXPECT_EQ(timer->getProcessingFuncList()->count(), 0);
    EXPECT_EQ(timer->getEndFuncList()->count(), 0);
}

TEST(Stopwatch, RecordsIntervalsOnlyWhileMeasuring)
{
    vexa::Timer* timer = vexa::Timer::create();
    // Neither call records anything before the first start(). The average must then be 0 despite a
    // count of 0, and the minimum starts huge so that any real interval is smaller.
    timer->stop();
    timer->laptime();
    EXPECT_EQ(timer->getCount(), 0u) << "a reset stopwatch measures nothing";
    EXPECT_FLOAT_EQ(timer->getAverageSeconds(), 0.0f);
    EXPECT_GT(timer->getMinSeconds(), 9.0e12f);
    timer->start();
    timer->stop();
    timer->stop();
    EXPECT_EQ(timer->getCount(), 1u) << "stopping twice records one interval";
    // Start and stop can fall on the same clock reading, so an interval of zero is accepted.
    EXPECT_GE(timer->getSeconds(), 0.0f);
    timer->laptime();
    EXPECT_EQ(timer->getCount(), 2u) << "a stopped stopwatch still takes laps";
    timer->reset();
    EXPECT_EQ(timer->getState(), vexa::Timer::kStateNone);
    EXPECT_EQ(timer->getCount(), 0u);
}

TEST(TimerFloat, EasesOutToItsTarget)
{
    vexa::TimerFloat* timer = vexa::TimerFloat::create(0.0f);
    // setValue() returns the value at the time of the call, not the target.
    EXPECT_FLOAT_EQ(timer->setValue(100.0f, 1.0f), 0.0f);
    // Half the time covers three quarters of the way, which fits 1 - (1 - t)^2: 1 - 0.25 = 0.75.
    timer->update(0.5f);
    EXPECT_FLOAT_EQ(timer->getValue(), 75.0f);
    timer->update(0.5f);
    EXPECT_FLOAT_EQ(timer->getValue(), 100.0f);
    // The value has already landed; this extra update takes the timer from its end state back to
    // idle, where isChanged() is false.
    timer->update(0.5f);
    EXPECT_FLOAT_EQ(timer->getValue(), 100.0f);
    EXPECT_EQ(timer->getState(), EventTimer::kStateIdle);
    EXPECT_FALSE(timer->isChanged());
}

TEST(TimerFloat, TargetRules)
{
    vexa::TimerFloat* timer = vexa::TimerFloat::create(5.0f);
    timer->setValue(5.0f, 1.0f);
    EXPECT_EQ(timer->getState(), EventTimer::kStateIdle) << "the current value as target starts nothing";

    timer = vexa::TimerFloat::create(0.0f);
    timer->setValue(100.0f, 1.0f);
    // An update of zero gets the start over with without using up time, so the next step alone
    // decides the progress: 1 - 0.7746^2 is about 0.4, hence 40.
    timer->update(0.0f); // start
    timer->update(0.2254f);
    const float midway = timer->getValue();
    EXPECT_NEAR(midway, 40.0f, 0.1f);
    // The new target is about 40 + 10 = 50, where adding to the old target would give 110.
    EXPECT_FLOAT_EQ(timer->addValue(10.0f, 1.0f), midway) << "addValue answers the value at the call";
    for (int i = 0; i < 4; ++i)
        timer->update(0.5f);
    EXPECT_NEAR(timer->getValue(), midway + 10.0f, 1e-4f) << "the delta adds to the current value, not the target";

    timer->setValue(7.0f, 0.0f);
    timer->update(0.1f);
    EXPECT_FLOAT_EQ(timer->getValue(), 7.0f) << "a transition of no length reaches its target at the next update";
    timer->update(0.1f);
    EXPECT_FALSE(timer->isChanged());

    timer = vexa::TimerFloat::create(1.0f);
    timer->setValue(9.0f, 1.0f);
    timer->update(0.5f);
    // Resetting in mid-run drops both the value reached and the target 9; the updates that follow
    // must not move the value away from 1.
    timer->reset();
    for (int i = 0; i < 3; ++i) {
        timer->update(0.25f);
        EXPECT_FLOAT_EQ(timer->getValue(), 1.0f) << "after reset the run finishes at the initial value";
    }
}

TEST(TimerVec2, MovesBothComponents)
{
    vexa::TimerVec2* timer = vexa::TimerVec2::create(cocos2d::Vec2(0, 0));
    timer->setValue(cocos2d::Vec2(100, -40), 1.0f);
    // Both components follow the same ease-out as the float timer: 75% of 100 and of -40.
    timer->update(0.5f);
    EXPECT_FLOAT_EQ(timer->getValue().x, 75.0f);
    EXPECT_FLOAT_EQ(timer->getValue().y, -30.0f);
    EXPECT_TRUE(timer->isChanged());
}

TEST(TimerColor, MovesLinearlyAndWrapsAddedChannels)
{
    vexa::TimerColor* timer = vexa::TimerColor::create(cocos2d::Color3B(0, 0, 0));
    timer->setValue(cocos2d::Color3B(255, 255, 255), 1.0f);
    timer->update(0.5f);
    // Colours move linearly: half of 255 is 127.5, cut to 127. The ease-out of the float timer
    // would give 191.
    EXPECT_EQ(timer->getValue(), cocos2d::Color3B(127, 127, 127));
    EXPECT_EQ(timer->getPreValue(), cocos2d::Color3B(0, 0, 0));

    timer = vexa::TimerColor::create(cocos2d::Color3B(200, 0, 0));
    // Channels are 8 bits wide and the sum is not clamped: 200 + 100 = 300, and 300 - 256 = 44.
    timer->addValue(cocos2d::Color3B(100, 0, 0), 0.0f);
    timer->update(0.1f);
    EXPECT_EQ(timer->getValue(), cocos2d::Color3B(44, 0, 0));
}

TEST(TimerFlip, TurnsThroughZeroAtHalfTime)
{
    vexa::TimerFlip* timer = vexa::TimerFlip::create();
    timer->start(true, true, 1.0f);
    EXPECT_EQ(timer->getState(), EventTimer::kStateIdle) << "equal flags do nothing";
    // The scale runs from 1 through 0 to -1. The flag still has its old value at exactly half time
    // and has changed by three quarters, so the image turns while it is at its thinnest.
    timer->start(false, true, 1.0f);
    timer->update(0.5f);
    EXPECT_FLOAT_EQ(timer->getScale(), 0.0f);
    EXPECT_FALSE(timer->getFlip());
    timer->update(0.25f);
    EXPECT_TRUE(timer->getFlip());
    timer->update(0.25f);
    EXPECT_FLOAT_EQ(timer->getScale(), -1.0f);
    // One update past the end brings the timer to idle, and the scale must stay at -1 instead of
    // springing back.
    timer->update(0.25f);
    EXPECT_EQ(timer->getState(), EventTimer::kStateIdle);
    EXPECT_FLOAT_EQ(timer->getScale(), -1.0f);

    timer->start(true, false, 0.0f);
    timer->update(0.1f);
    EXPECT_FLOAT_EQ(timer->getScale(), 1.0f) << "a flip of no length lands at once";
}
