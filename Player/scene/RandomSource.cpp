#include "scene/RandomSource.h"

namespace vexa {

RandomSource& RandomSource::getInstance()
{
    static RandomSource instance;
    return instance;
}

double RandomSource::random01()
{
    // The top 27 bits of one draw: exact in a double and never 1.
    return static_cast<double>(_engine() >> 5) * (1.0 / 134217728.0);
}

int RandomSource::randomInt(int low, int high)
{
    if (high <= low)
        return low;
    return std::uniform_int_distribution<int>(low, high)(_engine);
}

} // namespace vexa
