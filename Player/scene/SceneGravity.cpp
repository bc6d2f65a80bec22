/*
 * Holds the current gravity vector and angle of a scene and mirrors changes into the physics
 * world. A change comes either from set, with an optional time limit, or from the rotation timer,
 * which overrides it while it runs. When a limit runs out, update goes back to the direction and
 * acceleration of the scene data.
 */
#include "scene/SceneGravity.h"

#include "GameManager.h"
#include "GeometryUtils.h"
#include "TimerFloat.h"

#include <cmath>
#include <new>

namespace vexa {


SceneGravity* SceneGravity::create(data::SceneData* sceneData)
{
    auto* result = new (std::nothrow) SceneGravity();
    if (result && result->init(sceneData)) {
        result->autorelease();
        return result;
    }
    delete result;
    return nullptr;
}

// Scene data is required, because set and update read the acceleration from it without a check.
bool SceneGravity::init(data::SceneData* sceneData)
{
    if (!sceneData)
        return false;
    setSceneData(sceneData);
    setDuration300(-1);
    setRotation(static_cast<float>(sceneData->getGravityDirection()));
    const cocos2d::Vec2 direction = getDirectionVectorFromDegree(static_cast<float>(sceneData->getGravityDirection()));
    setGravity(direction * static_cast<float>(sceneData->getGravityAccel()));
    _elapsed300 = 0;
    setTimerRotation(TimerFloat::create(0.0f));
    applyToPhysicsWorld(static_cast<float>(sceneData->getGravityDirection()));
    return true;
}

void SceneGravity::set(double percent, double direction, int duration300, bool unlimited, bool applyToPhysics)
{
    const double accel = getSceneData()->getGravityAccel();
    const cocos2d::Vec2 unit = getDirectionVectorFromDegree(static_cast<float>(direction));
    setRotation(static_cast<float>(direction));
    // With an acceleration of 10 and 50 percent, the direction vector is multiplied by 5.
    setGravity(unit * static_cast<float>(accel * percent * 0.01));
    setDuration300(unlimited ? -1 : duration300);
    _elapsed300 = 0;
    if (applyToPhysics)
        applyToPhysicsWorld(static_cast<float>(direction));
}

void SceneGravity::update(float seconds)
{
    // While the timer is not idle it dictates the angle at the scene's full acceleration. The
    // duration of -1 also cancels a limited change that was still counting, so the restore below
    // can't cut into the rotation.
    if (getTimerRotation() && getTimerRotation()->getState() != EventTimer::kStateIdle) {
        getTimerRotation()->update(seconds);
        setRotation(getTimerRotation()->getValue());
        setGravity(getDirectionVectorFromDegree(getRotation()) * static_cast<float>(getSceneData()->getGravityAccel()));
        setDuration300(-1);
        _elapsed300 = 0;
    }
    if (getDuration300() < 0)
        return;
    _elapsed300 += static_cast<int>(seconds * 300.0f);
    if (_elapsed300 >= getDuration300())
        set(100.0, getSceneData()->getGravityDirection(), 0, true, true);
}

void SceneGravity::applyToPhysicsWorld(float degree) const
{
    // The physics world always gets the scene's full strength, in 48-pixel units.
    GameManager::getInstance()->setGravity(static_cast<float>(getSceneData()->getGravityAccel()), degree);
}

} // namespace vexa
