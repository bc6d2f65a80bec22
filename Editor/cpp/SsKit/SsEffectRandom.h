// The effects' random numbers: a 32-bit xorshift (shifts 13, 17, 15); a seed of 0 gives 0 forever.
#ifndef SSEFFECTRANDOM_H
#define SSEFFECTRANDOM_H

#include <cstdint>

class SsEffectRandom {
public:
    explicit SsEffectRandom(uint32_t seed) : _y(seed) {}
    uint32_t next()
    {
        _y ^= _y << 13;
        _y ^= _y >> 17;
        _y ^= _y << 15;
        return _y;
    }
    // A draw in [0, 1 - 2^-23].
    double draw() { return static_cast<double>(next() >> 9) / 8388608.0; }

private:
    uint32_t _y;
};

#endif // SSEFFECTRANDOM_H
