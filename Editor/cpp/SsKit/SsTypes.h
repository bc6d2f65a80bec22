// Plain values of a SpriteStudio project: vectors, colours and the enumerations its files spell
// out as words.
#ifndef SSTYPES_H
#define SSTYPES_H

#include <array>
#include <cstdint>
#include <string>

struct SsVector2 {
    float x = 0;
    float y = 0;
};

// Eight hex digits in the files, alpha first; kept as 0-255 channels.
struct SsColorBlendValue {
    uint8_t r = 255, g = 255, b = 255, a = 255;
    float rate = 1;
};

enum class SsPartType { Null, Normal, Instance, Armature, Effect, Mesh, Mask, Joint, Other };
enum class SsBlendType { Mix, Mul, Add, Sub, MulAlpha, Screen, Exclusion, Invert };
enum class SsInterpolationType { None, Linear, Hermite, Bezier, Acceleration, Deceleration };

// The attributes this kit evaluates; the others are read past.
enum class SsAttributeTag {
    POSX, POSY, POSZ, ROTX, ROTY, ROTZ, SCLX, SCLY, LSCX, LSCY, ALPH, LALP, PRIO, HIDE, IFLH, IFLV,
    CELL, SIZX, SIZY, PVTX, PVTY, VERT, PCOL, UVTX, UVTY, UVRZ, UVSX, UVSY, IPRM, MASK, EFCT, Count
};
constexpr int kSsAttributeCount = static_cast<int>(SsAttributeTag::Count);

// The four corners in the files' order: top-left, top-right, bottom-left, bottom-right.
using SsQuadVectors = std::array<SsVector2, 4>;

struct SsPartColor {
    bool present = false;
    bool perVertex = false;
    SsBlendType blend = SsBlendType::Mix;
    std::array<SsColorBlendValue, 4> corners;
};

// A 4x4 matrix, column-major, acting on column vectors.
struct SsMatrix {
    std::array<float, 16> m { 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1 };
    SsMatrix operator*(const SsMatrix &right) const;
    SsVector2 map(SsVector2 point) const;
    static SsMatrix translation(float x, float y, float z);
    static SsMatrix rotationX(float degrees);
    static SsMatrix rotationY(float degrees);
    static SsMatrix rotationZ(float degrees);
    static SsMatrix scale(float x, float y);
};

// A textured rectangle the effects draw: the cell at its pixel size about its pivot, placed by
// the matrix (y up in both spaces).
struct SsSprite {
    SsMatrix matrix;
    float width = 0;
    float height = 0;
    SsVector2 pivot;         // pixels
    SsVector2 uv1, uv2;      // the cell's top-left and bottom-right texture coordinates
    bool rotated = false;    // the cell lies turned in its image
    std::array<float, 4> color { 1, 1, 1, 1 }; // red, green, blue, alpha, 0 to 1

    // Corners top-left, top-right, bottom-left, bottom-right: placed, and their texture coordinates.
    SsQuadVectors corners() const;
    SsQuadVectors uvCorners() const;
};

bool ssPartTypeFromWord(const std::string &word, SsPartType *type);
SsBlendType ssBlendTypeFromWord(const std::string &word);
SsInterpolationType ssInterpolationFromWord(const std::string &word);
bool ssAttributeTagFromWord(const std::string &word, SsAttributeTag *tag);
const char *ssPartTypeWord(SsPartType type);

#endif // SSTYPES_H
