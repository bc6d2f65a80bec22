#include "scene/RenderTextureCtrl.h"

#include "2d/CCRenderTexture.h"
#include "scene/Shader.h"
#include "scene/ShaderValue.h"

#include <new>

namespace vexa {

RenderTextureCtrl* RenderTextureCtrl::createForSceneLayer(cocos2d::Node* layer, const cocos2d::Size& size,
                                                          int priority)
{
    auto* result = new (std::nothrow) RenderTextureCtrl();
    if (result && result->initForSceneLayer(layer, size, priority)) {
        result->autorelease();
        return result;
    }
    delete result;
    return nullptr;
}

RenderTextureCtrl* RenderTextureCtrl::create(cocos2d::Node* target, const cocos2d::Size& size, int priority)
{
    return createForSceneLayer(target, size, priority);
}

RenderTextureCtrl::~RenderTextureCtrl()
{
    if (_renderTextureList)
        _renderTextureList->release();
    if (_shaderList)
        _shaderList->release();
}

bool RenderTextureCtrl::initForSceneLayer(cocos2d::Node* layer, const cocos2d::Size& size, int priority)
{
    if (!Node::init())
        return false;
    _source = layer;
    _size = size;
    _priority = priority;
    _renderTextureList = cocos2d::__Array::create();
    _renderTextureList->retain();
    _shaderList = cocos2d::__Array::create();
    _shaderList->retain();
    return true;
}

cocos2d::RenderTexture* RenderTextureCtrl::getFirstRenderTexture() const
{
    if (_renderTextureList->count() == 0)
        return nullptr;
    return static_cast<cocos2d::RenderTexture*>(_renderTextureList->getObjectAtIndex(0));
}

cocos2d::RenderTexture* RenderTextureCtrl::getLastRenderTexture() const
{
    if (_renderTextureList->count() == 0)
        return nullptr;
    return static_cast<cocos2d::RenderTexture*>(_renderTextureList->getObjectAtIndex(_renderTextureList->count() - 1));
}

Shader* RenderTextureCtrl::getShader(int kind) const
{
    for (ssize_t i = 0; i < _shaderList->count(); ++i) {
        auto* shader = static_cast<Shader*>(_shaderList->getObjectAtIndex(i));
        if (shader->getKind() == kind)
            return shader;
    }
    return nullptr;
}

Shader* RenderTextureCtrl::addShader(int kind, float value, float seconds)
{
    Shader* shader = Shader::create(kind, value, seconds);
    if (shader)
        _shaderList->addObject(shader);
    return shader;
}

void RenderTextureCtrl::removeShader(Shader* shader)
{
    if (shader)
        _shaderList->removeObject(shader);
}

void RenderTextureCtrl::pauseShader()
{
    for (ssize_t i = 0; i < _shaderList->count(); ++i)
        static_cast<Shader*>(_shaderList->getObjectAtIndex(i))->getValue()->setPaused(true);
}

void RenderTextureCtrl::resumeShader()
{
    for (ssize_t i = 0; i < _shaderList->count(); ++i)
        static_cast<Shader*>(_shaderList->getObjectAtIndex(i))->getValue()->setPaused(false);
}

void RenderTextureCtrl::update(float seconds, const cocos2d::Mat4& /*viewMatrix*/, cocos2d::Camera* /*camera*/)
{
    for (ssize_t i = 0; i < _shaderList->count(); ++i)
        static_cast<Shader*>(_shaderList->getObjectAtIndex(i))->updateIntensity(seconds);
}

} // namespace vexa
