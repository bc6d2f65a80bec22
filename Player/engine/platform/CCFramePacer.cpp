/*
 * Steps the deadline, restarting from now once over four intervals late (64 ms at 16).
 */
#include "platform/CCFramePacer.h"

namespace cocos2d {

FramePacer::Clock::time_point FramePacer::next(Clock::duration interval, Clock::time_point now)
{
    _deadline += interval;
    if (now - _deadline > interval * kCatchUpFrames)
        _deadline = now;
    return _deadline;
}

} // namespace cocos2d
