/*
 * Supplies the geometry and plumbing for parts that push bodies with rays. initForce fixes the ray
 * kind and length once; then, each frame, followConnectedTarget has to move the part before
 * frameRays builds rays from its position, and castRay sends them through the physics world. Rays
 * are built in the space of the part's parent and turned into world space only when cast, so hits
 * arrive in world coordinates and localPush converts them for the body.
 */
#include "physics/PhysicsForceBase.h"

#include "GameManager.h"
#include "data/PlaySwitchData.h"
#include "data/SceneData.h"
#include "object/Object.h"

#include "base/CCDirector.h"
#include "physics/CCPhysicsBody.h"
#include "physics/CCPhysicsShape.h"
#include "physics/CCPhysicsWorld.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace vexa {

namespace {

constexpr float kFanDegreesToRadians = 3.1415927f / 180.0f;

cocos2d::Vec2 unitAt(int degrees)
{
    const float radians = static_cast<float>(degrees) * kFanDegreesToRadians;
    return cocos2d::Vec2(std::cos(radians), std::sin(radians));
}

} // namespace

PhysicsForceBase::~PhysicsForceBase() = default;

void PhysicsForceBase::clear()
{
    PhysicsBase::clear();
    setConnectedTarget(nullptr);
}

void PhysicsForceBase::initForce(data::PhysicsForceBaseData* record, const std::string& name,
                                 data::SceneData* sceneData, int layerId, double distance, bool infinite)
{
    cocos2d::Node::init();
    setName(name);
    setLayerId(layerId);
    setAnchorPoint(cocos2d::Vec2(0.5f, 0.5f));
    setPosition(cocos2d::Vec2::ZERO);
    // Only a limited band casts parallel rays; any unlimited range is a full fan.
    setIsFan(!(record->getrangeType() != 0 && record->getLimitDirectionRange()));
    float length = static_cast<float>(distance);
    // An infinite range ignores the distance and takes the longer side of the scene: 3 by 2
    // screens of 960 by 640 give max(2880, 1280) = 2880. Without scene data one screen is
    // measured.
    if (infinite) {
        const cocos2d::Size visible = cocos2d::Director::getInstance()->getVisibleSize();
        const float horizontal = sceneData ? sceneData->getHorzScreenCount() * visible.width : visible.width;
        const float vertical = sceneData ? sceneData->getVertScreenCount() * visible.height : visible.height;
        length = std::max(horizontal, vertical);
    }
    setForceDistance(length);
}

void PhysicsForceBase::followConnectedTarget()
{
    cocos2d::Node* target = getConnectedTarget();
    if (!target)
        return;
    // Node rotation is clockwise in degrees and rotateByAngle counter-clockwise in radians, hence
    // the minus sign: an anchor of (10, 0) on a target turned by 90 becomes (0, -10). The target's
    // position is used as it is, so both nodes must share a coordinate space.
    setPosition(target->getPosition() +
                getConnectedAnchor().rotateByAngle(cocos2d::Vec2::ZERO, -(target->getRotation() * kDegreesToRadians)));
}

int PhysicsForceBase::rayAngle(double direction, float targetTurn)
{
    // Direction 0 (up) gives 450 % 360 = 90, and a target turn of 30.7 is cut to 30, leaving 60.
    // The remainder can be negative, which cosine and sine accept.
    const int angle = (450 - static_cast<int>(direction)) % 360;
    return (angle - static_cast<int>(targetTurn)) % 360;
}

std::vector<PhysicsForceBase::Ray> PhysicsForceBase::fanRays(const cocos2d::Vec2& position, int angle, int fanAngle,
                                                             float length)
{
    std::vector<Ray> rays;
    // The halving drops the remainder: a fan of 45 around 90 starts at 68 and ends at 113, one
    // degree further on the counter-clockwise side. A full 360 casts 361 rays, the first and last
    // in the same direction.
    const int first = angle - fanAngle / 2;
    for (int i = 0; i <= fanAngle; ++i) {
        const cocos2d::Vec2 u = unitAt(first + i);
        rays.push_back({position, position + u * length, u});
    }
    return rays;
}

