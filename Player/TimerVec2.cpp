/*
 * Moves a vector to its target by handing x and y separately to TimerFloat::interpolate; both
 * share one elapsed time and duration, so the path between the two points is a straight line.
 */
#include "TimerVec2.h"

#include "TimerFloat.h"

namespace vexa {

TimerVec2* TimerVec2::create(const cocos2d::Vec2& value)
{
    auto* timer = new TimerVec2();
    if (!timer->init(value)) {
        delete timer;
        return nullptr;
    }
    timer->autorelease();
    return timer;
}

cocos2d::Vec2 TimerVec2::interpolate(const cocos2d::Vec2& start, const cocos2d::Vec2& target, float elapsed,
                                     float duration)
{
    return cocos2d::Vec2(TimerFloat::interpolate(start.x, target.x, elapsed, duration),
                         TimerFloat::interpolate(start.y, target.y, elapsed, duration));
}

} // namespace vexa
