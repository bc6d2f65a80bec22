// The stencil side of a SpriteStudio player's frame, as the editor's preview draws it: the
// stencil use of each baked quad, the colour a mask's corners carry (its threshold), and the
// commands that clear and switch the stencil between runs of quads.
#pragma once

#include "SsbpFile.h"
#include "base/ccTypes.h"
#include "renderer/CCCustomCommand.h"
#include "renderer/backend/CCRenderBackend.h"

#include <vector>

namespace cocos2d {
class GLProgramState;
class Renderer;
}

namespace vexa {

class SSPlayerMasks {
public:
    SSPlayerMasks() = default;
    ~SSPlayerMasks();
    SSPlayerMasks(const SSPlayerMasks&) = delete;
    SSPlayerMasks& operator=(const SSPlayerMasks&) = delete;

    static cocos2d::backend::StencilMode modeOf(uint8_t stencil);
    // A mask corner: its threshold (255 - MASK) in red, its alpha with the node's opacity.
    static cocos2d::Color4B maskColor(const tessal::SsbpQuad& quad, size_t corner, uint32_t opacity);
    // The program masks draw with: texels whose alpha passes the threshold write the stencil.
    cocos2d::GLProgramState* maskProgram();

    // Forgets the last frame's commands; room for as many as the frame has quads.
    void beginFrame(size_t quads);
    void queueStencil(cocos2d::Renderer* renderer, float globalOrder, cocos2d::backend::StencilMode mode);
    void queueClear(cocos2d::Renderer* renderer, float globalOrder);

private:
    cocos2d::CustomCommand& next(float globalOrder);

    // The renderer holds the commands until it draws: the list never grows past its room.
    std::vector<cocos2d::CustomCommand> _commands;
    cocos2d::GLProgramState* _maskProgram = nullptr; // retained
};

} // namespace vexa
