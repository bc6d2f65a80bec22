/*
 * Converts colours between byte and float channels and defines the named colours and blend modes.
 * Float to byte exists in two forms that differ by up to one step: the constructors round down,
 * while roundedColorByte rounds to the nearest. The constants have constant initialisers, so they
 * are ready before dynamic initialisers elsewhere run.
 */
#include "base/ccTypes.h"

#include <algorithm>
#include <cmath>

namespace cocos2d {

namespace {
// GL blend factor values, spelled out so this header needs no GL include.
constexpr GLenum kZero = 0;
constexpr GLenum kOne = 1;
constexpr GLenum kSrcAlpha = 0x0302;
constexpr GLenum kOneMinusSrcAlpha = 0x0303;

// Clamping comes first because converting an out-of-range float to a byte is undefined. 0.5 gives
// 127.5 and so 127; only 1.0 and above reach 255.
GLubyte flooredByte(float channel)
{
    return static_cast<GLubyte>(std::clamp(channel, 0.0f, 1.0f) * 255.0f);
}
} // namespace

Color3B::Color3B(const Color4B& color) : r(color.r), g(color.g), b(color.b) {}
Color3B::Color3B(const Color4F& color) : r(flooredByte(color.r)), g(flooredByte(color.g)), b(flooredByte(color.b)) {}

Color4B::Color4B(const Color4F& color)
    : r(flooredByte(color.r)), g(flooredByte(color.g)), b(flooredByte(color.b)), a(flooredByte(color.a))
{
}

// Only the byte channels are scaled; alpha is taken as given, without clamping.
Color4F::Color4F(const Color3B& color, float alpha) : r(color.r / 255.0f), g(color.g / 255.0f), b(color.b / 255.0f), a(alpha) {}
Color4F::Color4F(const Color4B& color)
    : r(color.r / 255.0f), g(color.g / 255.0f), b(color.b / 255.0f), a(color.a / 255.0f)
{
}

GLubyte roundedColorByte(float channel)
{
    // 0.5 gives 127.5 and so 128, where flooredByte gives 127. fmax returns its other operand for
    // NaN, so a NaN channel becomes 0.
    return static_cast<GLubyte>(std::lround(std::fmin(1.0f, std::fmax(0.0f, channel)) * 255.0f));
}

const Color3B Color3B::WHITE(255, 255, 255);
const Color3B Color3B::YELLOW(255, 255, 0);
const Color3B Color3B::GREEN(0, 255, 0);
const Color3B Color3B::BLUE(0, 0, 255);
const Color3B Color3B::RED(255, 0, 0);
const Color3B Color3B::MAGENTA(255, 0, 255);
const Color3B Color3B::BLACK(0, 0, 0);
const Color3B Color3B::ORANGE(255, 127, 0);
const Color3B Color3B::GRAY(166, 166, 166);

const Color4B Color4B::WHITE(255, 255, 255, 255);
const Color4B Color4B::YELLOW(255, 255, 0, 255);
const Color4B Color4B::GREEN(0, 255, 0, 255);
const Color4B Color4B::BLUE(0, 0, 255, 255);
const Color4B Color4B::RED(255, 0, 0, 255);
const Color4B Color4B::MAGENTA(255, 0, 255, 255);
const Color4B Color4B::BLACK(0, 0, 0, 255);
const Color4B Color4B::ORANGE(255, 127, 0, 255);
const Color4B Color4B::GRAY(166, 166, 166, 255);

const Color4F Color4F::WHITE(1, 1, 1, 1);
const Color4F Color4F::YELLOW(1, 1, 0, 1);
const Color4F Color4F::GREEN(0, 1, 0, 1);
const Color4F Color4F::BLUE(0, 0, 1, 1);
const Color4F Color4F::RED(1, 0, 0, 1);
const Color4F Color4F::MAGENTA(1, 0, 1, 1);
const Color4F Color4F::BLACK(0, 0, 0, 1);
const Color4F Color4F::ORANGE(1, 0.5f, 0, 1);
// Not an exact counterpart of the byte constant: 0.65 * 255 is 165.75, which rounds down to 165,
// not 166.
const Color4F Color4F::GRAY(0.65f, 0.65f, 0.65f, 1);

// The two values set src and dst; the equation stays at its default of adding, and alpha shares
// the same factors.
const BlendFunc BlendFunc::DISABLE = {kOne, kZero};
const BlendFunc BlendFunc::ALPHA_PREMULTIPLIED = {kOne, kOneMinusSrcAlpha};
const BlendFunc BlendFunc::ALPHA_NON_PREMULTIPLIED = {kSrcAlpha, kOneMinusSrcAlpha};
const BlendFunc BlendFunc::ADDITIVE = {kSrcAlpha, kOne};

} // namespace cocos2d
