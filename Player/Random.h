#pragma once

#include "base/CCRandomGenerator.h"

namespace vexa {

/**
 * The one source of random numbers of the game flow and the objects: uniform values in [0, 1)
 * and integers in a range, seedable so that a run can be replayed.
 */
class Random {
public:
    static cocos2d::RandomGenerator& getGenerator();
    static void seed(uint32_t value) { getGenerator().seed(value); }
    static float random01() { return getGenerator().random01(); }
    /** Uniform in [low, high]; low when high < low. */
    static int randomInt(int low, int high) { return getGenerator().randomInt(low, high); }
};

} // namespace vexa
