#pragma once

#include "renderer/backend/CCRenderBackend.h"

#include <map>
#include <unordered_map>

namespace cocos2d {
namespace backend {

// Draws nothing. Textures, render targets and programs are kept as records (sizes, sources and
// the uniforms their sources declare), so that game logic and render bookkeeping run and can be
// checked without a window. While recording, every clear and draw is logged with its target and
// the uniform values it was given.
class NullBackend : public RenderBackend {
public:
    struct TextureRecord {
        TextureDesc desc;
        int updates = 0;
    };
    struct TargetRecord {
        Handle texture = 0;
        int width = 0;
        int height = 0;
        DepthStencil depthStencil = DepthStencil::None;
    };
    struct ProgramRecord {
        std::string vertexSource;
        std::string fragmentSource;
        std::vector<UniformInfo> uniforms;
    };
    struct ClearRecord {
        Handle target = 0;
        ClearRequest request;
    };
    struct DrawRecord {
        Handle target = 0;
        Handle program = 0;
        Handle textures[4] = {};
        Blend blend;
        size_t vertexCount = 0;
        size_t indexCount = 0;
        StencilState stencil;
        ColorMask colorMask;
        std::map<std::string, std::vector<float>> uniforms;
    };

    const char* getName() const override { return "null"; }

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
    void setColorMask(const ColorMask& mask) override { _colorMask = mask; }
    void draw(const DrawState& state, const Vertex* vertices, size_t vertexCount,
              const uint16_t* indices, size_t indexCount) override;

    const TextureRecord* findTexture(Handle texture) const;
    const TargetRecord* findRenderTarget(Handle target) const;
    const ProgramRecord* findProgram(Handle program) const;
    size_t getTextureCount() const { return _textures.size(); }
    Handle getBoundRenderTarget() const { return _boundTarget; }
    const int* getViewport() const { return _viewport; }

    // Clears and draws are logged only while recording, so long headless runs stay small.
    void setRecording(bool recording) { _recording = recording; }
    const std::vector<ClearRecord>& getClears() const { return _clears; }
    const std::vector<DrawRecord>& getDraws() const { return _draws; }
    void forgetRecords();

private:
    Handle _nextHandle = 1;
    std::unordered_map<Handle, TextureRecord> _textures;
    std::unordered_map<Handle, TargetRecord> _targets;
    std::unordered_map<Handle, ProgramRecord> _programs;
    Handle _boundTarget = 0;
    int _viewport[4] = {};
    StencilState _stencil;
    ColorMask _colorMask;
    bool _recording = false;
    std::vector<ClearRecord> _clears;
    std::vector<DrawRecord> _draws;
};

// The uniforms a GLSL source declares, in order of appearance (comments skipped).
std::vector<UniformInfo> scanUniformDeclarations(const std::string& source);

} // namespace backend
} // namespace cocos2d
