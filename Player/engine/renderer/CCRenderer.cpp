/*
 * Copies draw commands into queues, sorts each queue and merges compatible triangles into batches
 * before they reach the device. Queue entries hold plain indices: into the triangle payloads, the
 * stored functions or the list of queues. Running a queue feeds triangles into the current run of
 * batches, and flush() uploads and draws that run before a custom function, a change of device
 * state or the end of rendering. The target stack remembers viewport, stencil and colour mask, so
 * that bindTarget() can restore them. Payloads must outlive the run that refers to them, so
 * reset() comes last.
 */
#include "renderer/CCRenderer.h"

#include "2d/CCScene.h" // before CCDirector.h, whose Vector<Scene*> needs the class
#include "base/CCDirector.h"
#include "math/Vec4.h"
#include "renderer/CCCustomCommand.h"
#include "renderer/CCGLProgram.h"
#include "renderer/CCGLProgramState.h"
#include "renderer/CCGroupCommand.h"
#include "renderer/CCTrianglesCommand.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace cocos2d {

namespace {

// 16-bit indices address this many vertices in one draw.
constexpr size_t kMaxBatchVertices = std::numeric_limits<unsigned short>::max() + size_t(1);
// How many of the latest batches a command looks back through for one of its kind.
constexpr size_t kLookBack = 32;
// The grid of screen cells that tells which batches overlap, in rows of 64-bit words.
constexpr int kGridCells = 128;
constexpr int kRowWords = kGridCells / 64;
// 128 rows of 2 words make 256 words, or 2 KiB of coverage bits per batch.
constexpr size_t kGridWords = kGridCells * kRowWords;

Mat4 currentProjection()
{
    return Director::getInstance()->getMatrix(MATRIX_STACK_TYPE::MATRIX_STACK_PROJECTION);
}

void pushMatrixUniform(std::vector<backend::UniformValue>* out, const GLProgram* program, const char* name,
                       const Mat4& matrix)
{
    // A negative location means the program has no such uniform in use, so nothing is sent for it.
    const int location = program->getUniformLocation(name);
    if (location < 0)
        return;
    backend::UniformValue value;
    value.location = location;
    value.type = backend::UniformType::Mat4;
    std::copy(matrix.m, matrix.m + 16, value.f);
    out->push_back(value);
}

backend::Blend toBackendBlend(const BlendFunc& blend)
{
    backend::Blend result;
    result.enabled = blend != BlendFunc::DISABLE;
    result.src = blend.src;
    result.dst = blend.dst;
    result.equation = blend.equation;
    result.separateAlpha = blend.separateAlpha;
    // Without separate alpha the alpha factors get fixed values, so whatever the unused fields
    // hold cannot make a difference.
    result.srcAlpha = blend.separateAlpha ? blend.srcAlpha : 1;
    result.dstAlpha = blend.separateAlpha ? blend.dstAlpha : 0;
    return result;
}

} // namespace

Renderer::Renderer()
{
    // Sets up queue 0 and the group stack's bottom entry, which addCommand() relies on; the window
    // target pushed next does the same for the code that reads _targets.back().
    reset();
    _targets.push_back(Target{0, _windowViewport, {}, {}});
}

Renderer::~Renderer()
{
    // Commands that were never rendered still hold references to their program states, and these
    // are given back here.
    reset();
}

void Renderer::addCommand(RenderCommand* command)
{
    // The stack keeps its bottom entry, queue 0, so back() is valid even outside a group.
    addCommand(command, _groupStack.back());
}

