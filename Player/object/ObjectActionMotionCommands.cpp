// Commands that move objects or change their action and direction: forced moves to a point,
// push and pull within a range, move directions, back-and-forth turns, moves towards the
// display direction and running an action on other objects.
#include "object/ObjectAction.h"

#include "GameManager.h"
#include "GeometryUtils.h"
#include "Vertex4.h"
#include "animation/Player.h"
#include "base/ccMacros.h"
#include "data/ObjectCommandActionExecData.h"
#include "data/ObjectCommandDirectionMoveData.h"
#include "data/ObjectCommandDisplayDirectionMoveData.h"
#include "data/ObjectCommandForthBackMoveTurnData.h"
#include "data/ObjectCommandObjectMoveData.h"
#include "data/ObjectCommandObjectPushPullData.h"
#include "data/PlayData.h"
#include "data/PlayVariableData.h"
#include "object/Object.h"
#include "object/ObjectMovement.h"
#include "scene/Scene.h"
#include "scene/SceneLayer.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace vexa {

namespace {

constexpr int kFanSegments = 32;

// A rectangle of the size whose anchor (in its own unturned frame, from its bottom-left corner)
// lies on the origin, turned counter-clockwise by degrees about the origin.
std::vector<cocos2d::Vec2> turnedRectangle(const cocos2d::Vec2& origin, const cocos2d::Size& size,
                                           const cocos2d::Vec2& anchor, float degrees)
{
    const float radians = CC_DEGREES_TO_RADIANS(degrees);
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    std::vector<cocos2d::Vec2> corners;
    for (const cocos2d::Vec2& corner : {cocos2d::Vec2(0, 0), cocos2d::Vec2(size.width, 0),
                                        cocos2d::Vec2(size.width, size.height), cocos2d::Vec2(0, size.height)}) {
        const cocos2d::Vec2 local = corner - anchor;
        corners.emplace_back(origin.x + local.x * c - local.y * s, origin.y + local.x * s + local.y * c);
    }
    return corners;
}

// A fan of the radius opening by arc degrees around the direction rot (degrees counter-clockwise
// from the x axis), as a polygon: the origin and the arc's points.
std::vector<cocos2d::Vec2> fan(const cocos2d::Vec2& origin, float radius, float rot, float arc)
{
    std::vector<cocos2d::Vec2> points;
    arc = std::min(std::max(arc, 0.0f), 360.0f);
    if (arc < 360.0f)
        points.push_back(origin);
    const float first = rot - arc * 0.5f;
    for (int i = 0; i <= kFanSegments; ++i) {
        const float radians = CC_DEGREES_TO_RADIANS(first + arc * static_cast<float>(i) / kFanSegments);
        points.emplace_back(origin.x + radius * std::cos(radians), origin.y + radius * std::sin(radians));
    }
    return points;
}

// Whether a range touches a box: a corner of the box inside the range, the range's first point
// inside the box, or an edge of the range crossing the box. A box of no size is a point.
template <class Inside>
bool rangeTouches(const std::vector<cocos2d::Vec2>& range, Inside inside, const cocos2d::Rect& box)
{
    const cocos2d::Vec2 corners[] = {cocos2d::Vec2(box.getMinX(), box.getMinY()),
                                     cocos2d::Vec2(box.getMaxX(), box.getMinY()),
                                     cocos2d::Vec2(box.getMaxX(), box.getMaxY()),
                                     cocos2d::Vec2(box.getMinX(), box.getMaxY())};
    for (const cocos2d::Vec2& corner : corners) {
        if (inside(corner))
            return true;
    }
    if (box.size.width <= 0.0f && box.size.height <= 0.0f)
        return false;
    if (!range.empty() && box.containsPoint(range.front()))
        return true;
    for (size_t i = 0; i < range.size(); ++i) {
        if (polygonCrossesSegment(corners, 4, range[i], range[(i + 1) % range.size()]))
            return true;
    }
    return false;
}

cocos2d::Vec2 toEngine(const cocos2d::Vec2& scenePosition, const Scene* scene)
{
    return Scene::getPositionCocos2dFromScene(scenePosition, scene);
}

// The object's box in engine coordinates (unturned).
cocos2d::Rect engineRect(Object* object, const Scene* scene)
{
    const cocos2d::Rect rect = object->getRect();
    const cocos2d::Vec2 bottomLeft = toEngine(cocos2d::Vec2(rect.getMinX(), rect.getMaxY()), scene);
    return cocos2d::Rect(bottomLeft.x, bottomLeft.y, rect.size.width, rect.size.height);
}

// The first point of one connection point of the object's current frame, in engine coordinates.
bool connectionPoint(Object* object, int connectId, cocos2d::Vec2& point)
{
    Vertex4 quad;
    if (connectId < 0 || !object->getPlayer() || !object->getBasePlayer() ||
        !object->getPlayer()->convertToLayerSpaceTimelineVertex4(connectId, quad, Player::kCollidedNone, 0))
        return false;
    point = quad[0];
    return true;
}

int objectIdOf(Object* object)
{
    return object->getObjectData() ? static_cast<int>(object->getObjectData()->getId()) : -1;
}

int singleInstanceId(int objectId)
{
    data::PlayData* play = GameManager::getInstance()->getPlayData();
    data::PlayVariableData* single = play ? play->getVariableData(objectId, Object::kVariableSingleInstanceId) : nullptr;
    return single ? static_cast<int>(single->getValue()) : -1;
}

// Within the radius and within half the opening of the fan's direction.
bool insideFan(const cocos2d::Vec2& origin, float radius, float rot, float arc, const cocos2d::Vec2& point)
{
    const cocos2d::Vec2 offset = point - origin;
    if (offset.length() > radius)
        return false;
    if (arc >= 360.0f || offset.isZero())
        return true;
    float difference = std::fmod(CC_RADIANS_TO_DEGREES(std::atan2(offset.y, offset.x)) - rot, 360.0f);
    if (difference > 180.0f)
        difference -= 360.0f;
    else if (difference < -180.0f)
        difference += 360.0f;
    return std::fabs(difference) <= arc * 0.5f;
}

} // namespace

