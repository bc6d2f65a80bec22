#pragma once

// The device the renderer draws through. Two implementations: NullBackend (no GL, records what
// was asked, for tests and headless runs) and GLBackend (OpenGL 2.1+ through GLEW).
// Objects are named by small integer handles; 0 names nothing (for render targets: the window).

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace cocos2d {
namespace backend {

using Handle = uint32_t;

// Interleaved vertex as the built-in programs read it: attribute 0 position, 1 colour, 2 uv.
struct Vertex {
    float x, y, z;
    uint8_t r, g, b, a;
    float u, v;
};

enum class TextureFormat { RGBA8, RGB8, A8, L8, LA8 };

int bytesPerPixel(TextureFormat format);

struct TextureDesc {
    int width = 0;
    int height = 0;
    TextureFormat format = TextureFormat::RGBA8;
    bool linear = true;   // filtering; false = nearest
    bool repeat = false;  // wrapping; false = clamp to edge
};

enum class DepthStencil { None, Depth24Stencil8 };

enum ClearFlags : uint32_t { ClearColor = 1, ClearDepth = 2, ClearStencil = 4 };

struct ClearRequest {
    uint32_t flags = ClearColor;
    float r = 0, g = 0, b = 0, a = 0;
    float depth = 1;
    int stencil = 0;
};

enum class UniformType { Float, Vec2, Vec3, Vec4, Int, Mat4, Sampler };

struct UniformInfo {
    std::string name;
    UniformType type;
    int location;
};

// One uniform write; samplers carry their texture unit in `i`.
struct UniformValue {
    int location = -1;
    UniformType type = UniformType::Float;
    float f[16] = {};
    int i = 0;
};

// Blend factors keep the OpenGL numbering so that data written with GL names works unchanged.
struct Blend {
    bool enabled = true;
    uint32_t src = 1;      // GL_ONE
    uint32_t dst = 0x0303; // GL_ONE_MINUS_SRC_ALPHA
    uint32_t equation = 0x8006; // GL_FUNC_ADD; GL_FUNC_REVERSE_SUBTRACT takes what is drawn from the target
    // The alpha channel's own factors when separateAlpha, else src and dst.
    bool separateAlpha = false;
    uint32_t srcAlpha = 1;
    uint32_t dstAlpha = 0;

    bool operator==(const Blend& o) const
    {
        return enabled == o.enabled && src == o.src && dst == o.dst && equation == o.equation
            && separateAlpha == o.separateAlpha && srcAlpha == o.srcAlpha && dstAlpha == o.dstAlpha;
    }
    bool operator!=(const Blend& o) const { return !(*this == o); }
};

struct DrawState {
    Handle program = 0;
    Handle textures[4] = {};
    Blend blend;
    const UniformValue* uniforms = nullptr;
    size_t uniformCount = 0;
};

// Stencil use of nested clipping. Level n is drawn where level n-1 holds: Write raises the
// stencil from n-1 to n where the mask draws (colour off), Test draws content where it is n
// (TestInverted: where it is still n-1), Erase lowers n back to n-1 by drawing the mask again.
// Counted masks (an animation's own, which clears the stencil itself): MaskIncrement raises the
// stencil by one and MaskReplace sets it to 1 wherever the mask draws (colour off), OutsideMasks
// draws where the stencil's lowest bit is clear.
enum class StencilMode { Off, Write, Test, TestInverted, Erase, MaskIncrement, MaskReplace, OutsideMasks };

struct StencilState {
    StencilMode mode = StencilMode::Off;
    int level = 1;
};

// Which colour channels draws write (silhouettes keep the target's alpha). Clears write all.
struct ColorMask {
    bool r = true, g = true, b = true, a = true;

    bool operator==(const ColorMask& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
    bool operator!=(const ColorMask& o) const { return !(*this == o); }
};

class RenderBackend {
public:
    virtual ~RenderBackend() = default;

    virtual const char* getName() const = 0;

    virtual Handle createTexture(const TextureDesc& desc, const void* pixels) = 0;
    virtual void updateTexture(Handle texture, int x, int y, int width, int height, const void* pixels) = 0;
    virtual void setTextureSampling(Handle texture, bool linear, bool repeat) = 0;
    virtual void deleteTexture(Handle texture) = 0;

    // A render target draws into `texture` (created by createTexture with the same size).
    virtual Handle createRenderTarget(Handle texture, int width, int height, DepthStencil depthStencil) = 0;
    virtual void deleteRenderTarget(Handle target) = 0;
    virtual void bindRenderTarget(Handle target) = 0;
    virtual void setViewport(int x, int y, int width, int height) = 0;
    virtual void clear(const ClearRequest& request) = 0;
    // Reads RGBA rows, bottom row first, from the bound target. False when nothing can be read.
    virtual bool readPixels(int x, int y, int width, int height, uint8_t* rgba) = 0;

    // Sources without version line; the backend prepends its prelude. 0 and a log on failure.
    virtual Handle createProgram(const std::string& vertexSource, const std::string& fragmentSource,
                                 std::string* log) = 0;
    virtual void deleteProgram(Handle program) = 0;
    virtual std::vector<UniformInfo> getUniforms(Handle program) = 0;

    virtual void setStencil(const StencilState& state) = 0;
    // Stencil writing (Write, Erase) masks every channel whatever this says.
    virtual void setColorMask(const ColorMask& mask) = 0;
    // Forget cached GL state after foreign code drew (custom render commands).
    virtual void resetState() {}
    // The backend's context is going away: forget every object without touching it, so that
    // objects still holding handles release them harmlessly.
    virtual void retire() {}
    // Indexed triangles.
    virtual void draw(const DrawState& state, const Vertex* vertices, size_t vertexCount,
                      const uint16_t* indices, size_t indexCount) = 0;
    // Many draws from one upload: setBuffers hands over the vertices and indices of a run of
    // draws (they must stay valid until the run's last drawBuffered); each drawBuffered draws
    // `indexCount` indices from `firstIndex`, counted from vertex `baseVertex`, which starts the
    // draw's `vertexCount` vertices. By default every draw goes through draw().
    virtual void setBuffers(const Vertex* vertices, size_t vertexCount, const uint16_t* indices, size_t indexCount);
    virtual void drawBuffered(const DrawState& state, size_t baseVertex, size_t vertexCount, size_t firstIndex,
                              size_t indexCount);

private:
    const Vertex* _bufferedVertices = nullptr;
    const uint16_t* _bufferedIndices = nullptr;
};

// The backend render objects are made with. A NullBackend until a view installs its own.
class Device {
public:
    static RenderBackend* get();
    // Retires the current backend (kept alive, so late releases stay harmless) and makes
    // `backend` current. Install before making render objects: they keep the backend they were
    // made with.
    static void install(std::unique_ptr<RenderBackend> backend);
};

// Declarations every program sees before its own source.
const std::string& builtinUniformDeclarations();

} // namespace backend
} // namespace cocos2d
