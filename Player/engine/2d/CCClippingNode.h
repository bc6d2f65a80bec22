#pragma once

#include "2d/CCNode.h"
#include "renderer/CCCustomCommand.h"
#include "renderer/backend/CCRenderBackend.h"

namespace cocos2d {

class GLProgramState;

// Draws its children only where the stencil node draws (or, inverted, only where it does not),
// through the stencil buffer of the target: the window, or a render texture made with a
// depth-stencil format. Clipping nodes nest. With an alpha threshold below 1, stencil texels at
// or below it do not count.
class ClippingNode : public Node {
public:
    static ClippingNode* create();
    static ClippingNode* create(Node* stencil);

    bool init() override;
    virtual bool init(Node* stencil);

    Node* getStencil() const { return _stencil; }
    virtual void setStencil(Node* stencil);
    float getAlphaThreshold() const { return _alphaThreshold; }
    void setAlphaThreshold(float alphaThreshold);
    bool isInverted() const { return _inverted; }
    void setInverted(bool inverted) { _inverted = inverted; }

    void onEnter() override;
    void onExit() override;
    void visit(Renderer* renderer, const Mat4& parentTransform, uint32_t parentFlags) override;

protected:
    ClippingNode() = default;
    ~ClippingNode() override;

    void applyAlphaTest();
    void queueStencil(Renderer* renderer, CustomCommand& command, const backend::StencilState& state);

    Node* _stencil = nullptr;
    float _alphaThreshold = 1.0f;
    bool _inverted = false;
    GLProgramState* _alphaTestState = nullptr;
    CustomCommand _writeCommand;
    CustomCommand _testCommand;
    CustomCommand _eraseCommand;
    CustomCommand _restoreCommand;
};

} // namespace cocos2d
