#pragma once

#include "ValueTimer.h"

#include "base/ccTypes.h"

namespace vexa {

/** A colour that moves linearly, channel by channel, to its target over some seconds. */
class TimerColor : public ValueTimer<cocos2d::Color3B, TimerColor> {
public:
    static TimerColor* create(const cocos2d::Color3B& value);

    /** The colour at which the running (or last) transition started. */
    cocos2d::Color3B getPreValue() const { return getStartValue(); }
    /** Towards the current colour plus the delta, each channel wrapping modulo 256. */
    cocos2d::Color3B addValue(const cocos2d::Color3B& delta, float seconds);

    static cocos2d::Color3B interpolate(const cocos2d::Color3B& start, const cocos2d::Color3B& target, float elapsed,
                                        float duration);

private:
    TimerColor() = default;
};

} // namespace vexa
