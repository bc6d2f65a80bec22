#include "scene/SceneGravity.h"

#include <cmath>
#include <new>

namespace vexa {

namespace {

// Unit vector of an angle in degrees, 0 up and clockwise, y up.
cocos2d::Vec2 directionOfDegree(double degree)
{
    const double radian = degree * M_PI / 180.0;
    cocos2d::Vec2 v(static_cast<float>(std::round(std::sin(radian) * 10000.0) / 10000.0),
                    static_cast<float>(std::round(std::cos(radian) * 10000.0) / 10000.0));
    v.normalize();
    return v;
}

} // namespace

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

bool SceneGravity::init(data::SceneData* sceneData)
{
    if (!sceneData)
        return false;
    setSceneData(sceneData);
    setDuration300(-1);
    setRotation(static_cast<float>(sceneData->getGravityDirection()));
    const cocos2d::Vec2 direction = directionOfDegree(sceneData->getGravityDirection());
    setGravity(direction * static_cast<float>(sceneData->getGravityAccel()));
    _elapsed300 = 0;
    applyToPhysicsWorld(direction);
    return true;
}

void SceneGravity::set(double percent, double direction, int duration300, bool unlimited, bool applyToPhysics)
{
    const double accel = getSceneData()->getGravityAccel();
    const cocos2d::Vec2 unit = directionOfDegree(direction);
    setRotation(static_cast<float>(direction));
    setGravity(unit * static_cast<float>(accel * percent * 0.01));
    setDuration300(unlimited ? -1 : duration300);
    _elapsed300 = 0;
    if (applyToPhysics)
        applyToPhysicsWorld(unit);
}

void SceneGravity::update(float seconds)
{
    if (getDuration300() < 0)
        return;
    _elapsed300 += static_cast<int>(seconds * 300.0f);
    if (_elapsed300 >= getDuration300())
        set(100.0, getSceneData()->getGravityDirection(), 0, true, true);
}

void SceneGravity::applyToPhysicsWorld(const cocos2d::Vec2& /*direction*/) const
{
}

} // namespace vexa
