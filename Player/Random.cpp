/*
 * Builds the shared generator on first use, then returns that same one.
 */
#include "Random.h"

namespace vexa {

cocos2d::RandomGenerator& Random::getGenerator()
{
    static cocos2d::RandomGenerator generator;
    return generator;
}

} // namespace vexa
