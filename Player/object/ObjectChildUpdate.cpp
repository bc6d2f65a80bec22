// A child object's part of the tick: it takes over its parent's direction, scale, angle and
// effect intensities as its definition asks, and follows the parent.
#include "object/Object.h"

#include "GeometryUtils.h"
#include "animation/Player.h"
#include "animation/PlayerSprite.h"
#include "data/ObjectPhysicsSettingData.h"
#include "object/ObjectMovement.h"
#include "scene/Scene.h"
#include "scene/SceneLayer.h"
#include "scene/Shader.h"

#include <cmath>

namespace vexa {

namespace {

// The object shader kinds whose intensity a child takes over, in that order.
constexpr int kTakenOverShaderKinds[] = {2, 3, 4, 5, 6, 1, 10, 8};

// The child's shader goes with the parent's. A removal started again every tick would restart
// its fade and never end.
void removeTakenOverShader(Player* player, int kind)
{
    if (player->getShader(kind) && !player->isShaderRemoving(kind))
        player->removeShader(kind, 0.0f);
}

} // namespace

void Object::updateAsChildBefore(float /*seconds*/)
{
    Object* parent = getOwnParentObject();
    data::ObjectData* definition = getObjectData();
    if (!parent || !definition)
        return;
    if (definition->getTakeoverDispDirection())
        _dispDirection = parent->getDispDirection();
    if (isAutoGeneration() && _objectMovement) {
        _objectMovement->setDirection(parent->isAutoGeneration() && parent->_objectMovement
                                          ? parent->_objectMovement->getDirection()
                                          : getDirectionVectorFromDirectionNo(_dispDirection));
    }
}

void Object::updateAsChild(float seconds)
{
    Object* parent = getOwnParentObject();
    data::ObjectData* definition = getObjectData();
    if (!parent || !definition)
        return;
    if (definition->getTakeoverScaling())
        setScale(cocos2d::Vec2(parent->getScaleX(), parent->getScaleY()));
    if (definition->getTakeoverAngle()) {
        Player* parentPlayer = parent->getPlayer();
        cocos2d::Node* centre = parentPlayer ? parentPlayer->getAutoGenerationCenterNode() : nullptr;
        setRotation(parent->isAutoGeneration() && centre ? centre->getRotation() : parent->getRotation());
    }
    if (definition->getTakeoverIntensity() && _player && parent->getPlayer()) {
        takeOverShaderIntensity(parent->getPlayer());
        takeOverExecActionSprites(parent->getPlayer());
        takeOverRgbaColor(parent->getPlayer());
    }
    data::ObjectPhysicsSettingData* physics =
        definition->getPhysicsSettingFlag() ? definition->getPhysicsSetting() : nullptr;
    if (physics && physics->getFollowConnectedPhysics())
        return;
    followParent(parent, seconds);
}

void Object::takeOverShaderIntensity(Player* parentPlayer)
{
    for (int kind : kTakenOverShaderKinds) {
        Shader* own = _player->getShader(kind);
        if (Shader* theirs = parentPlayer->getShader(kind)) {
            if (!own || own->getIntensity() != theirs->getIntensity())
                _player->setShader(kind, theirs->getIntensity(), 0.0f);
        } else {
            removeTakenOverShader(_player, kind);
        }
    }
}

// The child shows the parent's image overlays at the parent's opacity, following its fades a tick
// later.
void Object::takeOverExecActionSprites(Player* parentPlayer)
{
    cocos2d::__Array* theirs = parentPlayer->getExecActionSpriteList();
    if (theirs->count() == 0) {
        if (_player->getExecActionSpriteList()->count() > 0)
            _player->removeExecActionSprite(0.0f);
        return;
    }
    for (ssize_t i = 0; i < theirs->count(); ++i) {
        auto* sprite = static_cast<PlayerSprite*>(theirs->getObjectAtIndex(i));
        const int opacity = sprite->getOpacityTimer() ? sprite->getOpacityTimer()->getValue() : sprite->getOpacity();
        PlayerSprite* own = _player->getExecActionSprite(sprite->getImageId());
        if (!own) {
            // An overlay that has faded out on the parent is not made anew on the child.
            if (opacity > 0)
                _player->setExecActionSprite(sprite->getImageId(), opacity, 0.0f);
        } else if (own->getOpacityTimer() && own->getOpacityTimer()->getTargetValue() != opacity) {
            own->getOpacityTimer()->fadeTo(opacity, 0.0f);
        }
    }
}

// The parent's colour fill shows on the child at full strength.
void Object::takeOverRgbaColor(Player* parentPlayer)
{
    Shader* theirs = parentPlayer->getShader(Shader::kColorRgba);
    Shader* own = _player->getShader(Shader::kColorRgba);
    if (!theirs) {
        removeTakenOverShader(_player, Shader::kColorRgba);
        return;
    }
    const cocos2d::Color4B& colour = theirs->getShaderRgbaColorSet();
    if (own && own->getIntensity() == 1.0f && own->getShaderRgbaColorSet() == colour)
        return;
    if (Shader* shader = _player->setShader(Shader::kColorRgba, 1.0f, 0.0f))
        shader->setShaderRgbaColor(colour);
}

void Object::followParent(Object* parent, float seconds)
{
    data::ObjectData* definition = getObjectData();
    Scene* scene = _sceneLayer ? _sceneLayer->getScene() : nullptr;
    cocos2d::Vec2 target = parent->getPosition();
    cocos2d::Vec2 point;
    if (_parentConnectionId > 0 && parent->getConnectionPoint(_parentConnectionId, point))
        target = Scene::getPositionCocos2dFromScene(point, scene);
    target += _parentOffset;
    switch (definition->getFollowType()) {
    case 1:
        setPosition(target);
        break;
    case 2:
        // The whole number of 1/300 s left, so that intervals do not drift.
        _followTimer300 -= std::trunc(seconds * 300.0f);
        if (_followTimer300 <= 0.0f) {
            _followTimer300 = static_cast<float>(definition->getFollowIntervalByTime300());
            _followTarget = target;
        }
        startFollowMove(Scene::getPositionCocos2dFromScene(_followTarget, scene));
        break;
    case 3: {
        const cocos2d::Vec2 start = Scene::getPositionCocos2dFromScene(_scenePosition, scene);
        const cocos2d::Vec2 end = Scene::getPositionCocos2dFromScene(target, scene);
        const float interval = static_cast<float>(definition->getFollowIntervalByLocusLength());
        const float distance = start.distance(end);
        if (interval < distance)
            startFollowMove(end - (end - start).getNormalized() * interval);
        break;
    }
    default:
        break;
    }
}

void Object::startFollowMove(const cocos2d::Vec2& engineTarget)
{
    if (!_objectMovement || !_player)
        return;
    const cocos2d::Vec2 from = _player->getPosition();
    _objectMovement->startForceMoveTime(from, engineTarget, 0.1f * from.distance(engineTarget));
}

} // namespace vexa
