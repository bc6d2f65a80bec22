#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace tessal {

/**
 * The runtime's SpriteStudio file (".ssbp"), written by the converter from a project: every
 * animation baked to the quads each of its frames draws, in drawing order, so the runtime only
 * draws textured quads. Little-endian: the tag "SSBP", the version, the image list, then each
 * animation with its frames. Every count is checked against the bytes left before anything is
 * allocated, and every index against its list, so a file cut short, of another version or with
 * counts past its size is refused with a reason.
 */
struct SsbpQuad {
    /** How the part's colour meets the texture. */
    enum ColorBlend : uint8_t {
        ColorNone = 0,
        ColorMix = 1, // the whole part, by the rate
        ColorMul = 2,
        ColorAdd = 3,
        ColorSub = 4,
        ColorMixCorners = 5 // per corner, by each corner colour's alpha
    };
    /**
     * How the quad meets the stencil of the animation's masks: drawn unclipped, drawn only where
     * the stencil's lowest bit is clear (outside an odd number of masks), a mask raising the
     * stencil or setting it to 1 where its texels pass its threshold (colour untouched), or no
     * quad but the stencil cleared to 0.
     */
    enum Stencil : uint8_t { StencilNone = 0, StencilOutsideMasks = 1, StencilMaskIncrement = 2, StencilMaskReplace = 3,
                             StencilClear = 4 };

    uint16_t image = 0;     // index into the file's image list
    uint8_t blend = 0;      // the part's blend with what is drawn: mix, mul, add, sub, …
    uint8_t colorBlend = ColorNone;
    // Corners top-left, top-right, bottom-left, bottom-right: position in the animation's
    // space (origin at its pivot, y up), texture coordinate (v = 0 the image's top row), the
    // part colour as RGBA with its alpha times the drawing opacity in alpha, and the colour's rate
    // (0-255) for a whole-part mix. A corner mix keeps the corner's own alpha (its rate) in alpha
    // and the drawing opacity in the rate.
    std::array<float, 4> x {}, y {}, u {}, v {};
    std::array<uint32_t, 4> rgba { 0xffffffffu, 0xffffffffu, 0xffffffffu, 0xffffffffu };
    std::array<uint8_t, 4> rate { 255, 255, 255, 255 };
    uint8_t stencil = StencilNone;
    /** Masks: a texel counts where its alpha (0-255, times the corner's alpha) plus this exceeds 255. */
    uint8_t maskThreshold = 0;

    bool isMask() const { return stencil == StencilMaskIncrement || stencil == StencilMaskReplace; }
};

struct SsbpAnimation {
    std::string name;  // "pack/animation"
    int32_t fps = 30;
    int32_t startFrame = 0;
    float canvasWidth = 0, canvasHeight = 0;
    float pivotX = 0, pivotY = 0;
    /** The quads of frames startFrame, startFrame + 1, …: frame i draws quads[frameStart[i]] up to frameStart[i + 1]. */
    std::vector<uint32_t> frameStart;
    std::vector<SsbpQuad> quads;

    size_t frameCount() const { return frameStart.empty() ? 0 : frameStart.size() - 1; }
};

struct SsbpData {
    std::vector<std::string> images; // relative to the file's folder
    std::vector<SsbpAnimation> animations;
    std::string undrawnPartKinds;    // the kinds of part kept without drawing, for the log

    const SsbpAnimation* animation(const std::string& name) const;
};

class SsbpFile {
public:
    static constexpr uint32_t VERSION = 2;
    static constexpr uint64_t MAX_FILE_BYTES = 128ull * 1024 * 1024;
    static constexpr uint32_t MAX_NAME_BYTES = 4096;
    static constexpr int32_t MAX_FRAMES = 65536;
    static constexpr int32_t MAX_FPS = 1000;
    static constexpr uint32_t MAX_IMAGES = 65536;

    /** The file's bytes; empty with the reason when the data exceeds the file's bounds. */
    static std::string encode(const SsbpData& data, std::string* error);
    /** False, with the reason, when the bytes are not a whole file of this version. */
    static bool decode(const std::string& bytes, SsbpData* data, std::string* error);

    /** Writes beside the target first and renames over it only when complete. */
    static bool write(const std::string& path, const SsbpData& data, std::string* error);
    static bool read(const std::string& path, SsbpData* data, std::string* error);
};

} // namespace tessal
