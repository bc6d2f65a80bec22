#pragma once

#include "base/ccTypes.h"
#include "renderer/CCRenderCommand.h"
#include "renderer/backend/CCRenderBackend.h"
#include "renderer/ccRendererTypes.h"

namespace cocos2d {

class GLProgramState;
class Texture2D;

// Indexed triangles in model space with one texture, program state and blend function.
// Consecutive commands that share those three are drawn as one batch.
class TrianglesCommand : public RenderCommand {
public:
    struct Triangles {
        const V3F_C4B_T2F* verts = nullptr;
        const unsigned short* indices = nullptr;
        int vertCount = 0;
        int indexCount = 0;
    };

    // The four corners of a quad as two triangles, 0 1 2 and 3 2 1: corners that come as one
    // edge's two ends, then the opposite edge's in the same order (tl, bl, tr, br or bl, br, tl, tr).
    static constexpr unsigned short QUAD_INDICES[6] = {0, 1, 2, 3, 2, 1};

    TrianglesCommand() : RenderCommand(Type::TRIANGLES_COMMAND) {}

    // A null texture draws untextured (programs that sample nothing).
    void init(float globalOrder, Texture2D* texture, GLProgramState* programState, const BlendFunc& blendFunc,
              const Triangles& triangles, const Mat4& modelView, uint32_t flags);

    backend::Handle getTextureName() const { return _textureName; }
    GLProgramState* getGLProgramState() const { return _programState; }
    const BlendFunc& getBlendFunc() const { return _blendFunc; }
    const Triangles& getTriangles() const { return _triangles; }

private:
    backend::Handle _textureName = 0;
    GLProgramState* _programState = nullptr;
    BlendFunc _blendFunc = BlendFunc::DISABLE;
    Triangles _triangles;
};

} // namespace cocos2d