void Renderer::addCommand(RenderCommand* command, int renderQueueID)
{
    if (!command)
        return;
    // An id that no longer names a queue, such as one kept from before a reset, falls back to the
    // main queue.
    if (renderQueueID < 0 || renderQueueID >= static_cast<int>(_queues.size()))
        renderQueueID = 0;
    const float order = command->getGlobalOrder();
    switch (command->getType()) {
    case RenderCommand::Type::TRIANGLES_COMMAND:
        addTriangles(static_cast<const TrianglesCommand&>(*command), renderQueueID);
        break;
    case RenderCommand::Type::CUSTOM_COMMAND: {
        const auto& custom = static_cast<const CustomCommand&>(*command);
        // An empty std::function would throw when called, so it is not queued.
        if (!custom.func)
            return;
        _customs.push_back(custom.func);
        _queues[renderQueueID].push_back({command->getType(), order, _customs.size() - 1});
        break;
    }
    case RenderCommand::Type::GROUP_COMMAND: {
        auto& group = static_cast<GroupCommand&>(*command);
        // The group's queue id is the index the new queue is about to get: with 3 queues present
        // it becomes 3. Children can be added to it only after this, and the id holds until
        // reset() drops the queues.
        group._renderQueueID = static_cast<int>(_queues.size());
        _queues.emplace_back();
        _queues[renderQueueID].push_back({command->getType(), order, static_cast<size_t>(group._renderQueueID)});
        break;
    }
    }
}

void Renderer::addTriangles(const TrianglesCommand& command, int renderQueueID)
{
    const TrianglesCommand::Triangles& triangles = command.getTriangles();
    GLProgramState* state = command.getGLProgramState();
    // Everything is checked before the shared arrays grow, so a refused command leaves no trace.
    // The vertex limit also ensures that a single command fits into an empty batch.
    if (!state || !triangles.verts || !triangles.indices || triangles.vertCount <= 0 || triangles.indexCount <= 0
        || static_cast<size_t>(triangles.vertCount) > kMaxBatchVertices)
        return;
    // An index past the vertices would read foreign memory when drawn: drop the command.
    for (int i = 0; i < triangles.indexCount; ++i) {
        if (triangles.indices[i] >= triangles.vertCount)
            return;
    }
    TrianglesPayload payload;
    payload.texture = command.getTextureName();
    payload.programState = state;
    payload.blend = command.getBlendFunc();
    // Positions are stored as offsets, not pointers, because later commands can make the arrays
    // reallocate.
    payload.firstVertex = _vertices.size();
    payload.vertexCount = static_cast<size_t>(triangles.vertCount);
    payload.firstIndex = _indices.size();
    payload.indexCount = static_cast<size_t>(triangles.indexCount);

    const Mat4& mv = command.getModelView();
    _vertices.insert(_vertices.end(), triangles.verts, triangles.verts + triangles.vertCount);
    // Only the newly added vertices are transformed. Being in world space, commands with different
    // model views can share a draw.
    for (size_t i = payload.firstVertex; i < _vertices.size(); ++i)
        mv.transformPoint(&_vertices[i].vertices);
    // Indices still count from the command's own first vertex; flush() shifts them once the place
    // in the batch is known.
    _indices.insert(_indices.end(), triangles.indices, triangles.indices + triangles.indexCount);

    // The payload keeps a bare pointer and the command may be gone before drawing, so this
    // reference keeps the state alive until reset() releases it.
    state->retain();
    _triangles.push_back(payload);
    _queues[renderQueueID].push_back({command.getType(), command.getGlobalOrder(), _triangles.size() - 1});
}

void Renderer::pushGroup(int renderQueueID)
{
    // Id 0 is refused as well as unknown ids, since the main queue is already at the bottom of the
    // stack.
    if (renderQueueID > 0 && renderQueueID < static_cast<int>(_queues.size()))
        _groupStack.push_back(renderQueueID);
}

void Renderer::popGroup()
{
    if (_groupStack.size() > 1)
        _groupStack.pop_back();
}

void Renderer::render()
{
    executeQueue(0);
    // The last triangles are still waiting in an open run after the queue ends, and reset() would
    // discard them.
    flush();
    reset();
}

void Renderer::clean()
{
    reset();
}

