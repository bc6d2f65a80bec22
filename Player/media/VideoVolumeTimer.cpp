/*
 * Creates autoreleased timers whose interpolate() returns the target whatever the start, elapsed
 * time or duration, so it yields no values in between.
 */
#include "media/VideoVolumeTimer.h"

#include <new>

namespace vexa {

VideoVolumeTimer* VideoVolumeTimer::create(float value)
{
    auto* timer = new (std::nothrow) VideoVolumeTimer();
    if (timer && timer->init(value)) {
        timer->autorelease();
        return timer;
    }
    delete timer;
    return nullptr;
}

float VideoVolumeTimer::interpolate(float /*start*/, float target, float /*elapsed*/, float /*duration*/)
{
    return target;
}

} // namespace vexa
