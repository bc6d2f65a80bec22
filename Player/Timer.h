#pragma once

#include "base/CCRef.h"

#include <chrono>
#include <cstdint>

namespace vexa {

/**
 * A stopwatch that sums measured intervals (total, shortest, longest, last, count). It reads a
 * monotonic clock, so changes of the wall clock never give negative or huge intervals.
 */
class Timer : public cocos2d::Ref {
public:
    enum EnumState { kStateNone = 0, kStateStart = 1, kStateStop = 2 };

    static Timer* create();

    void start();
    /** Records the interval since start; only while running. */
    void stop();
    /** Records the interval since start (or the last lap) and goes on measuring from now. */
    void laptime();
    void reset();

    float getSeconds() const { return toSeconds(_totalTime); }
    float getMinSeconds() const { return toSeconds(_minTime); }
    float getMaxSeconds() const { return toSeconds(_maxTime); }
    float getLastSeconds() const { return toSeconds(_lastTime); }
    /** The total divided by the count; 0 while nothing was measured. */
    float getAverageSeconds() const;
    unsigned long getCount() const { return _count; }
    EnumState getState() const { return _state; }
    void dump() const;

private:
    using Clock = std::chrono::steady_clock;

    Timer() = default;
    virtual bool init();
    static float toSeconds(int64_t microseconds) { return static_cast<float>(microseconds) / 1000000.0f; }
    static Clock::time_point getCurrentClock() { return Clock::now(); }
    void record(Clock::time_point now);

    EnumState _state = kStateNone;
    Clock::time_point _startTime;
    int64_t _totalTime = 0;
    int64_t _minTime = 0;
    int64_t _maxTime = 0;
    int64_t _lastTime = 0;
    uint32_t _count = 0;
};

} // namespace vexa