void Renderer::reset()
{
    // Balances the retain in addTriangles(), one release per payload, and has to happen before the
    // list is cleared.
    for (const TrianglesPayload& payload : _triangles)
        payload.programState->release();
    _triangles.clear();
    _customs.clear();
    _vertices.clear();
    _indices.clear();
    // Leaves one empty main queue and one stack entry; group ids handed out earlier lose their
    // meaning here. Targets and draw counters are not touched.
    _queues.assign(1, {});
    _groupStack.assign(1, 0);
    _batching = false;
    _batches.clear();
    _batchCells.clear();
    _members.clear();
    _batchVertices.clear();
    _batchIndices.clear();
}

void Renderer::executeQueue(int queueID)
{
    // A copy: custom functions may add commands while the queue runs.
    std::vector<Queued> queue = _queues[static_cast<size_t>(queueID)];
    // Orders are compared within one queue only. A child of order 5 in a group of order 0 still
    // draws before a main queue command of order 1, because the group draws as a whole at its own
    // place.
    std::stable_sort(queue.begin(), queue.end(),
                     [](const Queued& a, const Queued& b) { return a.globalOrder < b.globalOrder; });
    for (const Queued& item : queue) {
        switch (item.type) {
        case RenderCommand::Type::TRIANGLES_COMMAND:
            batch(item.payload);
            break;
        case RenderCommand::Type::CUSTOM_COMMAND: {
            // Triangles that come earlier in the order must be on the target before the function
            // draws over them.
            flush();
            // The function is copied because it may add custom commands, and a growing _customs
            // would move the one being run.
            const std::function<void()> func = _customs[item.payload];
            func();
            // The function may have changed device state behind the renderer's back. The target is
            // read from the stack after the call, so pushes and pops made inside it count.
            backend::Device::get()->resetState();
            bindTarget(_targets.back());
            break;
        }
        case RenderCommand::Type::GROUP_COMMAND:
            // No flush is needed around a group, so its triangles can join batches begun outside
            // it.
            executeQueue(static_cast<int>(item.payload));
            break;
        }
    }
}

void Renderer::batch(size_t payload)
{
    const TrianglesPayload& triangles = _triangles[payload];
    if (!_batching) {
        _batching = true;
        // One projection serves the whole run: it places the commands on the grid and is later
        // given to the programs, so both agree.
        _runProjection = currentProjection();
    }
    const CellBox box = cellBox(triangles);
    // Back through the latest batches to one of the same kind, as long as the command overlaps
    // none of those it would move in front of; else a new batch at the end.
    size_t target = _batches.size();
    // With 40 batches the search covers indices 39 down to 8. The limit bounds the cost per
    // command when few materials match.
    const size_t stop = _batches.size() > kLookBack ? _batches.size() - kLookBack : 0;
    for (size_t i = _batches.size(); i-- > stop;) {
        const TrianglesPayload& material = _triangles[_batches[i].material];
        // The material is compared before the overlap test because overlapping a batch of the same
        // kind does no harm: members keep their arrival order inside it.
        if (material.texture == triangles.texture && material.programState == triangles.programState
            && material.blend == triangles.blend) {
            // A full batch also ends the search, and the command then opens a new batch at the
            // end.
            if (_batches[i].vertexCount + triangles.vertexCount <= kMaxBatchVertices)
                target = i;
            break;
        }
        // Joining anything earlier would draw the command beneath this batch, which is wrong where
        // they share a cell. For batches A, B and a new A command, it joins A only if its box
        // misses B's cells.
        if (covers(i, box))
            break;
    }
    if (target == _batches.size()) {
        // The first command's payload doubles as the batch's material; its counts start at 0 and
        // are added below as for later members.
        _batches.push_back(Batch{payload, 0, 0, 0, 0, 0, 0, 0});
        _batchCells.resize(_batchCells.size() + kGridWords, 0);
    }
    Batch& joined = _batches[target];
    joined.vertexCount += triangles.vertexCount;
    joined.indexCount += triangles.indexCount;
    ++joined.memberCount;
    cover(target, box);
    _members.emplace_back(payload, target);
}

