#pragma once

#include "ValueTimer.h"

#include "math/Vec2.h"

namespace vexa {

/** A vector that eases out to its target over some seconds, each component as TimerFloat does. */
class TimerVec2 : public ValueTimer<cocos2d::Vec2, TimerVec2> {
public:
    static TimerVec2* create(const cocos2d::Vec2& value);

    cocos2d::Vec2 addValue(const cocos2d::Vec2& delta, float seconds) { return setValue(getValue() + delta, seconds); }

    static cocos2d::Vec2 interpolate(const cocos2d::Vec2& start, const cocos2d::Vec2& target, float elapsed,
                                     float duration);

private:
    TimerVec2() = default;
};

} // namespace vexa
