/*
 * Turns one force record into pushes on the bodies that its rays cross. Each update follows the
 * connected target, refreshes the attract and repel flags, then casts every ray of the frame once
 * per active mode. onRayHit answers for each shape met: it decides whether the ray goes on and
 * applies the force itself, so a ray can push several bodies in a row. It is static and learns
 * everything about the force from the ForceData that update fills in beforehand.
 */
#include "physics/PhysicsAttraction.h"

#include "input/InputManager.h"
#include "object/Object.h"

#include "physics/CCPhysicsBody.h"
#include "physics/CCPhysicsShape.h"
#include "physics/CCPhysicsWorld.h"

#include <algorithm>
#include <new>

namespace vexa {

PhysicsAttraction* PhysicsAttraction::create(data::PhysicsForceData* record, data::SceneData* sceneData, int layerId)
{
    auto* result = new (std::nothrow) PhysicsAttraction();
    if (result && result->init(record, sceneData, layerId)) {
        result->autorelease();
        return result;
    }
    delete result;
    return nullptr;
}

bool PhysicsAttraction::init(data::PhysicsForceData* record, data::SceneData* sceneData, int layerId)
{
    // Without a record there is nothing to configure; create then deletes the object and returns
    // null.
    if (!record)
        return false;
    initForce(record, "Attraction", sceneData, layerId, record->getDistance(), record->getInfinite());
    setPhysicsData(record);
    // Without switches and keys a force keeps its record's one mode for good.
    if (!record->getEnableBySwitch() && !record->getUseVerificationKey()) {
        // One flag of the two ends up true. With switches or keys in use this is skipped, and both
        // stay false until readSwitchesAndKeys sets them.
        setIsActiveAttract(record->getAttractiveForce());
        setIsActiveRepulsive(!record->getAttractiveForce());
    }
    return true;
}

void PhysicsAttraction::readSwitchesAndKeys()
{
    data::PhysicsForceData* record = getPhysicsData();
    if (record->getEnableBySwitch()) {
        // An id of 0 or less leaves the mode untouched, while a valid one rewrites it on every
        // update, on as well as off.
        if (record->getAttractiveForceSwitchId() > 0)
            setIsActiveAttract(anySwitchOn(record->getAttractiveForceSwitchId(),
                                           record->getAttractiveForceSwitchObjectId(),
                                           record->getAttractiveForceSwitchQualifierId()));
        if (record->getRepulsiveForceSwitchId() > 0)
            setIsActiveRepulsive(anySwitchOn(record->getRepulsiveForceSwitchId(),
                                             record->getRepulsiveForceSwitchObjectId(),
                                             record->getRepulsiveForceSwitchQualifierId()));
    }
    // Read after the switches, so a triggered key wins for this update; if the mode also has a
    // switch that is off, the next update turns it off again.
    if (record->getUseVerificationKey()) {
        InputManager* input = InputManager::getInstance();
        // Keys only switch a mode on.
        if (input->isTriggered(record->getAttractiveForceKeyId(), -1))
            setIsActiveAttract(true);
        if (input->isTriggered(record->getRepulsiveForceKeyId(), -1))
            setIsActiveRepulsive(true);
    }
}

void PhysicsAttraction::update(float /*seconds*/)
{
    data::PhysicsForceData* record = getPhysicsData();
    if (!record)
        return;
    followConnectedTarget();
    // Must precede the casts, so that a changed mode already counts in this update.
    readSwitchesAndKeys();
    ForceData force;
    force.layerId = getLayerId();
    force.strength = static_cast<float>(record->getStrength());
    force.constantForce = record->getConstantForce();
    force.distance = getForceDistance();
    const std::vector<Ray> rays = frameRays(record, force.range);
    for (const Ray& ray : rays) {
        // Both modes may be on together; the ray is then cast twice with opposite force
        // directions. Attraction multiplies by -1, so its force points back along the ray.
        for (const auto& mode : {std::make_pair(getIsActiveAttract(), ATTRACT_DIRECTION),
                                 std::make_pair(getIsActiveRepulsive(), REPULSIVE_DIRECTION)}) {
            if (!mode.first)
                continue;
            force.direction = ray.direction * static_cast<float>(mode.second);
            castRay(ray, [&force](const cocos2d::PhysicsRayCastInfo& info) { return onRayHit(force, info); });
        }
        // The first ray's casts still meet the connected target.
        force.ignoreTarget = getConnectedTarget();
    }
}

bool PhysicsAttraction::onRayHit(const ForceData& force, const cocos2d::PhysicsRayCastInfo& info)
{
    // A contact at the ray's own start gives no distance to work with, so the shape is passed over
    // and the ray goes on.
    if (info.contact == info.start || !info.shape)
        return true;
    const int group = info.shape->getGroup();
    // Tile walls, slopes and other static shapes stop a force ray on any layer.
    if (group <= 0)
        return false;
    cocos2d::Node* owner = nullptr;
    const int layer = layerOfShape(info.shape, owner);
    if (owner && owner == force.ignoreTarget)
        return true;
    if (group == kObjectGroup) {
        // An object that physics carries is not pushed by forces.
        auto* object = owner ? dynamic_cast<Object*>(owner->getParent()) : nullptr;
        // A missing object, definition or setting counts as not carried, and the force still
        // applies.
        data::ObjectData* definition = object ? object->getObjectData() : nullptr;
        data::ObjectPhysicsSettingData* setting = definition ? definition->getPhysicsSetting() : nullptr;
        if (setting && setting->getFollowConnectedPhysics())
            return true;
    }
    // A shape on another layer gets no push, yet it does not stop the ray either.
    if (layer == force.layerId) {
        // With a distance of 200, a contact 50 away gets 1 - 50 / 200 = 0.75 of the strength. A
        // constant force, or a distance of 0 or less, gives the full share and avoids the
        // division.
        float share = force.constantForce || force.distance <= 0.0f
            ? 1.0f
            : 1.0f - (info.contact - info.start).length() / force.distance;
        share = std::min(share, 1.0f);
        cocos2d::Vec2 point, direction;
        localPush(info.shape->getBody(), info.contact, force.direction, point, direction);
        // Strength 100, share 0.75 and range 3 give a force of 25; max keeps a range of 0 from
        // dividing by zero.
        info.shape->getBody()->applyForce(direction * (force.strength * share / std::max(force.range, 1)), point);
    }
    return true;
}

} // namespace vexa
