#pragma once

#include "renderer/CCRenderCommand.h"

namespace cocos2d {

// Opens a render queue of its own: commands added while it is pushed (Renderer::pushGroup) are
// sorted among themselves and drawn together at the group's place.
class GroupCommand : public RenderCommand {
public:
    GroupCommand() : RenderCommand(Type::GROUP_COMMAND) {}

    void init(float globalOrder) { RenderCommand::init(globalOrder, Mat4::IDENTITY); }
    // Valid after the command was added to the renderer, until the next render.
    int getRenderQueueID() const { return _renderQueueID; }

private:
    friend class Renderer;
    int _renderQueueID = 0;
};

} // namespace cocos2d
