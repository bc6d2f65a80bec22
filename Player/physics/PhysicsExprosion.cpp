/*
 * Runs an explosion as a small state machine driven by update: idle until triggered, then active
 * while a countdown runs, then idle again. Each active frame casts the rays supplied by the base
 * class and lets onRayHit decide, shape by shape, whether to push a body and whether the ray goes
 * on. The push is an impulse repeated every active frame, scaled by rampRatio.
 */
#include "physics/PhysicsExprosion.h"

#include "collision/Slope.h"
#include "input/InputManager.h"
#include "scene/Tile.h"

#include "physics/CCPhysicsBody.h"
#include "physics/CCPhysicsShape.h"
#include "physics/CCPhysicsShapeEdgeSegment.h"
#include "physics/CCPhysicsWorld.h"

#include <algorithm>
#include <new>

namespace vexa {

PhysicsExprosion* PhysicsExprosion::create(data::PhysicsExplosionData* record, data::SceneData* sceneData, int layerId)
{
    auto* result = new (std::nothrow) PhysicsExprosion();
    if (result && result->init(record, sceneData, layerId)) {
        result->autorelease();
        return result;
    }
    delete result;
    return nullptr;
}

bool PhysicsExprosion::init(data::PhysicsExplosionData* record, data::SceneData* sceneData, int layerId)
{
    if (!record)
        return false;
    initForce(record, "explosion", sceneData, layerId, record->getEffectiveDistance(), record->getEffectiveInfinite());
    setPhysicsData(record);
    return true;
}

void PhysicsExprosion::clear()
{
    PhysicsForceBase::clear();
    setPhysicsData(nullptr);
}

// Called only while idle, so a key or switch cannot restart a running blast; a switch that is
// still on starts the next one after it ends. The caller has already checked that the record
// exists.
bool PhysicsExprosion::triggered()
{
    data::PhysicsExplosionData* record = getPhysicsData();
    if (record->getEnableBySwitch() && record->getSwitchId() > 0 &&
        anySwitchOn(record->getSwitchId(), record->getSwitchObjectId(), record->getSwitchQualifierId()))
        setIsActive(true);
    if (record->getUseVerificationKey() && InputManager::getInstance()->isTriggered(record->getKeyId(), -1))
        setIsActive(true);
    // Without a trigger an explosion goes off once, in its first update.
    if (!getIsActiveOnce() && !record->getEnableBySwitch() && !record->getUseVerificationKey()) {
        // IsActiveOnce stays set after the blast, which keeps an explosion without a trigger from
        // repeating.
        setIsActive(true);
        setIsActiveOnce(true);
    }
    return getIsActive();
}

float PhysicsExprosion::rampRatio() const
{
    // With a duration of 300 and 225 left the ratio is 75 / 300 = 0.25. A duration of 0 gives 1,
    // so the blast has full strength in its only frame.
    const int duration = getPhysicsData() ? getPhysicsData()->getDuration300() : 0;
    return duration > 0 ? (duration - getDuration300()) / static_cast<float>(duration) : 1.0f;
}

void PhysicsExprosion::update(float seconds)
{
    data::PhysicsExplosionData* record = getPhysicsData();
    if (!record)
        return;
    followConnectedTarget();
    // The countdown runs at 300 units a second: a frame of 0.1 seconds takes off 30. Clamping at 0
    // matters because the end of the blast is found by an exact comparison with 0.
    if (getDuration300() > 0.0f)
        setDuration300(std::max(0.0f, getDuration300() - seconds * 300.0f));
    if (!getIsActive()) {
        if (!triggered())
            return;
        // Loaded after the countdown step, so the first active frame still has the whole duration
        // left and a ratio of 0.
        setDuration300(static_cast<float>(record->getDuration300()));
    }
    ForceData force;
    force.layerId = getLayerId();
    force.strength = static_cast<float>(record->getStrength() * rampRatio());
    force.distance = getForceDistance();
    // This also fills force.range, which onRayHit divides by, so it must come before the casts.
    const std::vector<Ray> rays = frameRays(record, force.range);
    for (const Ray& ray : rays) {
        force.direction = ray.direction;
        // Fan rays pass through the part's own target; band rays are left as they always were.
        if (getIsFan())
            force.ignoreTarget = getConnectedTarget();
        castRay(ray, [&force](const cocos2d::PhysicsRayCastInfo& info) { return onRayHit(force, info); });
    }
    if (getDuration300() == 0.0f)
        setIsActive(false);
}

bool PhysicsExprosion::onRayHit(const ForceData& force, const cocos2d::PhysicsRayCastInfo& info)
{
    if (info.contact == info.start || !info.shape)
        return true;
    const int group = info.shape->getGroup();
    cocos2d::Node* owner = nullptr;
    if (group > 0) {
        const int layer = layerOfShape(info.shape, owner);
        if (owner && owner == force.ignoreTarget)
            return true;
        if (layer == force.layerId) {
            cocos2d::Vec2 point, direction;
            localPush(info.shape->getBody(), info.contact, force.direction, point, direction);
            // The strength is divided by the range: 360 over a 90 degree fan gives 4 per ray at
            // full ramp. A range of 0 casts one ray, and the lower limit of 1 avoids dividing by
            // zero.
            info.shape->getBody()->applyImpulse(direction * (force.strength / std::max(force.range, 1)), point);
        }
        return false;
    }
    owner = info.shape->getBody() ? info.shape->getBody()->getNode() : nullptr;
    if (group == kTileGroup) {
        auto* edge = dynamic_cast<const cocos2d::PhysicsShapeEdgeSegment*>(info.shape);
        auto* tile = dynamic_cast<Tile*>(owner);
        if (!edge || !tile)
            return true;
        // For an edge from (0, 0) to (10, 0) the perpendicular is (0, 1): a hit normal of (0, 1)
        // gives -1 and stops the ray on the same layer, while (0, -1) gives 1 and lets it on.
        const cocos2d::Vec2 d = (edge->getPointB() - edge->getPointA()).getNormalized();
        // A wall blocks only rays that come from the side its normal points to.
        return !(-info.normal.dot(cocos2d::Vec2(-d.y, d.x)) < 0.0f && tile->getLayerId() == force.layerId);
    }
    // Unlike a wall, a slope stops the ray from either side.
    if (group == kSlopeGroup) {
        auto* slope = dynamic_cast<Slope*>(owner);
        return !(slope && slope->getLayerId() == force.layerId);
    }
    return true;
}

} // namespace vexa
