/*
 * Clips by drawing the stencil node twice around the content: once to write a stencil level and
 * once to erase it. visit queues four state changes between those draws and tracks nesting in
 * s_stencilStack, so an inner node uses the next level and puts its parent's state back
 * afterwards. The stencil is not a child, so this class retains it, passes enter and exit on to it
 * and visits it itself.
 */
#include "2d/CCClippingNode.h"

#include "base/ccMacros.h"
#include "renderer/CCGLProgram.h"
#include "renderer/CCGLProgramCache.h"
#include "renderer/CCGLProgramState.h"
#include "renderer/CCRenderer.h"

#include <new>
#include <vector>

namespace cocos2d {

namespace {

// Stencil states of the clipping nodes being visited, outermost first.
std::vector<backend::StencilState> s_stencilStack;

// Every node of the stencil's tree at the time of the call shares this one state.
void setProgramStateRecursive(Node* node, GLProgramState* state)
{
    node->setGLProgramState(state);
    for (Node* child : node->getChildren())
        setProgramStateRecursive(child, state);
}

} // namespace

ClippingNode* ClippingNode::create()
{
    return create(nullptr);
}

ClippingNode* ClippingNode::create(Node* stencil)
{
    auto* node = new (std::nothrow) ClippingNode();
    if (node && node->init(stencil)) {
        node->autorelease();
        return node;
    }
    delete node;
    return nullptr;
}

ClippingNode::~ClippingNode()
{
    CC_SAFE_RELEASE(_stencil);
    CC_SAFE_RELEASE(_alphaTestState);
}

bool ClippingNode::init()
{
    return init(nullptr);
}

bool ClippingNode::init(Node* stencil)
{
    if (!Node::init())
        return false;
    setStencil(stencil);
    return true;
}

void ClippingNode::setStencil(Node* stencil)
{
    if (stencil == _stencil)
        return;
    // The old stencil leaves while it is still alive. The new one is retained before the old is
    // released, as it might be held only by the old one's tree.
    if (_stencil && _running)
        _stencil->onExit();
    CC_SAFE_RETAIN(stencil);
    CC_SAFE_RELEASE(_stencil);
    _stencil = stencil;
    if (_stencil && _running)
        _stencil->onEnter();
    applyAlphaTest();
}

void ClippingNode::setAlphaThreshold(float alphaThreshold)
{
    _alphaThreshold = alphaThreshold;
    applyAlphaTest();
}

void ClippingNode::applyAlphaTest()
{
    // At 1 or above no alpha test is installed, and the stencil nodes keep the program state they
    // have.
    if (!_stencil || _alphaThreshold >= 1.0f)
        return;
    if (!_alphaTestState) {
        GLProgram* program = GLProgramCache::getInstance()->getGLProgram(GLProgram::SHADER_NAME_POSITION_TEXTURE_ALPHA_TEST_NO_MV);
        _alphaTestState = GLProgramState::create(program);
        CC_SAFE_RETAIN(_alphaTestState);
    }
    if (!_alphaTestState)
        return;
    _alphaTestState->setUniformFloat(GLProgram::UNIFORM_NAME_ALPHA_TEST_VALUE, _alphaThreshold);
    setProgramStateRecursive(_stencil, _alphaTestState);
}

void ClippingNode::onEnter()
{
    // Node::onEnter comes first and onExit mirrors the order, so the stencil is only active inside
    // this node's own active time.
    Node::onEnter();
    if (_stencil)
        _stencil->onEnter();
}

void ClippingNode::onExit()
{
    if (_stencil)
        _stencil->onExit();
    Node::onExit();
}

void ClippingNode::queueStencil(Renderer* renderer, CustomCommand& command, const backend::StencilState& state)
{
    command.init(_globalZOrder);
    // The state is captured by value, since visit pops its stack entry without waiting for this
    // function to run.
    command.func = [renderer, state] { renderer->setStencil(state); };
    renderer->addCommand(&command);
}

void ClippingNode::visit(Renderer* renderer, const Mat4& parentTransform, uint32_t parentFlags)
{
    if (!_visible)
        return;
    const bool stencilShown = _stencil && _stencil->isVisible();
    // A hidden stencil counts as no stencil at all.
    if (!renderer || !stencilShown) {
        // Without a mask nothing is inside it: only an inverted clip shows its content.
        if (!stencilShown && _inverted)
            Node::visit(renderer, parentTransform, parentFlags);
        return;
    }
    const uint32_t flags = processParentFlags(parentTransform, parentFlags);
    const backend::StencilState outer = s_stencilStack.empty() ? backend::StencilState() : s_stencilStack.back();
    // An outermost node gets level 1, a clipping node inside its content level 2.
    const int level = static_cast<int>(s_stencilStack.size()) + 1;
    const backend::StencilState content{_inverted ? backend::StencilMode::TestInverted : backend::StencilMode::Test,
                                        level};
    // Pushed before the content is visited, so nested clipping nodes read it as their outer state;
    // the pop at the end must match.
    s_stencilStack.push_back(content);

    // Each state change has its own command object, because init and func overwrite what an object
    // held before.
    queueStencil(renderer, _writeCommand, {backend::StencilMode::Write, level});
    _stencil->visit(renderer, _modelViewTransform, flags);
    queueStencil(renderer, _testCommand, content);
    Node::visit(renderer, parentTransform, flags);
    queueStencil(renderer, _eraseCommand, {backend::StencilMode::Erase, level});
    // Drawn again in Erase mode over the same shape, so the level is free for the next sibling
    // that clips at this depth.
    _stencil->visit(renderer, _modelViewTransform, flags);
    queueStencil(renderer, _restoreCommand, outer);

    s_stencilStack.pop_back();
}

} // namespace cocos2d
