/*
 * Builds autoreleased lifetimes with no time elapsed; calling init again restarts one with a new
 * duration.
 */
#include "scene/PrimitiveTimer.h"

#include <new>

PrimitiveTimer* PrimitiveTimer::create(double seconds)
{
    auto* result = new (std::nothrow) PrimitiveTimer();
    if (!result)
        return nullptr;
    result->init(seconds);
    result->autorelease();
    return result;
}

bool PrimitiveTimer::init(double seconds)
{
    _duration = seconds;
    _timer = 0.0;
    return true;
}
