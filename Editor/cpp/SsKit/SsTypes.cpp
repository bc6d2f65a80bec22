/*
 * Holds the matrix and quad arithmetic of the kit and the tables that turn the words of the
 * project files into enum values. Matrices are column-major; a sprite's corners pass through its
 * matrix, and its texture corners follow the same order. The conversions share indexOfWord and
 * cast the place found in a table to the enum, so table and enum must agree in order.
 */
#include "SsTypes.h"

#include <cmath>
#include <cstring>

namespace {

constexpr float kPi = 3.14159265358979f;

// N is deduced from the array, so a table can grow without a separate count. Case matters, and -1
// means the word is not listed.
template <size_t N>
int indexOfWord(const char *const (&words)[N], const std::string &word)
{
    for (size_t i = 0; i < N; ++i) {
        if (word == words[i])
            return static_cast<int>(i);
    }
    return -1;
}

const char *const kPartTypes[] = { "null", "normal", "instance", "armature", "effect", "mesh", "mask", "joint" };
const char *const kBlendTypes[] = { "mix", "mul", "add", "sub", "mulalpha", "screen", "exclusion", "invert" };
const char *const kInterpolations[] = { "none", "linear", "hermite", "bezier", "acceleration", "deceleration" };
const char *const kTags[] = { "POSX", "POSY", "POSZ", "ROTX", "ROTY", "ROTZ", "SCLX", "SCLY", "LSCX", "LSCY",
                              "ALPH", "LALP", "PRIO", "HIDE", "IFLH", "IFLV", "CELL", "SIZX", "SIZY", "PVTX",
                              "PVTY", "VERT", "PCOL", "UVTX", "UVTY", "UVRZ", "UVSX", "UVSY", "IPRM", "MASK",
                              "EFCT" };
// Catches a missing or extra word, but not two that changed places.
static_assert(sizeof(kTags) / sizeof(kTags[0]) == kSsAttributeCount, "one word per tag");

} // namespace

// Entry (row, column) is m[column * 4 + row]. In a * b, b acts on a point first, so a parent's
// matrix goes on the left.
SsMatrix SsMatrix::operator*(const SsMatrix &right) const
{
    SsMatrix result;
    for (int column = 0; column < 4; ++column) {
        for (int row = 0; row < 4; ++row) {
            float sum = 0;
            for (int k = 0; k < 4; ++k)
                sum += m[k * 4 + row] * right.m[column * 4 + k];
            result.m[column * 4 + row] = sum;
        }
    }
    return result;
}

// Treats the point as having z = 0 and drops the resulting depth: translation(5, 2, 0) takes (1,
// 1) to (6, 3).
SsVector2 SsMatrix::map(SsVector2 point) const
{
    return { m[0] * point.x + m[4] * point.y + m[12], m[1] * point.x + m[5] * point.y + m[13] };
}

// Like the builders below, sets only the entries that differ from the identity and relies on a new
// SsMatrix being one.
SsMatrix SsMatrix::translation(float x, float y, float z)
{
    SsMatrix t;
    t.m[12] = x;
    t.m[13] = y;
    t.m[14] = z;
    return t;
}

SsMatrix SsMatrix::rotationX(float degrees)
{
    const float c = std::cos(degrees * kPi / 180), s = std::sin(degrees * kPi / 180);
    SsMatrix r;
    r.m[5] = c;
    r.m[6] = s;
    r.m[9] = -s;
    r.m[10] = c;
    return r;
}

SsMatrix SsMatrix::rotationY(float degrees)
{
    const float c = std::cos(degrees * kPi / 180), s = std::sin(degrees * kPi / 180);
    SsMatrix r;
    r.m[0] = c;
    r.m[2] = -s;
    r.m[8] = s;
    r.m[10] = c;
    return r;
}

// Positive angles turn x towards y: 90 degrees takes (1, 0) to (0, 1).
SsMatrix SsMatrix::rotationZ(float degrees)
{
    const float c = std::cos(degrees * kPi / 180), s = std::sin(degrees * kPi / 180);
    SsMatrix r;
    r.m[0] = c;
    r.m[1] = s;
    r.m[4] = -s;
    r.m[5] = c;
    return r;
}

SsMatrix SsMatrix::scale(float x, float y)
{
    SsMatrix r;
    r.m[0] = x;
    r.m[5] = y;
    return r;
}

// The pivot is an offset from the centre, in the units of the size: width 40 and pivot.x 10 give
// left -30 and right 10. Top is the larger y.
SsQuadVectors SsSprite::corners() const
{
    const float left = -width / 2 - pivot.x, right = width / 2 - pivot.x;
    const float top = height / 2 - pivot.y, bottom = -height / 2 - pivot.y;
    return { matrix.map({ left, top }), matrix.map({ right, top }), matrix.map({ left, bottom }),
             matrix.map({ right, bottom }) };
}

SsQuadVectors SsSprite::uvCorners() const
{
    // A rotated cell lies a quarter turn round in the image: the sprite's top edge, left to right,
    // runs along uv1.x from uv2.y to uv1.y.
    if (rotated)
        return { SsVector2 { uv1.x, uv2.y }, SsVector2 { uv1.x, uv1.y }, SsVector2 { uv2.x, uv2.y },
                 SsVector2 { uv2.x, uv1.y } };
    return { uv1, SsVector2 { uv2.x, uv1.y }, SsVector2 { uv1.x, uv2.y }, uv2 };
}

// Writes Other to type even when it returns false.
bool ssPartTypeFromWord(const std::string &word, SsPartType *type)
{
    const int index = indexOfWord(kPartTypes, word);
    *type = index < 0 ? SsPartType::Other : static_cast<SsPartType>(index);
    return index >= 0;
}

const char *ssPartTypeWord(SsPartType type)
{
    const int index = static_cast<int>(type);
    return index < static_cast<int>(sizeof(kPartTypes) / sizeof(kPartTypes[0])) ? kPartTypes[index] : "unknown";
}

// Unknown or empty words fall back to Mix without any sign to the caller.
SsBlendType ssBlendTypeFromWord(const std::string &word)
{
    const int index = indexOfWord(kBlendTypes, word);
    return index < 0 ? SsBlendType::Mix : static_cast<SsBlendType>(index);
}

SsInterpolationType ssInterpolationFromWord(const std::string &word)
{
    const int index = indexOfWord(kInterpolations, word);
    return index < 0 ? SsInterpolationType::None : static_cast<SsInterpolationType>(index);
}

// Leaves tag untouched for an unknown word, so callers must check the result before using it.
bool ssAttributeTagFromWord(const std::string &word, SsAttributeTag *tag)
{
    const int index = indexOfWord(kTags, word);
    if (index < 0)
        return false;
    *tag = static_cast<SsAttributeTag>(index);
    return true;
}
