/*
 * Builds a rectangle part in one pass: it places the node by the record's scene position, draws
 * it, and attaches a box body of the same size. Mass and material come from PhysicsDisk's helpers,
 * so both shapes read them from a record in the same way.
 */
#include "physics/PhysicsRectangle.h"

#include "physics/PhysicsDisk.h"
#include "scene/Scene.h"

#include "2d/CCDrawNode.h"
#include "physics/CCPhysicsBody.h"

#include <new>

namespace vexa {

PhysicsRectangle* PhysicsRectangle::create(data::PhysicsPartData* part, data::SceneData* sceneData, int layerId)
{
    auto* result = new (std::nothrow) PhysicsRectangle();
    if (result && result->init(part, sceneData, layerId)) {
        result->autorelease();
        return result;
    }
    delete result;
    return nullptr;
}

bool PhysicsRectangle::init(data::PhysicsPartData* part, data::SceneData* sceneData, int layerId)
{
    auto* record = recordOf<data::PhysicsRectangleData>(part);
    if (!record)
        return false;
    initPart(part, "Rectangle", layerId);
    setPhysicsData(record);
    setPosition(Scene::getPositionCocos2dFromScene(
        cocos2d::Vec2(static_cast<float>(record->getX()), static_cast<float>(record->getY())), sceneData));
    const cocos2d::Size size(static_cast<float>(record->getWidth()), static_cast<float>(record->getHeight()));
    setContentSize(size);
    drawVisual(record, filledRectangle(size), cocos2d::Vec2::ZERO, nullptr);
    // Drawing and body share one size. For a box of 30 by 40 the moment argument below is (900 +
    // 1600) / 3 = 833.3; the mass is not multiplied in here.
    cocos2d::PhysicsBody* body = cocos2d::PhysicsBody::createBox(size, PhysicsDisk::materialOf(record));
    // The node is already drawn by now, but create deletes it on false.
    if (!body)
        return false;
    // Four times a solid box's own moment, as the parts have always turned.
    attachSolidBody(body, PhysicsDisk::massOf(record), (size.width * size.width + size.height * size.height) / 3.0f,
                    record, static_cast<float>(record->getRotation()));
    return true;
}

void PhysicsRectangle::clear()
{
    PhysicsBase::clear();
    setPhysicsData(nullptr);
}

} // namespace vexa
