// The runtime's one source of random numbers (start points, shake, damage, generation, spreads):
// uniform values from a seedable engine, so a run can be replayed with the same seed.
#pragma once

#include <cstdint>
#include <random>

namespace vexa {

class RandomSource {
public:
    static RandomSource& getInstance();

    void seed(uint32_t value) { _engine.seed(value); }
    // Uniform in [0, 1).
    double random01();
    // Uniform integer in [low, high]; low when high < low.
    int randomInt(int low, int high);
    std::mt19937& engine() { return _engine; }

private:
    RandomSource() = default;
    std::mt19937 _engine;
};

} // namespace vexa
