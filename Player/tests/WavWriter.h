// Makes small WAV files for sound tests.
#pragma once

#include <cstdint>
#include <string>

namespace test_support {

// A mono 16-bit WAV file of `seconds` of a quiet square wave.
inline std::string wavFile(float seconds, int rate = 22050)
{
    const auto frames = static_cast<uint32_t>(seconds * static_cast<float>(rate));
    std::string samples;
    for (uint32_t i = 0; i < frames; ++i) {
        const int16_t value = (i / 50) % 2 ? 1000 : -1000;
        samples.append(reinterpret_cast<const char*>(&value), 2);
    }
    auto u32 = [](uint32_t v) { return std::string(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [](uint16_t v) { return std::string(reinterpret_cast<const char*>(&v), 2); };
    return "RIFF" + u32(36 + static_cast<uint32_t>(samples.size())) + "WAVE" + "fmt " + u32(16) + u16(1) + u16(1)
        + u32(static_cast<uint32_t>(rate)) + u32(static_cast<uint32_t>(rate) * 2) + u16(2) + u16(16) + "data"
        + u32(static_cast<uint32_t>(samples.size())) + samples;
}

} // namespace test_support
