/*
 * Builds a pin's node from its record and draws it as a textured rectangle, without making a body
 * for it here. Once built, the pin moves through forceFollowPhysics, which update calls on every
 * tick.
 */
#include "physics/PhysicsPin.h"

#include <new>

namespace vexa {

PhysicsPin* PhysicsPin::create(data::PhysicsPartData* part, data::SceneData* sceneData, int layerId)
{
    auto* result = new (std::nothrow) PhysicsPin();
    if (result && result->init(part, sceneData, layerId)) {
        result->autorelease();
        return result;
    }
    // Reached after a failed allocation too; deleting null does nothing.
    delete result;
    return nullptr;
}

bool PhysicsPin::init(data::PhysicsPartData* part, data::SceneData* /*sceneData*/, int layerId)
{
    auto* record = recordOf<data::PhysicsPinData>(part);
    if (!record)
        return false;
    initPart(part, "Pin", layerId);
    setPhysicsData(record);
    // Only a start value: update moves the pin from here.
    setPosition(cocos2d::Vec2::ZERO);
    const cocos2d::Size size(static_cast<float>(record->getWidth()), static_cast<float>(record->getHeight()));
    setContentSize(size);
    drawVisual(record, filledRectangle(size), cocos2d::Vec2::ZERO, "img/pin_tex.png");
    return true;
}

void PhysicsPin::clear()
{
    PhysicsBase::clear();
    setPhysicsData(nullptr);
}

void PhysicsPin::update(float /*seconds*/)
{
    forceFollowPhysics();
}

} // namespace vexa
