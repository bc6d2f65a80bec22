#include "base/CCRandomGenerator.h"

namespace cocos2d {

int RandomGenerator::randomInt(int low, int high)
{
    if (high <= low)
        return low;
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(high) - low) + 1;
    // Rejection keeps every value equally likely when the span does not divide 2^32.
    const uint64_t limit = (uint64_t(1) << 32) - ((uint64_t(1) << 32) % span);
    uint64_t draw = _engine();
    while (draw >= limit)
        draw = _engine();
    return static_cast<int>(static_cast<int64_t>(low) + static_cast<int64_t>(draw % span));
}

} // namespace cocos2d
