/*
 * Rounds up by doubling from 1: for 5 it goes 1, 2, 4, 8.
 */
#include "PowerOfTwo.h"

namespace vexa {

int nextPowerOfTwo(int value)
{
    if (value <= 0 || (value & (value - 1)) == 0 || value > (1 << 30))
        return value;
    int side = 1;
    while (side < value)
        side <<= 1;
    return side;
}

} // namespace vexa