cocos2d::__Array* ObjectAction::getTargetObjectByTargetting(int targettingType, int objectType, int objectId,
                                                            int qualifier, bool players, bool enemies,
                                                            int layerType) const
{
    if (layerType == -1)
        layerType = ownLayerType();
    auto* result = cocos2d::__Array::create();
    Scene* scene = getScene();
    if (!scene)
        return result;
    switch (targettingType) {
    case 0:
        return getTargetObjectByType(objectType, layerType);
    case 1: {
        if (objectId == -1)
            break;
        if (qualifier == data::ObjectCommandData::AllInstances)
            return getTargetObjectById(objectId, layerType);
        if (qualifier < data::ObjectCommandData::AllInstances)
            break;
        // The single instance, or the instances with the qualifier as instance id.
        const int instanceId = qualifier == data::ObjectCommandData::SingleInstance ? singleInstanceId(objectId) : qualifier;
        cocos2d::__Array* kind = getTargetObjectById(objectId, layerType);
        for (ssize_t i = 0; i < kind->count(); ++i) {
            auto* object = static_cast<Object*>(kind->getObjectAtIndex(i));
            if (object->getInstanceId() == instanceId)
                result->addObject(object);
        }
        break;
    }
    case 2:
        return scene->getObjectAllTouched(players, enemies, layerType);
    case 3:
        return getTargetObjectLocked(layerType);
    default:
        break;
    }
    return result;
}

void ObjectAction::switchObjectAction(Object* target, int actionId, int moveDirectionId, int dispDirectionId,
                                      bool inertia)
{
    // playAction sets the jump flag for a jumpable action and skips the target's next link check.
    target->playAction(actionId, moveDirectionId, dispDirectionId, inertia);
}

