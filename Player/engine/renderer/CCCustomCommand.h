#pragma once

#include "renderer/CCRenderCommand.h"

#include <functional>

namespace cocos2d {

// Runs `func` at its place in the frame, after everything before it has been drawn. Code that
// talks to GL itself does so here; the renderer forgets its cached GL state afterwards.
class CustomCommand : public RenderCommand {
public:
    CustomCommand() : RenderCommand(Type::CUSTOM_COMMAND) {}

    void init(float globalOrder) { RenderCommand::init(globalOrder, Mat4::IDENTITY); }
    void init(float globalOrder, const Mat4& modelView, uint32_t) { RenderCommand::init(globalOrder, modelView); }

    std::function<void()> func;
};

} // namespace cocos2d
