// The vertical part of a frame: the jump impulse, the gravity increment and water damping.
#include "object/ObjectMovement.h"

#include "bullet/Bullet.h"

#include "GameManager.h"
#include "data/ObjectActionData.h"
#include "data/ObjectData.h"
#include "input/InputManager.h"
#include "object/Object.h"
#include "object/ObjectAction.h"
#include "scene/Scene.h"
#include "scene/SceneLayer.h"
#include "scene/SceneGravity.h"
#include "scene/SceneWater.h"

#include <algorithm>

namespace vexa {

namespace {

// An id for variable(), not the speed itself.
constexpr int kInitialJumpSpeed = 35;

// A reduction of p percent: 100 removes the value, 0 leaves it.
cocos2d::Vec2 reduced(const cocos2d::Vec2& value, double percent)
{
    // The percentage is not clamped: 30 keeps 70 percent of the value, and a negative one enlarges
    // it.
    if (percent == 100.0)
        return cocos2d::Vec2::ZERO;
    if (percent != 0.0)
        return value * static_cast<float>((100.0 - percent) * 0.01);
    return value;
}

} // namespace

// Returns the impulse of this frame, or zero when no jump starts or is renewed. The object's jump
// action flag is the pending request: a plain jump uses it up at once, a customized one keeps it
// while the input is held.
cocos2d::Vec2 ObjectMovement::jump(float dt)
{
    if (_ignoredJump || isFreeMovingEnabled())
        return cocos2d::Vec2::ZERO;
    const ObjectAction* action = _object->getCurrentObjectAction();
    const data::ObjectActionData* actionData = action ? action->getObjectActionData() : nullptr;
    const bool jumpable = actionData && actionData->getJumpable();
    if (!jumpable && !_object->getJumpActionFlag())
        return cocos2d::Vec2::ZERO;
    const float jumpSpeed = actionData ? static_cast<float>(actionData->getJumpSpeed() * 0.01) : 0.0f;
    // The impulse of a jump that starts or is renewed; its speed is read only then.
    auto startJump = [this, jumpSpeed]() {
        // Clearing the vertical velocity makes the impulse replace the earlier rise or fall
        // instead of adding to it.
        _vertVelocity = cocos2d::Vec2::ZERO;
        _object->setJumping(true);
        _fixedJumpDirectionId = _object->getInputDirectionId();
        return cocos2d::Vec2(0.0f, (_wallJump->getCurrentValue() + variable(kInitialJumpSpeed)) * jumpSpeed *
                                       _object->getTimeScale());
    };
    if (!actionData || !actionData->getEnableCustomizedJump()) {
        if (!_object->getJumpActionFlag())
            return cocos2d::Vec2::ZERO;
        // Dropping the request here gives a plain jump exactly one impulse.
        _object->setJumpActionFlag(false);
        _wallJump->setHold(false);
        return startJump();
    }
    // A variable-height jump renews its impulse while the jump input is held, within the
    // object's input-affect duration.
    const data::ObjectData* definition = _object->getObjectData();
    // Durations are compared as whole numbers of 1/300: a duration of 0.25 gives 75, so a limit of
    // 60 has run out and one of 90 has not. The action cannot be null here, since actionData came
    // from it.
    const int elapsed300 = static_cast<int>(action->getDuration() * 300.0);
    const int affect300 = definition ? definition->getAffectInputDuration300() : 0;
    if (affect300 < elapsed300 || !_object->getJumpActionFlag()) {
        _object->setJumpActionFlag(false);
        _wallJump->setHold(false);
        return cocos2d::Vec2::ZERO;
    }
    // The hold keeps a wall's changed jump value from returning to its base at the end of the
    // frame, so later renewals use the same strength.
    _wallJump->setHold(true);
    bool pressed = definition &&
                   InputManager::getInstance()->isPressed(definition->getJumpInputOperationKeyId(), _object->getControllerId());
    // A limit shorter than the frame allows no renewal: with dt 0.025 the frame counts 7, so a
    // limit of 5 gives a single impulse.
    if (affect300 > 0 && affect300 < static_cast<int>(dt * 300.0f))
        pressed = false;
    // Letting go only stops later renewals; this frame still returns its impulse.
    if (!pressed) {
        _object->setJumpActionFlag(false);
        _wallJump->setHold(false);
    }
    return startJump();
}

// Returns a velocity increment. A scene gravity of -10, an object percentage of 50 and a wall
// effect of 100 give -5, which an action's reduction of 20 brings to -4.
cocos2d::Vec2 ObjectMovement::gravity(float /*dt*/)
{
    if (_ignoredGravity || isFreeMovingEnabled())
        return cocos2d::Vec2::ZERO;
    // While a jump request is pending, an object that is jumping or attacked does not fall, so a
    // renewed impulse is not eaten away by gravity.
    if (_object->getJumpActionFlag() && (_object->getJumping() || _object->getAttackedFlag()))
        return cocos2d::Vec2::ZERO;
    const data::ObjectData* definition = _object->getObjectData();
    const float objectPercent = definition ? static_cast<float>(definition->getGravity() * 0.01) : 0.0f;
    cocos2d::Vec2 g = sceneGravity() * objectPercent * (_wallGravityEffect->getCurrentValue() * 0.01f);
    const ObjectAction* action = _object->getCurrentObjectAction();
    const data::ObjectActionData* actionData = action ? action->getObjectActionData() : nullptr;
    if (actionData && actionData->getIgnoreGravity())
        g = reduced(g, actionData->getGravity());
    const auto* bullet = _object->asBullet();
    const data::ObjectFireBulletSettingData* fire = bullet ? bullet->getObjectFireBulletSettingData() : nullptr;
    // This reduction multiplies with the action's: 50 and 50 leave a quarter.
    if (fire && fire->getFreeBulletGravityFlag())
        g = reduced(g, fire->getFreeBulletGravity());
    // The factor is squared because this is a change of velocity per frame: at half time both the
    // velocity and its growth halve, which leaves a quarter. The jump impulse is itself a velocity
    // and takes the factor once.
    const float ts = _object->getTimeScale();
    return g * ts * ts;
}

const Scene* ObjectMovement::currentScene() const
{
    // An object on a scene that is not (yet) the current one uses its own.
    const Scene* scene = GameManager::getInstance()->getCurrentScene();
    if (!scene && _object->getSceneLayer())
        scene = _object->getSceneLayer()->getScene();
    return scene;
}

// Without a scene or a gravity record the object does not fall.
cocos2d::Vec2 ObjectMovement::sceneGravity() const
{
    const Scene* scene = currentScene();
    const SceneGravity* gravity = scene ? scene->getGravity() : nullptr;
    return gravity ? gravity->getGravity() : cocos2d::Vec2::ZERO;
}

// The result is a factor to multiply by, not an amount to subtract: 30 percent water gives 0.7,
// and 1 means undamped.
float ObjectMovement::water() const
{
    if (isFreeMovingEnabled())
        return 1.0f;
    const Scene* scene = currentScene();
    const SceneWater* water = scene ? scene->getWater() : nullptr;
    const float percent = water ? water->getWater() : 0.0f;
    // Water damps jumps and gravity by its percentage; 100 or more stops them.
    return percent > 0.0f ? std::max(0.0f, (100.0f - percent) * 0.01f) : 1.0f;
}

} // namespace vexa
