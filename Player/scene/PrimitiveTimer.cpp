#include "scene/PrimitiveTimer.h"

#include <new>

PrimitiveTimer* PrimitiveTimer::create(double seconds)
{
    auto* result = new (std::nothrow) PrimitiveTimer();
    if (!result)
        return nullptr;
    result->_duration = seconds;
    result->autorelease();
    return result;
}
