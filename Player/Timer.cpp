/*
 * Measures intervals in microseconds and keeps running statistics: start marks a moment, stop and
 * laptime pass the time since then to record, and the getters convert the sums to seconds. A new
 * start keeps earlier results; only reset clears them.
 */
#include "Timer.h"

#include "base/CCConsole.h"

#include <limits>

namespace vexa {

Timer* Timer::create()
{
    auto* timer = new Timer();
    timer->init();
    timer->autorelease();
    return timer;
}

bool Timer::init()
{
    reset();
    return true;
}

void Timer::start()
{
    _startTime = getCurrentClock();
    _state = kStateStart;
}

void Timer::stop()
{
    // A second stop would otherwise count the same stretch again.
    if (_state != kStateStart)
        return;
    record(getCurrentClock());
    _state = kStateStop;
}

void Timer::laptime()
{
    if (_state == kStateNone)
        return;
    const Clock::time_point now = getCurrentClock();
    record(now);
    // A fresh clock reading leaves the time spent in record out of the next lap.
    _startTime = getCurrentClock();
}

void Timer::reset()
{
    _state = kStateNone;
    _startTime = Clock::time_point();
    _totalTime = 0;
    // The largest value lets the first interval become the minimum.
    _minTime = std::numeric_limits<int64_t>::max();
    _maxTime = 0;
    _lastTime = 0;
    _count = 0;
}

void Timer::record(Clock::time_point now)
{
    const int64_t interval = std::chrono::duration_cast<std::chrono::microseconds>(now - _startTime).count();
    if (interval > _maxTime)
        _maxTime = interval;
    if (interval < _minTime)
        _minTime = interval;
    _totalTime += interval;
    _lastTime = interval;
    ++_count;
}

float Timer::getAverageSeconds() const { return _count ? getSeconds() / static_cast<float>(_count) : 0.0f; }

void Timer::dump() const
{
    cocos2d::log("Total Sec: %f", getSeconds());
    cocos2d::log("Last Sec: %f", getLastSeconds());
    cocos2d::log("MinMax Sec: %f,%f", getMinSeconds(), getMaxSeconds());
    cocos2d::log("Average Sec(%lu): %f", getCount(), getAverageSeconds());
}

} // namespace vexa
