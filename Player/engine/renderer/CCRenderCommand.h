#pragma once

#include "math/Mat4.h"

#include <cstdint>

namespace cocos2d {

// Something a node asks the renderer to draw. The renderer copies what it needs when the
// command is added, so a command object may be reused or destroyed right after.
class RenderCommand {
public:
    enum class Type { TRIANGLES_COMMAND, CUSTOM_COMMAND, GROUP_COMMAND };

    virtual ~RenderCommand() = default;

    Type getType() const { return _type; }
    // Commands draw in ascending global order; equal orders keep the order they were added in.
    float getGlobalOrder() const { return _globalOrder; }
    const Mat4& getModelView() const { return _mv; }

protected:
    explicit RenderCommand(Type type) : _type(type) {}
    void init(float globalOrder, const Mat4& modelView)
    {
        _globalOrder = globalOrder;
        _mv = modelView;
    }

    Type _type;
    float _globalOrder = 0.0f;
    Mat4 _mv;
};

} // namespace cocos2d
