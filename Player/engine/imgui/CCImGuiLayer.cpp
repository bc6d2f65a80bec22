#include "imgui/CCImGuiLayer.h"

#include "imgui/CCIMGUI.h"
#include "renderer/CCRenderer.h"

#include <limits>
#include <new>

namespace cocos2d {

ImGuiLayer* ImGuiLayer::create()
{
    auto* layer = new (std::nothrow) ImGuiLayer();
    if (layer && layer->init()) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

void ImGuiLayer::visit(Renderer* renderer, const Mat4& parentTransform, uint32_t parentFlags)
{
    if (!isVisible() || !renderer)
        return;
    // Over everything, whatever global z the game's nodes use.
    _command.init(std::numeric_limits<float>::max());
    _command.func = [] { CCIMGUI::getInstance()->render(); };
    renderer->addCommand(&_command);
    Layer::visit(renderer, parentTransform, parentFlags);
}

} // namespace cocos2d