void ObjectAction::execActionObjectMove(data::ObjectCommandData* command)
{
    auto* c = dynamic_cast<data::ObjectCommandObjectMoveData*>(command);
    Scene* scene = getScene();
    if (!c || !scene)
        return;
    if (c->getMoveType() == 2 && c->getCenterObjectId() == -1)
        return;
    cocos2d::__Array* targets = nullptr;
    if (c->getTargettingType() == 1 && c->getTargetObjectId() == -2 &&
        c->getTargetQualifierId() == data::ObjectCommandData::SingleInstance) {
        targets = cocos2d::__Array::create();
        if (Object* self = getTargetObjectInstanceId(_object->getInstanceId(), -1))
            targets->addObject(self);
    } else {
        targets = getTargetObjectByTargetting(c->getTargettingType(), c->getTargetObjectType(), c->getTargetObjectId(),
                                              c->getTargetQualifierId(), c->getPlayerObject(), c->getEnemyObject(), -1);
    }
    Object* centreObject = nullptr;
    if (c->getMoveType() == 2) {
        if (c->getCenterObjectId() == -2) {
            centreObject = _object;
        } else if (c->getCenterQualifierId() >= data::ObjectCommandData::SingleInstance) {
            const int instanceId = c->getCenterQualifierId() == data::ObjectCommandData::SingleInstance
                                       ? singleInstanceId(c->getCenterObjectId())
                                       : c->getCenterQualifierId();
            cocos2d::__Array* kind = getTargetObjectById(c->getCenterObjectId(), -1);
            for (ssize_t i = 0; i < kind->count() && !centreObject; ++i) {
                auto* object = static_cast<Object*>(kind->getObjectAtIndex(i));
                if (object->getInstanceId() == instanceId)
                    centreObject = object;
            }
        }
    }
    for (ssize_t i = 0; i < targets->count(); ++i) {
        data::Retained<Object> target;
        target.reset(static_cast<Object*>(targets->getObjectAtIndex(i)));
        moveObject(target.get(), c, centreObject);
    }
}

void ObjectAction::moveObject(Object* target, data::ObjectCommandObjectMoveData* c, Object* centreObject)
{
    const Scene* scene = getScene();
    ObjectMovement* movement = target->getObjectMovement();
    if (!movement)
        return;
    const cocos2d::Vec2 start = toEngine(target->getCenterPosition(), scene);
    cocos2d::Vec2 dir = cocos2d::Vec2::ZERO;
    cocos2d::Vec2 end = start;
    switch (c->getMoveType()) {
    case 0:
        dir = getDirectionVectorFromDegree(static_cast<float>(c->getAngle()));
        end = start + dir * static_cast<float>(c->getMoveDistance());
        break;
    case 1:
        end = toEngine(cocos2d::Vec2(static_cast<float>(c->getPosX()), static_cast<float>(c->getPosY())), scene);
        dir = (end - start).getNormalized();
        break;
    case 2:
        if (centreObject) {
            const cocos2d::Vec2 adjust(static_cast<float>(c->getCenterAdjustX()), static_cast<float>(c->getCenterAdjustY()));
            end = toEngine(centreObject->getCenterPosition() + adjust, scene);
            dir = (end - start).getNormalized();
        }
        break;
    default:
        break;
    }
    float seconds = 1.0f;
    if (c->getUseObjectParameter()) {
        movement->startForceMoveParam(start, end, static_cast<float>(c->getChangeMoveSpeed()));
    } else {
        // A duration of no length moves at once.
        seconds = std::max(0.0f, c->getMoveDuration300() / 300.0f);
        const float distance = (end - start).length();
        movement->startForceMoveTime(start, end, seconds > 0.0f ? distance / seconds / 60.0f : distance);
    }
    const int currentActionId = target->getCurrentObjectAction() ? target->getCurrentObjectAction()->getId() : -1;
    if (c->getFitDispDirToMoveDir()) {
        switchObjectAction(target, currentActionId, getDirectionNoFromDegree(getDegreeFromVector(dir)), -1,
                           c->getUseInertia());
        target->pauseAction(seconds);
    }
    if (!c->getDispWhileMoving() && target->getObjectVisible())
        target->getObjectVisible()->start(false, seconds);
    if (c->getStopActionWhileMoving())
        target->pauseAction(seconds);
    if (c->getStopAnimWhileMoving())
        target->pauseAnimation(seconds);
    if (!c->getFitDispDirToMoveDir())
        target->setupInertia(c->getUseInertia());
}