// Projects the world-space vertices and returns the grid cells of their bounding box. The result
// may be too large, which only costs a merge; too small a box could change the drawing order.
Renderer::CellBox Renderer::cellBox(const TrianglesPayload& triangles) const
{
    const CellBox everywhere{0, 0, kGridCells - 1, kGridCells - 1};
    const float* m = _runProjection.m;
    float minX = std::numeric_limits<float>::max(), minY = minX;
    float maxX = std::numeric_limits<float>::lowest(), maxY = maxX;
    for (size_t i = triangles.firstVertex; i < triangles.firstVertex + triangles.vertexCount; ++i) {
        const Vec3& v = _vertices[i].vertices;
        // The matrix is stored by columns, so the fourth row, which gives w, lies at 3, 7, 11 and
        // 15.
        const float w = m[3] * v.x + m[7] * v.y + m[11] * v.z + m[15];
        // Behind a perspective eye the bounds are not meaningful.
        if (!(w > 0))
            return everywhere;
        const float x = (m[0] * v.x + m[4] * v.y + m[8] * v.z + m[12]) / w;
        const float y = (m[1] * v.x + m[5] * v.y + m[9] * v.z + m[13]) / w;
        minX = std::min(minX, x);
        maxX = std::max(maxX, x);
        minY = std::min(minY, y);
        maxY = std::max(maxY, y);
    }
    // Infinite or NaN bounds cannot be turned into cell numbers, so such a command counts as
    // covering the whole grid.
    if (!std::isfinite(minX) || !std::isfinite(maxX) || !std::isfinite(minY) || !std::isfinite(maxY))
        return everywhere;
    // Clamped to the edge cells: what lies outside the view is never drawn.
    const auto cell = [](float ndc) {
        // Maps -1..1 to 0..128: 0 gives cell 64, while 1 gives 128 and is clamped to 127.
        const float scaled = std::floor((ndc + 1) * 0.5f * kGridCells);
        return static_cast<int>(std::min(std::max(scaled, 0.0f), static_cast<float>(kGridCells - 1)));
    };
    return CellBox{cell(minX), cell(minY), cell(maxX), cell(maxY)};
}

namespace {

// Bits of the cells x0 to x1 of a grid row that lie in the row's word `word`.
uint64_t rowBits(int word, int x0, int x1)
{
    // For cells 60 to 70, word 0 gets bits 60 to 63 and word 1 gets bits 0 to 6.
    const int from = std::max(x0 - word * 64, 0), to = std::min(x1 - word * 64, 63);
    const int count = to - from + 1;
    // A full word is handled apart because shifting a 64-bit value by 64 is undefined.
    return (count >= 64 ? ~uint64_t(0) : (uint64_t(1) << count) - 1) << from;
}

} // namespace

// Tests a box against the cells marked by a batch's members, up to 64 cells at a time. Sharing a
// cell counts as overlap even if the shapes do not touch.
bool Renderer::covers(size_t batch, const CellBox& box) const
{
    const uint64_t* cells = &_batchCells[batch * kGridWords];
    for (int y = box.y0; y <= box.y1; ++y) {
        for (int word = box.x0 / 64; word <= box.x1 / 64; ++word) {
            if (cells[y * kRowWords + word] & rowBits(word, box.x0, box.x1))
                return true;
        }
    }
    return false;
}

void Renderer::cover(size_t batch, const CellBox& box)
{
    uint64_t* cells = &_batchCells[batch * kGridWords];
    for (int y = box.y0; y <= box.y1; ++y) {
        for (int word = box.x0 / 64; word <= box.x1 / 64; ++word)
            cells[y * kRowWords + word] |= rowBits(word, box.x0, box.x1);
    }
}

