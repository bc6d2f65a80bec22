#include "scene/SceneBackground.h"

#include "GameManager.h"
#include "data/ProjectData.h"
#include "scene/RenderTextureCtrl.h"
#include "scene/Scene.h"
#include "scene/SceneSprite.h"
#include "scene/Shader.h"
#include "scene/ShaderValue.h"

#include <new>

namespace vexa {

SceneBackground* SceneBackground::create(Scene* scene)
{
    auto* result = new (std::nothrow) SceneBackground();
    if (result && result->init(scene)) {
        result->autorelease();
        return result;
    }
    delete result;
    return nullptr;
}

bool SceneBackground::init(Scene* scene)
{
    if (!Node::init() || !scene)
        return false;
    _scene = scene;
    setSceneData(scene->getSceneData());
    cocos2d::Size screen(640.0f, 480.0f);
    if (auto* project = GameManager::getInstance()->getProjectData())
        screen = project->getScreenSize();
    auto* chain = RenderTextureCtrl::createForSceneLayer(this, screen, 0);
    if (!chain)
        return false;
    setRenderTexture(chain);
    setRemoveShaderList(cocos2d::__Array::create());
    setSceneSpriteList(cocos2d::__Array::create());
    return true;
}

Shader* SceneBackground::setShader(int kind, float value, float seconds)
{
    if (Shader* shader = getShader(kind)) {
        shader->getValue()->setIgnored(false);
        shader->getValue()->setValue(value, seconds);
        return shader;
    }
    return getRenderTexture()->addShader(kind, value, seconds);
}

Shader* SceneBackground::getShader(int kind) const
{
    return getRenderTexture() ? getRenderTexture()->getShader(kind) : nullptr;
}

void SceneBackground::removeShader(int kind, float seconds)
{
    Shader* shader = getShader(kind);
    if (!shader)
        return;
    shader->getValue()->setIgnored(true);
    shader->getValue()->setValue(0.0f, seconds);
}

void SceneBackground::removeRenderTexture()
{
    if (getRenderTexture())
        getRenderTexture()->removeFromParentAndCleanup(true);
    setRenderTexture(nullptr);
}

void SceneBackground::update(float seconds)
{
    // Shaders whose fade-out ended leave the chain one update later.
    auto* pending = getRemoveShaderList();
    if (getRenderTexture()) {
        for (ssize_t i = 0; pending && i < pending->count(); ++i)
            getRenderTexture()->removeShader(static_cast<Shader*>(pending->getObjectAtIndex(i)));
    }
    if (pending)
        pending->removeAllObjects();
    SceneSpriteList::update(getSceneSpriteList(), seconds);
    if (!getRenderTexture())
        return;
    auto* shaders = getRenderTexture()->getShaderList();
    for (ssize_t i = 0; i < shaders->count(); ++i) {
        auto* shader = static_cast<Shader*>(shaders->getObjectAtIndex(i));
        if (shader->getValue()->getIgnored() && !shader->getValue()->isRunning() && shader->getIntensity() == 0.0f)
            pending->addObject(shader);
    }
}

void SceneBackground::createSceneSprite(int imageId, int opacity, const cocos2d::Vec2& position, float seconds)
{
    SceneSpriteList::add(this, getSceneSpriteList(), imageId, opacity, position, seconds);
}

void SceneBackground::removeSceneSprite(float seconds)
{
    SceneSpriteList::fadeOutAll(getSceneSpriteList(), seconds);
}

void SceneBackground::updateRenderer(float seconds, const cocos2d::Mat4& viewMatrix)
{
    if (getRenderTexture())
        getRenderTexture()->update(seconds, viewMatrix, nullptr);
}

} // namespace vexa