bool ObjectAction::execActionObjectPushPull(data::ObjectCommandData* command)
{
    auto* c = dynamic_cast<data::ObjectCommandObjectPushPullData*>(command);
    Scene* scene = getScene();
    if (!c || !scene)
        return false;
    // Push and pull always take the single instance by object id.
    const int qualifier = c->getTargettingType() == 1 && c->getTargetQualifierId() != data::ObjectCommandData::AllInstances
                              ? data::ObjectCommandData::SingleInstance
                              : c->getTargetQualifierId();
    data::Retained<cocos2d::__Array> targets;
    targets.reset(getTargetObjectByTargetting(c->getTargettingType(), c->getTargetObjectType(), c->getTargetObjectId(),
                                              qualifier, c->getPlayerObject(), c->getEnemyObject(), -1));
    cocos2d::Vec2 origin = toEngine(_object->getCenterPosition(), scene);
    if (c->getEffectRangeBaseConnect() && c->getEffectRangeBaseConnectId() != -1 &&
        !connectionPoint(_object, c->getEffectRangeBaseConnectId(), origin))
        return false;
    float rot = 90.0f - static_cast<float>(c->getAngle());
    if (c->getDirectionType() != 0) {
        // The signed angle from straight up to the display direction, made clockwise.
        const cocos2d::Vec2 facing = getDirectionVectorFromDirectionNo(_object->getDispDirection());
        float a = -CC_RADIANS_TO_DEGREES(std::atan2(-facing.x, facing.y));
        if (a < 0.0f)
            a += 360.0f;
        rot = 90.0f - a;
    }
    const bool rectangle = c->getRectangle();
    const float range = static_cast<float>(rectangle ? c->getRectangleDistance() : c->getCircleDistance());
    for (ssize_t i = 0; i < targets.get()->count(); ++i) {
        auto* target = static_cast<Object*>(targets.get()->getObjectAtIndex(i));
        if (target == _object)
            continue;
        cocos2d::Vec2 connect;
        if (c->getDirectionType() == 2 && !connectionPoint(_object, c->getConnectId(), connect))
            return false;
        const cocos2d::Vec2 targetCentre = toEngine(target->getCenterPosition(), scene);
        cocos2d::Vec2 effect = cocos2d::Vec2::ZERO;
        switch (c->getEffectDirectionType()) {
        case 0:
            effect = getDirectionVectorFromDegree(static_cast<float>(c->getEffectDirection()));
            break;
        case 1:
            effect = getDirectionVectorFromDirectionNo(_object->getDispDirection());
            break;
        case 2:
            if (!connectionPoint(_object, c->getConnectId(), connect))
                return false;
            effect = (targetCentre - connect).getNormalized();
            origin = connect;
            break;
        default:
            break;
        }
        const cocos2d::Rect box = engineRect(target, scene);
        bool inRange = false;
        if (rectangle) {
            const std::vector<cocos2d::Vec2> area =
                turnedRectangle(origin,
                                cocos2d::Size(static_cast<float>(c->getRectangleDistance()),
                                              static_cast<float>(c->getRectangleHeight())),
                                cocos2d::Vec2(0.0f, c->getRectangleHeight() * 0.5f), rot);
            inRange = rangeTouches(
                area, [&area](const cocos2d::Vec2& p) { return polygonContainsPoint(area.data(), 4, p); }, box);
        } else {
            const auto arc = static_cast<float>(c->getArcAngle());
            const cocos2d::Vec2 fanOrigin = origin;
            inRange = rangeTouches(
                fan(origin, range, rot, arc),
                [&](const cocos2d::Vec2& p) { return insideFan(fanOrigin, range, rot, arc, p); }, box);
        }
        if (!inRange)
            continue;
        float value = static_cast<float>(c->getEffectValue());
        if (c->getDistanceEffect()) {
            const float d = std::min(range, origin.distance(targetCentre));
            const auto nearValue = static_cast<float>(c->getNearValue());
            const auto farValue = static_cast<float>(c->getFarValue());
            const float factor = nearValue == farValue || range <= 0.0f
                                     ? farValue
                                     : (nearValue * (range - d) + farValue * d) / range;
            value = value * factor * 0.01f;
        }
        const cocos2d::Vec2 position = target->getPosition();
        target->setPosition(cocos2d::Vec2(position.x + effect.x * value, position.y - effect.y * value));
    }
    return !c->getOneTimeEffect();
}