void Renderer::flush()
{
    if (!_batching)
        return;
    _batching = false;
    // Commands in drawing order: by batch, in arrival order within one.
    size_t first = 0;
    // Running sums give each batch its slice of _ordered. With arrivals a, b, c in batches 0, 1,
    // 0, the slices start at 0 and 2, and the order becomes a, c, b.
    for (Batch& batch : _batches) {
        batch.firstMember = first;
        first += batch.memberCount;
    }
    _ordered.resize(_members.size());
    for (const auto& member : _members) {
        Batch& batch = _batches[member.second];
        _ordered[batch.firstMember + batch.placed++] = member.first;
    }
    // One array for the run; 16-bit indices count from the start of a segment of at most
    // kMaxBatchVertices vertices, where each batch's vertices lie whole.
    _batchVertices.clear();
    _batchIndices.clear();
    size_t segment = 0;
    for (Batch& batch : _batches) {
        // With 60000 vertices in the segment, a batch of 6000 would pass 65536 and so starts a new
        // segment. batch() caps a batch at that size, so it fits an empty one.
        if (_batchVertices.size() - segment + batch.vertexCount > kMaxBatchVertices)
            segment = _batchVertices.size();
        batch.baseVertex = segment;
        batch.firstIndex = _batchIndices.size();
        for (size_t m = batch.firstMember; m < batch.firstMember + batch.memberCount; ++m) {
            const TrianglesPayload& triangles = _triangles[_ordered[m]];
            // The offset is taken before the vertices are appended. Adding it turns
            // command-relative indices into segment-relative ones, which stay within 16 bits.
            const size_t offset = _batchVertices.size() - segment;
            const auto from = _vertices.begin() + static_cast<ptrdiff_t>(triangles.firstVertex);
            _batchVertices.insert(_batchVertices.end(), from, from + static_cast<ptrdiff_t>(triangles.vertexCount));
            for (size_t i = 0; i < triangles.indexCount; ++i)
                _batchIndices.push_back(static_cast<unsigned short>(offset + _indices[triangles.firstIndex + i]));
        }
    }
    // The upload must precede the draws, which name only ranges within these buffers.
    backend::Device::get()->setBuffers(reinterpret_cast<const backend::Vertex*>(_batchVertices.data()),
                                       _batchVertices.size(), _batchIndices.data(), _batchIndices.size());
    for (const Batch& batch : _batches)
        drawBatch(batch);
    _batches.clear();
    _batchCells.clear();
    _members.clear();
}

void Renderer::drawBatch(const Batch& batch)
{
    const TrianglesPayload& material = _triangles[batch.material];
    backend::RenderBackend* device = backend::Device::get();
    GLProgram* program = material.programState->getGLProgram();
    // A program handle means something only to the backend that made it, so a batch whose program
    // belongs to another backend or has no handle is skipped and not counted.
    if (program->getBackend() != device || !program->getProgram())
        return;
    backend::DrawState state;
    state.program = program->getProgram();
    state.textures[0] = material.texture;
    state.blend = toBackendBlend(material.blend);

    _uniforms.clear();
    pushMatrixUniform(&_uniforms, program, GLProgram::UNIFORM_NAME_P_MATRIX, _runProjection);
    // The vertices already carry their model view, so it is the identity here and the combined
    // matrix equals the projection.
    pushMatrixUniform(&_uniforms, program, GLProgram::UNIFORM_NAME_MV_MATRIX, Mat4::IDENTITY);
    pushMatrixUniform(&_uniforms, program, GLProgram::UNIFORM_NAME_MVP_MATRIX, _runProjection);
    _uniforms.insert(_uniforms.end(), program->getProgramUniforms().begin(), program->getProgramUniforms().end());
    material.programState->collectUniforms(&_uniforms, state.textures);
    // The pointer is taken after the last uniform is added, since growth can move the vector's
    // storage.
    state.uniforms = _uniforms.data();
    state.uniformCount = _uniforms.size();

    device->drawBuffered(state, batch.baseVertex, batch.vertexCount, batch.firstIndex, batch.indexCount);
    ++_drawnBatches;
    _drawnVertices += batch.vertexCount;
}

