/*
 * Captures a node into a texture and shows the result through the texture's own sprite, to which a
 * shader can be tied. update swaps visibility between the two: the node ends hidden and the sprite
 * shown, so feeding one texture's sprite to the next forms a chain.
 */
#include "scene/RenderTexture.h"

#include "2d/CCScene.h" // before CCDirector.h, whose Vector<Scene*> needs the class
#include "2d/CCSprite.h"
#include "base/CCDirector.h"
#include "base/ccMacros.h"
#include "scene/Shader.h"

#include <new>

namespace vexa {

RenderTexture* RenderTexture::create(int width, int height, cocos2d::Texture2D::PixelFormat format,
                                     unsigned int depthStencilFormat)
{
    auto* result = new (std::nothrow) RenderTexture();
    if (result && result->init(width, height, format, depthStencilFormat)) {
        result->autorelease();
        return result;
    }
    delete result;
    return nullptr;
}

RenderTexture::~RenderTexture()
{
    CC_SAFE_RELEASE(_shader);
}

bool RenderTexture::init(int width, int height, cocos2d::Texture2D::PixelFormat format, unsigned int depthStencilFormat)
{
    if (!initWithWidthAndHeight(width, height, format, depthStencilFormat))
        return false;
    setPosition(cocos2d::Vec2::ZERO);
    setAnchorPoint(cocos2d::Vec2::ZERO);
    setClearColor(cocos2d::Color4F(0, 0, 0, 0));
    cocos2d::Sprite* sprite = getSprite();
    sprite->setAnchorPoint(cocos2d::Vec2::ZERO);
    sprite->getTexture()->setAliasTexParameters();
    sprite->setVisible(false);
    return true;
}

void RenderTexture::update(float seconds, cocos2d::Node* node, const cocos2d::Mat4& viewMatrix)
{
    cocos2d::Renderer* renderer = cocos2d::Director::getInstance()->getRenderer();
    // The sprite stays hidden during the capture, so the texture is not drawn into itself.
    getSprite()->setVisible(false);
    beginWithClear(getClearColor().r, getClearColor().g, getClearColor().b, getClearColor().a);
    if (node) {
        node->setVisible(true);
        // The dirty flag makes the node recompute its transform from viewMatrix instead of reusing
        // the one from an earlier visit.
        node->visit(renderer, viewMatrix, cocos2d::Node::FLAGS_TRANSFORM_DIRTY);
        node->setVisible(false);
    }
    end();
    getSprite()->setVisible(true);
    // The shader's time advances even when there was no node to draw.
    if (_shader)
        _shader->update(seconds);
}

void RenderTexture::setShader(Shader* shader)
{
    if (shader == _shader)
        return;
    // The new shader is retained before the old one is released; this object holds one reference
    // until the destructor.
    CC_SAFE_RETAIN(shader);
    CC_SAFE_RELEASE(_shader);
    _shader = shader;
}

void RenderTexture::pauseShader()
{
    if (_shader)
        _shader->pause();
}

void RenderTexture::resumeShader()
{
    if (_shader)
        _shader->resume();
}

} // namespace vexa
