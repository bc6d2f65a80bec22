#pragma once

#include <cstdint>
#include <random>

namespace cocos2d {

// A seedable source of uniform random numbers (32-bit Mersenne Twister). Each user that must
// replay the same sequence for the same seed keeps its own.
class RandomGenerator {
public:
    explicit RandomGenerator(uint32_t seed = std::mt19937::default_seed) : _engine(seed) {}

    void seed(uint32_t value) { _engine.seed(value); }

    // Uniform in [0, 1): the top 24 bits of one draw, so 1 is never reached.
    float random01() { return static_cast<float>(_engine() >> 8) * (1.0f / 16777216.0f); }
    // Uniform in [-1, 1).
    float randomMinus1To1() { return random01() * 2.0f - 1.0f; }
    // Uniform integer in [low, high] (low when high < low).
    int randomInt(int low, int high);

private:
    std::mt19937 _engine;
};

} // namespace cocos2d
