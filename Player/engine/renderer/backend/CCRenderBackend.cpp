/*
 * Holds the process-wide current backend and the default buffered drawing that backends inherit. A
 * backend replaced through install is retired but kept in a list, so pointers render objects hold
 * to it stay valid.
 */
#include "renderer/backend/CCRenderBackend.h"

#include "renderer/backend/CCNullBackend.h"

namespace cocos2d {
namespace backend {

int bytesPerPixel(TextureFormat format)
{
    switch (format) {
    case TextureFormat::RGBA8: return 4;
    case TextureFormat::RGB8: return 3;
    case TextureFormat::LA8: return 2;
    case TextureFormat::A8:
    case TextureFormat::L8: return 1;
    }
    // Reached only by a value outside the enumerators.
    return 4;
}

// Keeps the pointers without copying, so drawBuffered reads the caller's memory.
void RenderBackend::setBuffers(const Vertex* vertices, size_t, const uint16_t* indices, size_t)
{
    _bufferedVertices = vertices;
    _bufferedIndices = indices;
}

void RenderBackend::drawBuffered(const DrawState& state, size_t baseVertex, size_t vertexCount, size_t firstIndex,
                                 size_t indexCount)
{
    // Moving the vertex pointer makes indices relative to the draw: with baseVertex 100, index 0
    // reads vertex 100. Nothing is drawn until both pointers are set.
    if (_bufferedVertices && _bufferedIndices)
        draw(state, _bufferedVertices + baseVertex, vertexCount, _bufferedIndices + firstIndex, indexCount);
}

namespace {

struct Backends {
    std::unique_ptr<RenderBackend> current;
    std::vector<std::unique_ptr<RenderBackend>> retired;
};

Backends& backends()
{
    static Backends instance;
    return instance;
}

} // namespace

RenderBackend* Device::get()
{
    Backends& all = backends();
    // Also covers install being given null: the next call creates a NullBackend.
    if (!all.current)
        all.current.reset(new NullBackend());
    return all.current.get();
}

void Device::install(std::unique_ptr<RenderBackend> backend)
{
    Backends& all = backends();
    if (all.current) {
        // Retired before the move, which leaves current empty.
        all.current->retire();
        all.retired.push_back(std::move(all.current));
    }
    all.current = std::move(backend);
}

const std::string& builtinUniformDeclarations()
{
    // Explicit precision: a uniform shared by both stages must agree on it under GLSL ES.
    static const std::string declarations =
        "uniform highp mat4 CC_PMatrix;\n"
        "uniform highp mat4 CC_MVMatrix;\n"
        "uniform highp mat4 CC_MVPMatrix;\n"
        "uniform sampler2D CC_Texture0;\n";
    return declarations;
}

} // namespace backend
} // namespace cocos2d