void ObjectAction::execActionDirectionMove(data::ObjectCommandData* command)
{
    auto* c = dynamic_cast<data::ObjectCommandDirectionMoveData*>(command);
    if (!c)
        return;
    const auto degree = static_cast<float>(c->getDirection());
    const cocos2d::Vec2 dir = getDirectionVectorFromDegree(degree);
    const int n = getDirectionNoFromDegree(degree);
    const int currentActionId = getId();
    if (c->getDirectionId() == -2) {
        if (n != _object->getMoveDirection())
            switchObjectAction(_object, currentActionId, n, -1, false);
    } else if (c->getDirectionId() != -3) {
        switchObjectAction(_object, currentActionId, n, c->getDirectionId(), false);
        _object->setDispDirection(_object->calcDispDirection(nullptr));
    }
    if (_object->getObjectMovement())
        _object->getObjectMovement()->setDirectionForce(dir);
}

void ObjectAction::execActionForthBackMoveTurn(data::ObjectCommandData* command)
{
    auto* c = dynamic_cast<data::ObjectCommandForthBackMoveTurnData*>(command);
    if (!c)
        return;
    // Keypad numbers by move (none, forward, back) and turn (none, right, left).
    static const int kNumbers[3][3] = {{0, 6, 4}, {8, 9, 7}, {2, 3, 1}};
    const int move = c->getMoveType();
    const int turn = c->getTurnType();
    const int n = move >= 0 && move < 3 && turn >= 0 && turn < 3 ? kNumbers[move][turn] : 0;
    _object->setInputDirectionId(n);
    _object->setMoveDirection(n);
    if (_object->getObjectMovement())
        _object->getObjectMovement()->setInputDirection(getDirectionVectorFromDirectionNo(n));
    if (c->getDirectionId() == -2)
        switchObjectAction(_object, getId(), _object->getDispDirection(), -1, false);
    else
        switchObjectAction(_object, getId(), -1, c->getDirectionId(), false);
}

bool ObjectAction::execActionActionExec(data::ObjectCommandData* command)
{
    auto* c = dynamic_cast<data::ObjectCommandActionExecData*>(command);
    if (!c || c->getObjectId() == -1)
        return false;
    if (c->getObjectId() == -2) {
        switchObjectAction(_object, c->getActionId(), _object->getDispDirection(), -1, false);
        return true;
    }
    const int qualifier = c->getQualifierId();
    if (qualifier < data::ObjectCommandData::AllInstances)
        return false;
    data::Retained<cocos2d::__Array> targets;
    targets.reset(getTargetObjectById(c->getObjectId(), -1));
    const int instanceId = qualifier == data::ObjectCommandData::SingleInstance ? singleInstanceId(c->getObjectId())
                                                                                 : qualifier;
    const int ownObjectId = objectIdOf(_object);
    const int ownInstanceId = _object->getInstanceId();
    bool self = false;
    for (ssize_t i = 0; i < targets.get()->count(); ++i) {
        auto* target = static_cast<Object*>(targets.get()->getObjectAtIndex(i));
        if (qualifier != data::ObjectCommandData::AllInstances && target->getInstanceId() != instanceId)
            continue;
        target->playAction(c->getActionId(), target->getDispDirection(), -1, false);
        if (objectIdOf(target) == ownObjectId && target->getInstanceId() == ownInstanceId)
            self = true;
        if (qualifier >= 0)
            break;
    }
    return self;
}

void ObjectAction::execActionDisplayDirectionMove(data::ObjectCommandData* command)
{
    auto* c = dynamic_cast<data::ObjectCommandDisplayDirectionMoveData*>(command);
    if (!c || !_object->getObjectMovement())
        return;
    int n = _object->getDispDirection();
    if (n == 0 || n == -1)
        n = _object->calcDispDirection(nullptr);
    if (c->getReverse())
        n = 10 - n;
    _object->getObjectMovement()->setDisplayDistanceMove(getDirectionVectorFromDirectionNo(n),
                                                         static_cast<float>(c->getMoveDistance()));
}

} // namespace vexa
