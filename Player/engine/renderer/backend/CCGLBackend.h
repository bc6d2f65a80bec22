#pragma once

#include "renderer/backend/CCRenderBackend.h"

#include <memory>
#include <unordered_map>

namespace cocos2d {
namespace backend {

// OpenGL 2.1 or later through GLEW, on the context current when it is made. Shaders are written
// GLSL ES style (attribute, varying, texture2D, precision qualifiers); the prelude compiles them as
// GLSL ES 1.00 where the driver takes that, else as GLSL 1.20 with the qualifiers defined away.
class GLBackend : public RenderBackend {
public:
    // Null when no context is current or framebuffer objects are missing.
    static std::unique_ptr<GLBackend> create();
    ~GLBackend() override;

    const char* getName() const override { return "opengl"; }
    bool isShadingLanguageES() const { return _es; }

    Handle createTexture(const TextureDesc& desc, const void* pixels) override;
    void updateTexture(Handle texture, int x, int y, int width, int height, const void* pixels) override;
    void setTextureSampling(Handle texture, bool linear, bool repeat) override;
    void deleteTexture(Handle texture) override;

    Handle createRenderTarget(Handle texture, int width, int height, DepthStencil depthStencil) override;
    void deleteRenderTarget(Handle target) override;
    void bindRenderTarget(Handle target) override;
    void setViewport(int x, int y, int width, int height) override;
    void clear(const ClearRequest& request) override;
    bool readPixels(int x, int y, int width, int height, uint8_t* rgba) override;

    Handle createProgram(const std::string& vertexSource, const std::string& fragmentSource,
                         std::string* log) override;
    void deleteProgram(Handle program) override;
    std::vector<UniformInfo> getUniforms(Handle program) override;

    void setStencil(const StencilState& state) override;
    void setColorMask(const ColorMask& mask) override;
    void resetState() override;
    void retire() override;
    void draw(const DrawState& state, const Vertex* vertices, size_t vertexCount,
              const uint16_t* indices, size_t indexCount) override;
    // One glBufferData for the vertices and one for the indices of a whole run of draws.
    void setBuffers(const Vertex* vertices, size_t vertexCount, const uint16_t* indices, size_t indexCount) override;
    void drawBuffered(const DrawState& state, size_t baseVertex, size_t vertexCount, size_t firstIndex,
                      size_t indexCount) override;

private:
    struct Texture {
        uint32_t name;
        TextureFormat format;
    };
    struct Target {
        uint32_t framebuffer;
        uint32_t depthStencil;
    };

    GLBackend() = default;
    bool init();
    void applyBlend(const Blend& blend);
    void applyProgram(Handle program);
    void bindTextures(const Handle* textures);
    void applyColorMask();
    void uploadUniforms(const UniformValue* uniforms, size_t count);
    void bindVertexBase(size_t baseVertex);

    bool _es = false;
    uint32_t _windowFramebuffer = 0;
    uint32_t _vertexBuffer = 0;
    uint32_t _indexBuffer = 0;
    std::unordered_map<Handle, Texture> _textures;
    std::unordered_map<Handle, Target> _targets;
    std::unordered_map<Handle, uint32_t> _programs;
    Handle _nextHandle = 1;
    // Cached state; resetState() forgets it.
    Handle _program = 0;
    Handle _boundTextures[4] = {};
    Blend _blend;
    bool _stateKnown = false;
    ColorMask _colorMask;
    bool _stencilWriting = false;
    // The buffers bound and the vertex the attribute pointers start at (kNoBase: not known).
    bool _buffersBound = false;
    size_t _vertexBase = 0;
    size_t _bufferedIndexCount = 0;
    // Per program the last value sent to each uniform location: programs keep their uniforms,
    // so an unchanged value need not be sent again (also not after foreign code drew).
    std::unordered_map<Handle, std::vector<UniformValue>> _sentUniforms;
};

} // namespace backend
} // namespace cocos2d
