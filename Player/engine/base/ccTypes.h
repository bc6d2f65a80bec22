#pragma once

#include <cstdint>

namespace cocos2d {

using GLubyte = uint8_t;
using GLenum = unsigned int;

struct Color4B;
struct Color4F;

/** RGB colour with bytes per channel. */
struct Color3B {
    Color3B() = default;
    constexpr Color3B(GLubyte red, GLubyte green, GLubyte blue) : r(red), g(green), b(blue) {}
    explicit Color3B(const Color4B& color);
    explicit Color3B(const Color4F& color);

    bool operator==(const Color3B& other) const { return r == other.r && g == other.g && b == other.b; }
    bool operator!=(const Color3B& other) const { return !(*this == other); }
    bool equals(const Color3B& other) const { return *this == other; }

    GLubyte r = 0;
    GLubyte g = 0;
    GLubyte b = 0;

    static const Color3B WHITE, YELLOW, BLUE, GREEN, RED, MAGENTA, BLACK, ORANGE, GRAY;
};

/** RGBA colour with bytes per channel. */
struct Color4B {
    Color4B() = default;
    constexpr Color4B(GLubyte red, GLubyte green, GLubyte blue, GLubyte alpha) : r(red), g(green), b(blue), a(alpha) {}
    Color4B(const Color3B& color, GLubyte alpha) : r(color.r), g(color.g), b(color.b), a(alpha) {}
    /** Channels in [0, 1] scaled to bytes (rounded down, clamped). */
    explicit Color4B(const Color4F& color);

    bool operator==(const Color4B& other) const
    {
        return r == other.r && g == other.g && b == other.b && a == other.a;
    }
    bool operator!=(const Color4B& other) const { return !(*this == other); }

    GLubyte r = 0;
    GLubyte g = 0;
    GLubyte b = 0;
    GLubyte a = 0;

    static const Color4B WHITE, YELLOW, BLUE, GREEN, RED, MAGENTA, BLACK, ORANGE, GRAY;
};

/** RGBA colour with floats in [0, 1]. */
struct Color4F {
    Color4F() = default;
    constexpr Color4F(float red, float green, float blue, float alpha) : r(red), g(green), b(blue), a(alpha) {}
    Color4F(const Color3B& color, float alpha);
    explicit Color4F(const Color4B& color);

    bool operator==(const Color4F& other) const
    {
        return r == other.r && g == other.g && b == other.b && a == other.a;
    }
    bool operator!=(const Color4F& other) const { return !(*this == other); }

    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 0.0f;

    static const Color4F WHITE, YELLOW, BLUE, GREEN, RED, MAGENTA, BLACK, ORANGE, GRAY;
};

/** A channel in [0, 1] as a byte rounded to the nearest (clamped), as drawn vertex colours take it. */
GLubyte roundedColorByte(float channel);

/** Source and destination factors of the blending equation (GL enum values). */
struct BlendFunc {
    GLenum src;
    GLenum dst;
    // GL_FUNC_ADD, or GL_FUNC_REVERSE_SUBTRACT (what is drawn taken from the target).
    GLenum equation = 0x8006;
    // The alpha channel's own factors, when separateAlpha; otherwise it takes src and dst.
    bool separateAlpha = false;
    GLenum srcAlpha = 1;
    GLenum dstAlpha = 0;

    bool operator==(const BlendFunc& other) const
    {
        return src == other.src && dst == other.dst && equation == other.equation && separateAlpha == other.separateAlpha
            && (!separateAlpha || (srcAlpha == other.srcAlpha && dstAlpha == other.dstAlpha));
    }
    bool operator!=(const BlendFunc& other) const { return !(*this == other); }

    /** ONE, ZERO: blending off. */
    static const BlendFunc DISABLE;
    /** ONE, ONE_MINUS_SRC_ALPHA: textures with premultiplied alpha. */
    static const BlendFunc ALPHA_PREMULTIPLIED;
    /** SRC_ALPHA, ONE_MINUS_SRC_ALPHA: textures with straight alpha. */
    static const BlendFunc ALPHA_NON_PREMULTIPLIED;
    /** SRC_ALPHA, ONE: additive blending. */
    static const BlendFunc ADDITIVE;
};

/** Where lines sit across a label's width, and the text block in its height. */
enum class TextHAlignment { LEFT, CENTER, RIGHT };
enum class TextVAlignment { TOP, CENTER, BOTTOM };

} // namespace cocos2d
