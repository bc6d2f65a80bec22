#pragma once

#include "2d/CCLayer.h"
#include "renderer/CCCustomCommand.h"

namespace cocos2d {

/**
 * Runs the ImGui frame of `CCIMGUI` where it is drawn: one command after everything else of the
 * frame. The debug menu adds it to the running scene at the highest z-order.
 */
class ImGuiLayer : public Layer {
public:
    static ImGuiLayer* create();

    void visit(Renderer* renderer, const Mat4& parentTransform, uint32_t parentFlags) override;

private:
    CustomCommand _command;
};

} // namespace cocos2d
