/*
 * Moves a colour to a target over time: setValue of the base starts a run, and the base's process
 * calls interpolate with the elapsed time on later updates.
 */
#include "TimerColor.h"

#include <cstdint>

namespace vexa {
namespace {

uint8_t channel(uint8_t start, uint8_t target, float elapsed, float duration)
{
    if (start == target)
        return target;
    // The cast drops the fraction: 0 to 255 after 1 of 2 seconds is 127.5, so 127. The base asks
    // for a blend only when the duration is above 0.
    return static_cast<uint8_t>(static_cast<int>(((duration - elapsed) * start + elapsed * target) / duration));
}

} // namespace

TimerColor* TimerColor::create(const cocos2d::Color3B& value)
{
    auto* timer = new TimerColor();
    if (!timer->init(value)) {
        delete timer;
        return nullptr;
    }
    timer->autorelease();
    return timer;
}

cocos2d::Color3B TimerColor::addValue(const cocos2d::Color3B& delta, float seconds)
{
    // 250 plus 10 gives 4, so a channel is lowered by 10 with a delta of 246.
    const cocos2d::Color3B current = getValue();
    return setValue(cocos2d::Color3B(static_cast<uint8_t>(current.r + delta.r), static_cast<uint8_t>(current.g + delta.g),
                                     static_cast<uint8_t>(current.b + delta.b)),
                    seconds);
}

cocos2d::Color3B TimerColor::interpolate(const cocos2d::Color3B& start, const cocos2d::Color3B& target, float elapsed,
                                         float duration)
{
    return cocos2d::Color3B(channel(start.r, target.r, elapsed, duration), channel(start.g, target.g, elapsed, duration),
                            channel(start.b, target.b, elapsed, duration));
}

} // namespace vexa
