/*
 * Fills a command with what one draw needs; vertices, indices and program state are kept as bare
 * pointers, so they must outlive the command's use.
 */
#include "renderer/CCTrianglesCommand.h"

#include "renderer/CCTexture2D.h"

namespace cocos2d {

void TrianglesCommand::init(float globalOrder, Texture2D* texture, GLProgramState* programState,
                            const BlendFunc& blendFunc, const Triangles& triangles, const Mat4& modelView, uint32_t)
{
    RenderCommand::init(globalOrder, modelView);
    _textureName = texture ? texture->getName() : 0;
    _programState = programState;
    _blendFunc = blendFunc;
    _triangles = triangles;
}

} // namespace cocos2d
