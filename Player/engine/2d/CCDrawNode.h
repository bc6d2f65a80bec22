#pragma once

#include "2d/CCNode.h"
#include "base/ccTypes.h"
#include "renderer/CCTrianglesCommand.h"
#include "renderer/ccRendererTypes.h"

#include <vector>

namespace cocos2d {

// Vector shapes kept until clear(). Everything becomes triangles, lines included (quads of the
// line width), so widths behave the same on every backend. Colours are straight alpha; the
// node's displayed opacity multiplies them.
class DrawNode : public Node {
public:
    static DrawNode* create(float defaultLineWidth = 2.0f);

    bool init() override;

    void drawDot(const Vec2& pos, float radius, const Color4F& color);
    void drawLine(const Vec2& origin, const Vec2& destination, const Color4F& color);
    void drawRect(const Vec2& origin, const Vec2& destination, const Color4F& color);
    void drawSolidRect(const Vec2& origin, const Vec2& destination, const Color4F& color);
    // An outline of `segments` lines; scaleX and scaleY make it an ellipse. Angles in radians.
    void drawCircle(const Vec2& center, float radius, float angle, unsigned int segments, bool drawLineToCenter,
                    float scaleX, float scaleY, const Color4F& color);
    void drawCircle(const Vec2& center, float radius, float angle, unsigned int segments, bool drawLineToCenter,
                    const Color4F& color);
    // Filled as a fan from the first point (convex polygons, and shapes every point of which the
    // first one sees), with a border of borderWidth when it is above 0.
    void drawPolygon(const Vec2* verts, int count, const Color4F& fillColor, float borderWidth,
                     const Color4F& borderColor);
    void drawSolidPoly(const Vec2* verts, unsigned int count, const Color4F& color);

    void clear();

    void setLineWidth(float lineWidth) { _lineWidth = lineWidth; }
    float getLineWidth() const { return _lineWidth; }
    void setBlendFunc(const BlendFunc& blendFunc) { _blendFunc = blendFunc; }
    const BlendFunc& getBlendFunc() const { return _blendFunc; }

    // Vertices of all shapes drawn so far.
    size_t getVertexCount() const;

    void setGLProgram(GLProgram* program) override;
    GLProgram* getGLProgram() const override;
    void setGLProgramState(GLProgramState* state) override;
    GLProgramState* getGLProgramState() const override { return _glProgramState; }

    void draw(Renderer* renderer, const Mat4& transform, uint32_t flags) override;

protected:
    explicit DrawNode(float lineWidth);
    ~DrawNode() override;

    // Shapes go into chunks small enough for 16-bit indices.
    struct Chunk {
        std::vector<V3F_C4B_T2F> vertices;
        std::vector<unsigned short> indices;
    };
    // Room for `count` more vertices in one chunk; returns the index of the first.
    Chunk& reserve(size_t count, unsigned short* first);
    void addTriangleFan(const Vec2* points, size_t count, const Color4F& color);
    void addSegment(const Vec2& from, const Vec2& to, float width, const Color4F& color);

    float _lineWidth;
    BlendFunc _blendFunc = BlendFunc::ALPHA_NON_PREMULTIPLIED;
    GLProgramState* _glProgramState = nullptr;
    std::vector<Chunk> _chunks;
    std::vector<V3F_C4B_T2F> _faded;
    TrianglesCommand _command;
};

} // namespace cocos2d
