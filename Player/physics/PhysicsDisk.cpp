/*
 * Builds a disk part from its record: create allocates it and hands over to init, which places the
 * node, draws it and attaches a body. One outline of 36 points serves both the drawing and the
 * polygon body. A missing record, one of another class, or a body that cannot be created makes
 * init return false, and create then deletes the half-built part and returns null.
 */
#include "physics/PhysicsDisk.h"

#include "scene/Scene.h"

#include "2d/CCDrawNode.h"
#include "physics/CCPhysicsBody.h"

#include <cmath>
#include <new>
#include <vector>

namespace vexa {

PhysicsDisk* PhysicsDisk::create(data::PhysicsPartData* part, data::SceneData* sceneData, int layerId)
{
    auto* result = new (std::nothrow) PhysicsDisk();
    if (result && result->init(part, sceneData, layerId)) {
        result->autorelease();
        return result;
    }
    delete result;
    return nullptr;
}

cocos2d::PhysicsMaterial PhysicsDisk::materialOf(const data::PhysicsDiskData* record)
{
    return cocos2d::PhysicsMaterial(static_cast<float>(record->getDensity()), static_cast<float>(record->getRepulsion()),
                                    static_cast<float>(record->getFriction()));
}

float PhysicsDisk::massOf(const data::PhysicsDiskData* record)
{
    // A positive mass passes unchanged however small, so 0.001 stays below the 0.01 that stands in
    // for 0.
    return record->getMass() > 0.0 ? static_cast<float>(record->getMass()) : 0.01f;
}

bool PhysicsDisk::init(data::PhysicsPartData* part, data::SceneData* sceneData, int layerId)
{
    auto* record = recordOf<data::PhysicsDiskData>(part);
    if (!record)
        return false;
    initPart(part, "Disk", layerId);
    setPhysicsData(record);
    setPosition(Scene::getPositionCocos2dFromScene(
        cocos2d::Vec2(static_cast<float>(record->getX()), static_cast<float>(record->getY())), sceneData));
    // Half axes: a width of 40 and a height of 20 give rx 20 and ry 10, and further down a moment
    // of (100 + 400) * 0.25 = 125 per unit of mass.
    const float rx = static_cast<float>(record->getWidth()) * 0.5f;
    const float ry = static_cast<float>(record->getHeight()) * 0.5f;
    setContentSize(cocos2d::Size(rx + rx, ry + ry));
    std::vector<cocos2d::Vec2> outline;
    for (int k = 0; k < CIRCLE_POINT_MAX; ++k) {
        const float a = 10.0f * k * kDegreesToRadians;
        outline.emplace_back(std::cos(a) * getScaleX() * rx, std::sin(a) * getScaleY() * ry);
    }
    // The lambda borrows outline by reference, so it must not be kept beyond this init.
    drawVisual(
        record,
        [&outline](cocos2d::DrawNode* draw, const cocos2d::Color4F& color) {
            draw->drawPolygon(outline.data(), static_cast<int>(outline.size()), color, 0.0f, color);
        },
        cocos2d::Vec2(rx, ry), nullptr);
    const cocos2d::PhysicsMaterial material = materialOf(record);
    // The comparison is exact: the slightest difference between the diameters selects the polygon.
    cocos2d::PhysicsBody* body = rx == ry ? cocos2d::PhysicsBody::createCircle(rx, material)
                                          : cocos2d::PhysicsBody::createPolygon(outline.data(), CIRCLE_POINT_MAX, material);
    if (!body)
        return false;
    // The moment of a solid ellipse of the two half axes.
    attachSolidBody(body, massOf(record), (ry * ry + rx * rx) * 0.25f, record, static_cast<float>(record->getRotation()));
    return true;
}

void PhysicsDisk::clear()
{
    PhysicsBase::clear();
    setPhysicsData(nullptr);
}

} // namespace vexa
