/*
 * Turns the stencil use of baked quads into renderer commands and mask vertex colours.
 * SSPlayer::draw calls beginFrame first, then queues clears and mode switches between its triangle
 * commands. The renderer is given the addresses of elements in one vector, so room is reserved up
 * front and a command beyond it is dropped rather than moving the others.
 */
#include "animation/SSPlayerMasks.h"

#include "renderer/CCGLProgram.h"
#include "renderer/CCGLProgramState.h"
#include "renderer/CCRenderer.h"

namespace vexa {

SSPlayerMasks::~SSPlayerMasks()
{
    if (_maskProgram)
        _maskProgram->release();
}

cocos2d::backend::StencilMode SSPlayerMasks::modeOf(uint8_t stencil)
{
    switch (stencil) {
    case tessal::SsbpQuad::StencilOutsideMasks:
        return cocos2d::backend::StencilMode::OutsideMasks;
    case tessal::SsbpQuad::StencilMaskIncrement:
        return cocos2d::backend::StencilMode::MaskIncrement;
    case tessal::SsbpQuad::StencilMaskReplace:
        return cocos2d::backend::StencilMode::MaskReplace;
    // StencilClear also lands here, but draw sends it to queueClear before asking for a mode.
    default:
        return cocos2d::backend::StencilMode::Off;
    }
}

cocos2d::Color4B SSPlayerMasks::maskColor(const tessal::SsbpQuad& quad, size_t corner, uint32_t opacity)
{
    // Adding 127 rounds the division to nearest: a corner alpha of 128 at opacity 128 gives 16511
    // / 255 = 64.
    const uint32_t alpha = ((quad.rgba[corner] & 0xff) * opacity + 127) / 255;
    return cocos2d::Color4B(static_cast<uint8_t>(255 - quad.maskThreshold), 0, 0, static_cast<uint8_t>(alpha));
}

cocos2d::GLProgramState* SSPlayerMasks::maskProgram()
{
    if (!_maskProgram) {
        // Fetched on first use and retried on a later call if that gave null. The pointer then
        // stays the same, which lets draw join neighbouring masks into one run.
        _maskProgram = cocos2d::GLProgramState::getOrCreateWithGLProgramName(
            cocos2d::GLProgram::SHADER_NAME_POSITION_TEXTURE_VERTEX_THRESHOLD_NO_MVP);
        if (_maskProgram)
            _maskProgram->retain();
    }
    return _maskProgram;
}

void SSPlayerMasks::beginFrame(size_t quads)
{
    // Destroys the previous commands, so the renderer must be done with them.
    _commands.clear();
    // A switch before every quad, and the last one back.
    _commands.reserve(quads + 1);
}

cocos2d::CustomCommand& SSPlayerMasks::next(float globalOrder)
{
    _commands.emplace_back();
    _commands.back().init(globalOrder);
    return _commands.back();
}

void SSPlayerMasks::queueStencil(cocos2d::Renderer* renderer, float globalOrder, cocos2d::backend::StencilMode mode)
{
    if (_commands.size() >= _commands.capacity())
        return;
    cocos2d::CustomCommand& command = next(globalOrder);
    command.func = [renderer, mode] { renderer->setStencil({mode, 1}); };
    renderer->addCommand(&command);
}

void SSPlayerMasks::queueClear(cocos2d::Renderer* renderer, float globalOrder)
{
    if (_commands.size() >= _commands.capacity())
        return;
    cocos2d::CustomCommand& command = next(globalOrder);
    command.func = [renderer] { renderer->clearStencil(); };
    renderer->addCommand(&command);
}

} // namespace vexa
