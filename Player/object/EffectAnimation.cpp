/*
 * Shows one effect animation through a player node placed in a layer of the running scene. Each
 * update moves the player to its target, decides whether the effect is over, and advances the
 * animation only if it is not. An ended effect is just hidden and marked; taking it out of the
 * scene is a separate call, made by whoever keeps the effect.
 */
#include "object/EffectAnimation.h"

#include "GameManager.h"
#include "animation/AnimationMotion.h"
#include "animation/BasePlayer.h"
#include "object/Object.h"
#include "scene/Scene.h"
#include "scene/SceneLayer.h"
#include "scene/Shader.h"
#include "Vertex4.h"

namespace vexa {

namespace {
SceneLayer* runningLayer(int layerId)
{
    Scene* scene = GameManager::getInstance()->getCurrentScene();
    return scene ? scene->getSceneLayer(layerId) : nullptr;
}
} // namespace

EffectAnimation* EffectAnimation::create(int layerId, data::AnimationData* animation, int zOrder)
{
    auto* effect = new (std::nothrow) EffectAnimation();
    if (effect && effect->init(layerId, animation, zOrder)) {
        effect->autorelease();
        return effect;
    }
    delete effect;
    return nullptr;
}

bool EffectAnimation::init(int layerId, data::AnimationData* animation, int zOrder)
{
    if (!Node::init())
        return false;
    _sceneLayerId = layerId;
    SceneLayer* layer = runningLayer(layerId);
    // Without the layer no player is made, so one test covers both failures.
    Player* player = layer ? Player::create(animation) : nullptr;
    if (!player)
        return false;
    setLocalZOrder(zOrder);
    setPlayer(player);
    addChild(player);
    layer->addChild(this, zOrder);
    player->play(1, 1, false);
    return true;
}

void EffectAnimation::updatePosition()
{
    Object* target = _targetObject;
    // Without a target the player stays where it was last put, which is how effects at a fixed
    // scene position work.
    if (!target || !getPlayer())
        return;
    cocos2d::Vec2 anchor = target->getCenterPosition();
    // A negative id, the default, follows the target's centre.
    if (getTargetObjectConnectId() >= 0) {
        cocos2d::Vec2 point;
        anchor = target->getConnectionPoint(getTargetObjectConnectId(), point)
                     ? Scene::getPositionCocos2dFromScene(point, target->getSceneLayer()->getScene())
                     : cocos2d::Vec2::ZERO;
        // Shown only while the target's frame has the connection point.
        getPlayer()->setVisible(target->existsArea(getTargetObjectConnectId()));
    }
    getPlayer()->setPosition(Scene::getPositionCocos2dFromScene(anchor + getOffset(), target->getSceneLayer()->getScene()),
                             false);
}

void EffectAnimation::update(float seconds)
{
    Player* player = getPlayer();
    if (!player) {
        _deletable = true;
        return;
    }
    updatePosition();
    BasePlayer* base = player->getBasePlayer();
    AnimationMotion* motion = base ? base->getCurrentAnimationMotion() : nullptr;
    bool ended = false;
    if (getIsCheckDuration()) {
        // Counted in 1/300 s, with the fraction cut off: with 100 left, a tick of 0.125 s takes
        // 37.5 and leaves 62. A duration of 0 ends at the first update.
        setDuration300(static_cast<int>(static_cast<float>(getDuration300()) - seconds * 300.0f));
        ended = getDuration300() <= 0;
    } else {
        ended = motion && motion->isAllAnimationFinished();
    }
    // A requested stop waits for the motion's last frame, but a set duration that runs out earlier
    // still ends the effect.
    if (!ended && _stopRequested)
        ended = motion && motion->getReachedLastFrame();
    if (ended)
        deleteEffect();
    else
        player->update(seconds);
}

void EffectAnimation::deleteEffect()
{
    _deletable = true;
    if (getPlayer())
        getPlayer()->setVisible(false);
}

void EffectAnimation::remove()
{
    // After a scene change this id may find a different layer, so it must really be the parent;
    // otherwise the node leaves whatever parent it has.
    if (SceneLayer* layer = runningLayer(_sceneLayerId); layer && getParent() == layer)
        layer->removeChild(this, true);
    else if (getParent())
        removeFromParentAndCleanup(true);
    if (getPlayer())
        removeChild(getPlayer(), true);
}

// Colour and alpha share one shader, so setting one keeps the other. A new shader starts at full
// intensity with no fade. Null, without a player or shader, makes both setters do nothing.
Shader* EffectAnimation::fillShader()
{
    Player* player = getPlayer();
    if (!player)
        return nullptr;
    Shader* shader = player->getShader(Shader::kParticleAfterimage);
    return shader ? shader : player->setShader(Shader::kParticleAfterimage, 1.0f, 0.0f);
}

void EffectAnimation::setFillColor(const cocos2d::Color4B& color)
{
    if (Shader* shader = fillShader())
        shader->setShaderRgbaColor(color);
}

void EffectAnimation::setAlpha(float alpha)
{
    if (Shader* shader = fillShader())
        shader->setShaderAlpha(alpha);
}

} // namespace vexa