std::vector<PhysicsForceBase::Ray> PhysicsForceBase::bandRays(const cocos2d::Vec2& position, int angle, int bandWidth,
                                                              float length)
{
    std::vector<Ray> rays;
    if (bandWidth < 0)
        return rays;
    const cocos2d::Vec2 u = unitAt(angle);
    const cocos2d::Vec2 across(-u.y, u.x);
    // A width of 5 runs k from 2 down to -3, which is 6 rays, the extra one lying to the right of
    // the direction. A width of 0 still casts the centre ray.
    for (int k = bandWidth / 2; k >= bandWidth / 2 - bandWidth; --k) {
        const cocos2d::Vec2 start = position + across * static_cast<float>(k);
        rays.push_back({start, start + u * length, u});
    }
    return rays;
}

std::vector<PhysicsForceBase::Ray> PhysicsForceBase::frameRays(data::PhysicsForceBaseData* record, int& range) const
{
    cocos2d::Node* target = getConnectedTarget();
    // Only the turn since attachment counts: a target attached at 20 and now at 50 turns the rays
    // by 30.
    const float turn = target && record->getRotateAccordingToConnectedObject()
        ? target->getRotation() - getConnectedInitAngle()
        : 0.0f;
    const int angle = rayAngle(record->getDirection(), turn);
    if (getIsFan()) {
        // The sign of a limited fan angle is dropped, so -90 covers the same 90 degrees as 90.
        range = record->getLimitDirectionRange() ? std::abs(static_cast<int>(record->getFanAngle())) : 360;
        return fanRays(getPosition(), angle, range, getForceDistance());
    }
    range = static_cast<int>(record->getBandWidth());
    return bandRays(getPosition(), angle, range, getForceDistance());
}

void PhysicsForceBase::localPush(cocos2d::PhysicsBody* body, const cocos2d::Vec2& contact,
                                 const cocos2d::Vec2& direction, cocos2d::Vec2& localPoint,
                                 cocos2d::Vec2& localDirection)
{
    // The world's positions: the body's centre is its node's place with its offset turned.
    const float r = body->getRotation() * kDegreesToRadians;
    // Turning counter-clockwise by r undoes the body's clockwise rotation. For a body at (100, 50)
    // turned by 90, a contact at (100, 60) becomes (-10, 0). The direction is only turned, not
    // shifted, so it keeps its length.
    localPoint = (contact - body->getPosition()).rotateByAngle(cocos2d::Vec2::ZERO, r);
    localDirection = direction.rotateByAngle(cocos2d::Vec2::ZERO, r);
}

bool PhysicsForceBase::anySwitchOn(int switchId, int objectId, int qualifierId) const
{
    cocos2d::__Array* list = switchList(switchId, objectId, qualifierId);
    for (ssize_t i = 0; i < list->count(); ++i) {
        auto* entry = dynamic_cast<data::PlaySwitchData*>(list->getObjectAtIndex(i));
        // An entry of another type ends the search, and switches after it are not read.
        if (!entry)
            break;
        if (entry->getValue())
            return true;
    }
    return false;
}

void PhysicsForceBase::castRay(const Ray& ray, const std::function<bool(const cocos2d::PhysicsRayCastInfo&)>& onHit) const
{
    cocos2d::PhysicsWorld* world = GameManager::getInstance()->getPhysicsWorld();
    if (!world)
        return;
    // The world works in world coordinates; the rays start in the part's layer.
    const cocos2d::Node* layer = getParent();
    const cocos2d::Vec2 start = layer ? layer->convertToWorldSpace(ray.start) : ray.start;
    const cocos2d::Vec2 end = layer ? layer->convertToWorldSpace(ray.end) : ray.end;
    // The ray cast calls back before it returns, so holding onHit by reference is enough; its
    // result tells the world whether to go on along the ray.
    world->rayCast([&onHit](cocos2d::PhysicsWorld&, const cocos2d::PhysicsRayCastInfo& info,
                            void*) { return onHit(info); },
                   start, end, nullptr);
}

} // namespace vexa