void Renderer::clear()
{
    _drawnBatches = 0;
    _drawnVertices = 0;
    // Targets still pushed from the previous frame are dropped, and the window gets default
    // stencil and mask. Binding comes before the clear, which acts on the bound target.
    _targets.assign(1, Target{0, _windowViewport, {}, {}});
    bindTarget(_targets.back());
    backend::ClearRequest request;
    request.flags = backend::ClearColor | backend::ClearDepth | backend::ClearStencil;
    request.r = _clearColor.r;
    request.g = _clearColor.g;
    request.b = _clearColor.b;
    request.a = _clearColor.a;
    backend::Device::get()->clear(request);
}

void Renderer::setWindowViewport(const Rect& viewport)
{
    _windowViewport = viewport;
    _targets.front().viewport = viewport;
    // While a render texture is on top the viewport is only stored; it is applied when popping
    // returns to the window.
    if (_targets.size() == 1)
        bindTarget(_targets.front());
}

void Renderer::pushRenderTarget(backend::Handle target, int width, int height)
{
    // Batches gathered so far belong to the previous target and must be drawn before the switch.
    flush();
    _targets.push_back(Target{target, Rect(0, 0, static_cast<float>(width), static_cast<float>(height)), {}, {}});
    bindTarget(_targets.back());
}

void Renderer::popRenderTarget()
{
    flush();
    // The window entry stays at the bottom, so an extra pop just binds it again.
    if (_targets.size() > 1)
        _targets.pop_back();
    bindTarget(_targets.back());
}

void Renderer::setStencil(const backend::StencilState& state)
{
    flush();
    // Kept with the target as well as sent to the device, so that bindTarget() can apply it again
    // after a custom function or a pop.
    _targets.back().stencil = state;
    backend::Device::get()->setStencil(state);
}

void Renderer::clearStencil()
{
    // Waiting draws must still be tested against the old stencil contents.
    flush();
    backend::ClearRequest request;
    request.flags = backend::ClearStencil;
    backend::Device::get()->clear(request);
}

void Renderer::setColorMask(const backend::ColorMask& mask)
{
    flush();
    _targets.back().colorMask = mask;
    backend::Device::get()->setColorMask(mask);
}

void Renderer::bindTarget(const Target& target)
{
    backend::RenderBackend* device = backend::Device::get();
    device->bindRenderTarget(target.handle);
    device->setViewport(static_cast<int>(target.viewport.origin.x), static_cast<int>(target.viewport.origin.y),
                        static_cast<int>(target.viewport.size.width), static_cast<int>(target.viewport.size.height));
    device->setStencil(target.stencil);
    device->setColorMask(target.colorMask);
}

// Projects the four corners at z = 0 and compares their bounding box with the view's -1..1 range.
// A rotated node can pass although it lies just outside, and touching an edge counts as visible.
bool Renderer::checkVisibility(const Mat4& transform, const Size& size)
{
    const Mat4 mvp = currentProjection() * transform;
    float minX = std::numeric_limits<float>::max(), minY = minX;
    float maxX = std::numeric_limits<float>::lowest(), maxY = maxX;
    const float corners[4][2] = {{0, 0}, {size.width, 0}, {0, size.height}, {size.width, size.height}};
    for (const auto& corner : corners) {
        Vec4 clip;
        mvp.transformVector(Vec4(corner[0], corner[1], 0, 1), &clip);
        // Behind a perspective eye the bounds are not meaningful: keep the node.
        if (clip.w <= 0)
            return true;
        minX = std::min(minX, clip.x / clip.w);
        maxX = std::max(maxX, clip.x / clip.w);
        minY = std::min(minY, clip.y / clip.w);
        maxY = std::max(maxY, clip.y / clip.w);
    }
    return maxX >= -1 && minX <= 1 && maxY >= -1 && minY <= 1;
}

} // namespace cocos2d
