#pragma once

#include "base/ccTypes.h"
#include "math/CCGeometry.h"
#include "math/Mat4.h"
#include "renderer/CCRenderCommand.h"
#include "renderer/backend/CCRenderBackend.h"
#include "renderer/ccRendererTypes.h"

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace cocos2d {

class GLProgramState;
class TrianglesCommand;

// Collects the frame's commands while nodes are visited and draws them on render(): sorted by
// global order per queue, triangles with the same texture, program state and blend function
// batched into one draw. A triangles command joins an earlier batch of its kind only when it
// overlaps nothing drawn in between, so the picture stays that of the plain order. Custom
// commands and state changes (targets, stencil, colour mask) end a run of batches. Vertices are
// moved to world space when they are added, so the programs apply only the projection
// (CC_PMatrix), taken from the director when a run starts. A run's vertices go up in one upload.
class Renderer {
public:
    Renderer();
    ~Renderer();

    void addCommand(RenderCommand* command);
    void addCommand(RenderCommand* command, int renderQueueID);
    void pushGroup(int renderQueueID);
    void popGroup();

    // Draws and empties every queue.
    void render();
    // Drops queued commands without drawing them.
    void clean();
    // Starts a frame: the window target is bound and cleared (colour, depth, stencil).
    void clear();
    void setClearColor(const Color4F& color) { _clearColor = color; }
    const Color4F& getClearColor() const { return _clearColor; }

    // Whether a node of `size` under `transform` can reach the current projection's view.
    bool checkVisibility(const Mat4& transform, const Size& size);

    // The window's viewport in pixels (set by the view from its design-resolution policy).
    void setWindowViewport(const Rect& viewport);
    const Rect& getWindowViewport() const { return _windowViewport; }

    // Render-time target switching for render textures; the viewport follows the target.
    void pushRenderTarget(backend::Handle target, int width, int height);
    void popRenderTarget();
    // Stencil use of the current target while commands execute (clipping); a pushed target
    // starts without and the previous state returns with it.
    void setStencil(const backend::StencilState& state);
    // Clears the current target's stencil to 0 (counted masks start afresh).
    void clearStencil();
    // Channels the current target's draws write, from here until changed or the target is
    // popped; a pushed target and every frame start with all four.
    void setColorMask(const backend::ColorMask& mask);

    size_t getDrawnBatches() const { return _drawnBatches; }
    size_t getDrawnVertices() const { return _drawnVertices; }

private:
    struct Queued {
        RenderCommand::Type type;
        float globalOrder;
        size_t payload;
    };
    struct TrianglesPayload {
        backend::Handle texture;
        GLProgramState* programState;
        BlendFunc blend;
        size_t firstVertex;
        size_t vertexCount;
        size_t firstIndex;
        size_t indexCount;
    };
    // Where a run's commands may reach on screen: cells of a grid over the projected view.
    struct CellBox {
        int x0, y0, x1, y1;
    };
    struct Batch {
        size_t material; // the triangles payload whose texture, program state and blend it shares
        size_t vertexCount;
        size_t indexCount;
        size_t memberCount;
        // Filled in when the run is drawn.
        size_t firstMember;
        size_t placed;
        size_t baseVertex;
        size_t firstIndex;
    };
    struct Target {
        backend::Handle handle;
        Rect viewport;
        backend::StencilState stencil;
        backend::ColorMask colorMask;
    };

    void addTriangles(const TrianglesCommand& command, int renderQueueID);
    void executeQueue(int queueID);
    void batch(size_t payload);
    CellBox cellBox(const TrianglesPayload& triangles) const;
    bool covers(size_t batch, const CellBox& box) const;
    void cover(size_t batch, const CellBox& box);
    void flush();
    void drawBatch(const Batch& batch);
    void bindTarget(const Target& target);
    void reset();

    std::vector<std::vector<Queued>> _queues;
    std::vector<int> _groupStack;
    std::vector<TrianglesPayload> _triangles;
    std::vector<std::function<void()>> _customs;
    std::vector<V3F_C4B_T2F> _vertices;
    std::vector<unsigned short> _indices;

    // The run of batches being gathered: the batches in drawing order, the cells each covers,
    // and per command (in arrival order) its payload and batch.
    bool _batching = false;
    Mat4 _runProjection;
    std::vector<Batch> _batches;
    std::vector<uint64_t> _batchCells;
    std::vector<std::pair<size_t, size_t>> _members;
    std::vector<size_t> _ordered;
    std::vector<V3F_C4B_T2F> _batchVertices;
    std::vector<unsigned short> _batchIndices;
    std::vector<backend::UniformValue> _uniforms;

    std::vector<Target> _targets;
    Rect _windowViewport;
    Color4F _clearColor = Color4F(0, 0, 0, 1);
    size_t _drawnBatches = 0;
    size_t _drawnVertices = 0;
};

} // namespace cocos2d
