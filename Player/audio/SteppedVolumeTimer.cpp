/*
 * Makes an autoreleased timer whose interpolation ignores the elapsed time and answers the target,
 * so a duration brings no values in between.
 */
#include "audio/SteppedVolumeTimer.h"

#include <new>

namespace vexa {

SteppedVolumeTimer* SteppedVolumeTimer::create(float value)
{
    auto* timer = new (std::nothrow) SteppedVolumeTimer();
    if (timer && timer->init(value)) {
        timer->autorelease();
        return timer;
    }
    delete timer;
    return nullptr;
}

float SteppedVolumeTimer::interpolate(float /*start*/, float target, float /*elapsed*/, float /*duration*/)
{
    return target;
}

} // namespace vexa
