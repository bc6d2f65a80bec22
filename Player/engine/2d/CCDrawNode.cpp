/*
 * Turns each shape into coloured triangles at the moment it is drawn and keeps them in _chunks, so
 * later changes of line width do not touch earlier shapes. Outlines pass through addSegment, and
 * both segments and filled shapes end in addTriangleFan, which asks reserve for room. draw then
 * submits one triangles command per chunk and applies the displayed opacity to a copy. Shapes pile
 * up across frames until clear empties the chunks.
 */
#include "2d/CCDrawNode.h"

#include "base/ccMacros.h"
#include "renderer/CCGLProgram.h"
#include "renderer/CCGLProgramState.h"
#include "renderer/CCRenderer.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <new>

namespace cocos2d {

namespace {

// At most 65535 vertices per chunk, so the highest index is 65534 and fits an unsigned short.
constexpr size_t kChunkVertices = std::numeric_limits<unsigned short>::max();
constexpr float kTwoPi = 6.28318530718f;

// Channels are clamped before the cast, as a value outside 0 to 1 would not fit a byte. Rounding
// is to the nearest step: 0.5 gives 127.5 and becomes 128.
Color4B toColor4B(const Color4F& color)
{
    auto channel = [](float value) {
        return static_cast<GLubyte>(std::lround(std::min(1.0f, std::max(0.0f, value)) * 255.0f));
    };
    return Color4B(channel(color.r), channel(color.g), channel(color.b), channel(color.a));
}

V3F_C4B_T2F vertex(const Vec2& point, const Color4B& color)
{
    V3F_C4B_T2F v;
    v.vertices.set(point.x, point.y, 0);
    v.colors = color;
    return v;
}

} // namespace

DrawNode* DrawNode::create(float defaultLineWidth)
{
    auto* node = new (std::nothrow) DrawNode(defaultLineWidth);
    if (node && node->init()) {
        node->autorelease();
        return node;
    }
    delete node;
    return nullptr;
}

DrawNode::DrawNode(float lineWidth) : _lineWidth(lineWidth) {}

DrawNode::~DrawNode()
{
    CC_SAFE_RELEASE(_glProgramState);
}

bool DrawNode::init()
{
    if (!Node::init())
        return false;
    setGLProgramState(GLProgramState::getOrCreateWithGLProgramName(GLProgram::SHADER_NAME_POSITION_COLOR_NO_MVP));
    // Without a program state init fails, and create then returns nullptr.
    return _glProgramState != nullptr;
}

// The caller must keep count within kChunkVertices. Only the last chunk is tried and a shape is
// never split: with 65000 vertices in it, 535 more fit, while 600 open a new chunk. The reference
// holds until the next chunk is added, which may move the others.
DrawNode::Chunk& DrawNode::reserve(size_t count, unsigned short* first)
{
    if (_chunks.empty() || _chunks.back().vertices.size() + count > kChunkVertices)
        _chunks.emplace_back();
    *first = static_cast<unsigned short>(_chunks.back().vertices.size());
    return _chunks.back();
}

void DrawNode::addTriangleFan(const Vec2* points, size_t count, const Color4F& color)
{
    // Fewer than three points make no triangle, and more than a chunk can hold cannot be indexed;
    // both are dropped silently.
    if (count < 3 || count > kChunkVertices)
        return;
    const Color4B color4 = toColor4B(color);
    unsigned short first;
    Chunk& chunk = reserve(count, &first);
    for (size_t i = 0; i < count; ++i)
        chunk.vertices.push_back(vertex(points[i], color4));
    // Gives count - 2 triangles that share the first point: four points yield (0, 1, 2) and (0, 2,
    // 3), each offset by first.
    for (size_t i = 1; i + 1 < count; ++i) {
        chunk.indices.push_back(first);
        chunk.indices.push_back(static_cast<unsigned short>(first + i));
        chunk.indices.push_back(static_cast<unsigned short>(first + i + 1));
    }
}

void DrawNode::addSegment(const Vec2& from, const Vec2& to, float width, const Color4F& color)
{
    Vec2 direction = to - from;
    const float length = direction.length();
    // Also guards the division by length below, so a line between equal points draws nothing.
    if (length <= 0 || width <= 0)
        return;
    // The perpendicular, scaled to half the width. From (0, 0) to (10, 0) at width 2 it is (0, 1),
    // so the quad runs from y = -1 to y = 1 and ends flush with both end points.
    const Vec2 normal = Vec2(-direction.y, direction.x) * (width * 0.5f / length);
    const Vec2 quad[] = {from - normal, from + normal, to + normal, to - normal};
    addTriangleFan(quad, 4, color);
}

void DrawNode::drawDot(const Vec2& pos, float radius, const Color4F& color)
{
    if (radius <= 0)
        return;
    // Enough segments that the rim looks round at the drawn size.
    const unsigned int segments = static_cast<unsigned int>(std::min(64.0f, std::max(12.0f, radius)));
    std::vector<Vec2> rim(segments);
    for (unsigned int i = 0; i < segments; ++i) {
        const float a = kTwoPi * static_cast<float>(i) / static_cast<float>(segments);
        rim[i] = pos + Vec2(std::cos(a), std::sin(a)) * radius;
    }
    addTriangleFan(rim.data(), rim.size(), color);
}

void DrawNode::drawLine(const Vec2& origin, const Vec2& destination, const Color4F& color)
{
    addSegment(origin, destination, _lineWidth, color);
}

void DrawNode::drawRect(const Vec2& origin, const Vec2& destination, const Color4F& color)
{
    const Vec2 corners[] = {origin, Vec2(destination.x, origin.y), destination, Vec2(origin.x, destination.y)};
    for (int i = 0; i < 4; ++i)
        drawLine(corners[i], corners[(i + 1) % 4], color);
}

void DrawNode::drawSolidRect(const Vec2& origin, const Vec2& destination, const Color4F& color)
{
    const Vec2 corners[] = {origin, Vec2(destination.x, origin.y), destination, Vec2(origin.x, destination.y)};
    addTriangleFan(corners, 4, color);
}

void DrawNode::drawCircle(const Vec2& center, float radius, float angle, unsigned int segments, bool drawLineToCenter,
                          float scaleX, float scaleY, const Color4F& color)
{
    if (segments == 0 || segments > kChunkVertices)
        return;
    std::vector<Vec2> rim(segments);
    for (unsigned int i = 0; i < segments; ++i) {
        // The angle moves the starting point along the rim. Scaling comes after it, so the axes of
        // an ellipse stay parallel to x and y.
        const float a = angle + kTwoPi * static_cast<float>(i) / static_cast<float>(segments);
        rim[i] = center + Vec2(std::cos(a) * radius * scaleX, std::sin(a) * radius * scaleY);
    }
    // The modulo closes the ring. One segment gives a line of no length, which is dropped; two
    // give the same line twice.
    for (unsigned int i = 0; i < segments; ++i)
        drawLine(rim[i], rim[(i + 1) % segments], color);
    if (drawLineToCenter)
        drawLine(rim[0], center, color);
}

void DrawNode::drawCircle(const Vec2& center, float radius, float angle, unsigned int segments, bool drawLineToCenter,
                          const Color4F& color)
{
    drawCircle(center, radius, angle, segments, drawLineToCenter, 1.0f, 1.0f, color);
}

void DrawNode::drawPolygon(const Vec2* verts, int count, const Color4F& fillColor, float borderWidth,
                           const Color4F& borderColor)
{
    if (!verts || count <= 0)
        return;
    // The fill goes in before the border, so the border lies on top; centred on the edge, it
    // covers half its width of the fill.
    if (fillColor.a > 0)
        addTriangleFan(verts, static_cast<size_t>(count), fillColor);
    if (borderWidth > 0 && borderColor.a > 0 && count > 1) {
        for (int i = 0; i < count; ++i)
            addSegment(verts[i], verts[(i + 1) % count], borderWidth, borderColor);
    }
}

void DrawNode::drawSolidPoly(const Vec2* verts, unsigned int count, const Color4F& color)
{
    // A border width of 0 skips the border branch, leaving just the fill.
    drawPolygon(verts, static_cast<int>(count), color, 0.0f, Color4F());
}

void DrawNode::clear()
{
    _chunks.clear();
}

// Shared corners count once per quad: a line adds 4 vertices, drawSolidRect 4 and drawRect 16.
size_t DrawNode::getVertexCount() const
{
    size_t count = 0;
    for (const Chunk& chunk : _chunks)
        count += chunk.vertices.size();
    return count;
}

void DrawNode::setGLProgram(GLProgram* program)
{
    setGLProgramState(GLProgramState::getOrCreateWithGLProgram(program));
}

GLProgram* DrawNode::getGLProgram() const
{
    return _glProgramState ? _glProgramState->getGLProgram() : nullptr;
}

void DrawNode::setGLProgramState(GLProgramState* state)
{
    if (state == _glProgramState)
        return;
    // Retain before release, so the new state cannot die with the old one. Null is accepted, and
    // draw then submits nothing.
    CC_SAFE_RETAIN(state);
    CC_SAFE_RELEASE(_glProgramState);
    _glProgramState = state;
}

void DrawNode::draw(Renderer* renderer, const Mat4& transform, uint32_t flags)
{
    if (!renderer || !_glProgramState)
        return;
    for (const Chunk& chunk : _chunks) {
        if (chunk.indices.empty())
            continue;
        const V3F_C4B_T2F* vertices = chunk.vertices.data();
        if (_displayedOpacity < 255) {
            // Fading a copy keeps the stored alpha intact, so opacity does not build up from frame
            // to frame. Alpha 200 at opacity 128 becomes 200 * 128 / 255 = 100, rounded down. The
            // next chunk reuses the buffer.
            _faded = chunk.vertices;
            for (V3F_C4B_T2F& v : _faded)
                v.colors.a = static_cast<GLubyte>(v.colors.a * _displayedOpacity / 255);
            vertices = _faded.data();
        }
        TrianglesCommand::Triangles triangles;
        triangles.verts = vertices;
        triangles.indices = chunk.indices.data();
        triangles.vertCount = static_cast<int>(chunk.vertices.size());
        triangles.indexCount = static_cast<int>(chunk.indices.size());
        // The renderer copies the triangles, so one command serves every chunk.
        _command.init(_globalZOrder, nullptr, _glProgramState, _blendFunc, triangles, transform, flags);
        renderer->addCommand(&_command);
    }
}

} // namespace cocos2d
