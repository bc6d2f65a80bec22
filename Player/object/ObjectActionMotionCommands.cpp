// Commands that move objects or change their action and direction: forced moves to a point,
// push and pull within a range, move directions, back-and-forth turns, moves towards the
// display direction and running an action on other objects.
#include "object/ObjectAction.h"

#include "GameManager.h"
#include "GeometryUtils.h"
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
#include "debug/DebugManager.h"
#include "object/Object.h"
#include "object/ObjectDamageInvincible.h"
#include "object/ObjectMovement.h"
#include "object/ObjectVisible.h"
#include "collision/PolygonShape.h"
#include "scene/PrimitiveManager.h"
#include "scene/Scene.h"
#include "scene/SceneLayer.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace vexa {

namespace {

// Scene positions and engine positions differ, so points are converted before geometry tests,
// movement and drawing. Vectors added to a converted point must be engine vectors, with y pointing
// up.
cocos2d::Vec2 toEngine(const cocos2d::Vec2& scenePosition, const Scene* scene)
{
    return Scene::getPositionCocos2dFromScene(scenePosition, scene);
}

// The object's box in engine coordinates (unturned).
cocos2d::Rect engineRect(Object* object, const Scene* scene)
{
    // Scene y grows downwards, so the largest y is the bottom edge. Converting that corner gives
    // the bottom-left origin that an engine rectangle needs; width and height carry over
    // unchanged.
    const cocos2d::Rect rect = object->getRect();
    const cocos2d::Vec2 bottomLeft = toEngine(cocos2d::Vec2(rect.getMinX(), rect.getMaxY()), scene);
    return cocos2d::Rect(bottomLeft.x, bottomLeft.y, rect.size.width, rect.size.height);
}

// An object without definition data gives -1, which the commands here also treat as "no object".
int objectIdOf(Object* object)
{
    return object->getObjectData() ? static_cast<int>(object->getObjectData()->getId()) : -1;
}

// Both a missing play state and a kind without a single instance end as -1, so callers can compare
// the result with instance ids without handling an optional.
int singleInstanceId(int objectId)
{
    data::PlayData* play = GameManager::getInstance()->getPlayData();
    return play ? play->singleInstanceId(objectId).value_or(-1) : -1;
}

// The debug display of moves and ranges goes with that of created objects.
bool debugDisplayOn()
{
    return DebugManager::getInstance()->getDisplayCreatedObject();
}

// The polygon is placed at its first point and the rest are given as offsets from it, so the first
// offset is (0, 0). Points (10, 10) and (15, 10) become offsets (0, 0) and (5, 0). Without points
// there is no anchor, hence the early null.
PrimitiveNode* polygonShape(const std::vector<cocos2d::Vec2>& points, const cocos2d::Color4F& border,
                            const cocos2d::Color4F& fill)
{
    if (points.empty())
        return nullptr;
    std::vector<cocos2d::Vec2> offsets;
    offsets.reserve(points.size());
    for (const cocos2d::Vec2& point : points)
        offsets.push_back(point - points.front());
    return PrimitiveManager::getInstance()->createPolygon(points.front().x, points.front().y, offsets.data(),
                                                          static_cast<unsigned>(offsets.size()), border, fill);
}

PrimitiveNode* lineShape(const cocos2d::Vec2& from, const cocos2d::Vec2& to, const cocos2d::Color4F& colour)
{
    return PrimitiveManager::getInstance()->createLine(from.x, from.y, to.x, to.y, colour);
}

// Where a forced move goes: a blue dot at its end and a line along it, for the move's time.
void showMoveDebug(Object* target, const cocos2d::Vec2& start, const cocos2d::Vec2& end, float seconds)
{
    constexpr int kSegments = 32;
    constexpr float kRadius = 5.0f;
    std::vector<cocos2d::Vec2> dot;
    // The dot is a polygon of 32 points around the end. For i = 8 the angle is a quarter turn,
    // which puts the point 5 units above the end.
    for (int i = 0; i < kSegments; ++i) {
        const float angle = 2.0f * static_cast<float>(M_PI) * static_cast<float>(i) / kSegments;
        dot.push_back(end + cocos2d::Vec2(std::cos(angle), std::sin(angle)) * kRadius);
    }
    const cocos2d::Color4F blue(0.0f, 0.0f, 1.0f, 1.0f);
    const cocos2d::Color4F halfBlue(0.0f, 0.0f, 1.0f, 0.5f);
    PrimitiveManager* shapes = PrimitiveManager::getInstance();
    shapes->showOnTop(target->getSceneLayer(), polygonShape(dot, blue, halfBlue), seconds);
    shapes->showOnTop(target->getSceneLayer(), lineShape(start, end, halfBlue), seconds);
}

constexpr double kRangeDebugSeconds = 0.5;

} // namespace

// Turns the target settings of a command into a list of objects. Settings that select nothing,
// such as an unknown targetting type, an object id of -1 or no scene, give an empty array instead
// of null, so callers can loop over the result directly. A layer type of -1 stands for the layer
// type of the acting object.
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
        // Qualifiers below AllInstances select nothing. This check must come before the instance
        // lookup, which would otherwise take such a value for an instance id.
        if (qualifier < data::ObjectCommandData::AllInstances)
            break;
        // The single instance, or the instances with the qualifier as instance id.
        const int instanceId = qualifier == data::ObjectCommandData::SingleInstance ? singleInstanceId(objectId) : qualifier;
        // The kind is fetched first and then narrowed by instance id. If the kind has no single
        // instance, the id sought is -1 and just objects carrying that id would match.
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

// Works out the targets and, for a move to another object, the centre once, then hands each target
// to moveObject. The centre is thus the same object for the whole list, even when it is itself
// among the targets.
void ObjectAction::execActionObjectMove(data::ObjectCommandData* command)
{
    auto* c = dynamic_cast<data::ObjectCommandObjectMoveData*>(command);
    Scene* scene = getScene();
    if (!c || !scene)
        return;
    // A move to an object needs one to be named; with -1 the command ends before any target is
    // touched.
    if (c->getMoveType() == 2 && c->getCenterObjectId() == -1)
        return;
    cocos2d::__Array* targets = nullptr;
    // Object id -2 with the single-instance qualifier means the acting object itself. It is looked
    // up by its own instance id, because -2 is not the id of a kind that the general lookup could
    // find.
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
            // The search stops at the first match. If nothing matches, centreObject stays null and
            // moveObject then starts a move that ends where it began.
            for (ssize_t i = 0; i < kind->count() && !centreObject; ++i) {
                auto* object = static_cast<Object*>(kind->getObjectAtIndex(i));
                if (object->getInstanceId() == instanceId)
                    centreObject = object;
            }
        }
    }
    for (ssize_t i = 0; i < targets->count(); ++i) {
        // The target is held for the length of the call, since switching its action or hiding it
        // runs code that could drop other references to it.
        data::Retained<Object> target;
        target.reset(static_cast<Object*>(targets->getObjectAtIndex(i)));
        moveObject(target.get(), c, centreObject);
    }
}

// Computes start, end and direction in engine coordinates, starts the forced move, then applies
// the display, pause and inertia options for the same time. Objects without a movement part are
// skipped entirely, so none of those options reach them.
void ObjectAction::moveObject(Object* target, data::ObjectCommandObjectMoveData* c, Object* centreObject)
{
    const Scene* scene = getScene();
    ObjectMovement* movement = target->getObjectMovement();
    if (!movement)
        return;
    const cocos2d::Vec2 start = toEngine(target->getCenterPosition(), scene);
    // These defaults stand for no movement. They remain in force for an unknown move type or a
    // missing centre object, and the later steps still run with them.
    cocos2d::Vec2 dir = cocos2d::Vec2::ZERO;
    cocos2d::Vec2 end = start;
    switch (c->getMoveType()) {
    case 0:
        dir = getDirectionVectorFromDegree(static_cast<float>(c->getAngle()));
        end = start + dir * static_cast<float>(c->getMoveDistance());
        break;
    case 1:
        end = toEngine(cocos2d::Vec2(static_cast<float>(c->getPosX()), static_cast<float>(c->getPosY())), scene);
        // When the target already stands on the end point the difference is zero, and normalising
        // leaves it a zero vector instead of dividing by zero.
        dir = (end - start).getNormalized();
        break;
    case 2:
        if (centreObject) {
            // The adjustment is added before the conversion, so it is in scene units: a positive y
            // moves the end point down on the screen.
            const cocos2d::Vec2 adjust(static_cast<float>(c->getCenterAdjustX()), static_cast<float>(c->getCenterAdjustY()));
            end = toEngine(centreObject->getCenterPosition() + adjust, scene);
            dir = (end - start).getNormalized();
        }
        break;
    default:
        break;
    }
    // With the object's own parameters the travel time is not worked out here, so the pauses, the
    // hiding and the debug display use this one second.
    float seconds = 1.0f;
    if (c->getUseObjectParameter()) {
        movement->startForceMoveParam(start, end, static_cast<float>(c->getChangeMoveSpeed()));
    } else {
        // A duration of no length moves at once.
        seconds = std::max(0.0f, c->getMoveDuration300() / 300.0f);
        // Durations count 300 units to the second, and the speed is the distance per sixtieth of a
        // second. For 300 units of distance and a duration of 600 the time is 2 seconds and the
        // speed 300 / 2 / 60 = 2.5. With a duration of zero the whole distance is the speed, which
        // also avoids the division by zero.
        const float distance = (end - start).length();
        movement->startForceMoveTime(start, end, seconds > 0.0f ? distance / seconds / 60.0f : distance);
    }
    if (debugDisplayOn())
        showMoveDebug(target, start, end, seconds);
    // The id is read before any switch, because the switch below replays the same action in a new
    // direction. An object with no current action passes -1.
    const int currentActionId = target->getCurrentObjectAction() ? target->getCurrentObjectAction()->getId() : -1;
    if (c->getFitDispDirToMoveDir()) {
        switchObjectAction(target, currentActionId, getDirectionNoFromDegree(getDegreeFromVector(dir)), -1,
                           c->getUseInertia());
        // The pause follows the switch, so that it applies with the newly started action in place.
        target->pauseAction(seconds);
    }
    if (!c->getDispWhileMoving()) {
        // Hidden for the move; its hit invincibility and flashing start again, as after a hit.
        target->startVisible(false, seconds);
        target->getObjectVisible()->getObjectDamageInvincible()->start();
    }
    if (c->getStopActionWhileMoving())
        target->pauseAction(seconds);
    if (c->getStopAnimWhileMoving())
        target->pauseAnimation(seconds);
    // Inertia was already handed over by the action switch when the display direction follows the
    // move; this call covers the other case.
    if (!c->getFitDispDirToMoveDir())
        target->setupInertia(c->getUseInertia());
}

// Shifts the targets within the range directly by position, without a forced move. The result is
// true just when the command ran to its end and is not a one-time effect; a wrong command type, a
// missing scene or a missing connection point gives false.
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
    // The range starts at the object's centre unless a base connection point is set. That point
    // replaces the centre through the reference argument, and if it cannot be found the command
    // ends.
    cocos2d::Vec2 origin = toEngine(_object->getCenterPosition(), scene);
    if (c->getEffectRangeBaseConnect() && c->getEffectRangeBaseConnectId() != -1 &&
        !_object->getConnectionPoint(c->getEffectRangeBaseConnectId(), origin))
        return false;
    // The setting counts clockwise from straight up, while the shapes count anticlockwise from the
    // right. An angle of 0 becomes 90, and an angle of 90 becomes 0.
    float rot = 90.0f - static_cast<float>(c->getAngle());
    if (c->getDirectionType() != 0) {
        // The signed angle from straight up to the display direction, made clockwise.
        const cocos2d::Vec2 facing = getDirectionVectorFromDirectionNo(_object->getDispDirection());
        // For a facing of (1, 0) atan2 gives -90 degrees, so a is 90 and rot 0, to the right. For
        // (-1, 0) a starts as -90, wraps to 270 and gives rot -180, to the left.
        float a = -CC_RADIANS_TO_DEGREES(std::atan2(-facing.x, facing.y));
        if (a < 0.0f)
            a += 360.0f;
        rot = 90.0f - a;
    }
    const bool rectangle = c->getRectangle();
    const float range = static_cast<float>(rectangle ? c->getRectangleDistance() : c->getCircleDistance());
    // A rectangle anchored at the middle of its near short side, or a fan of 32 arc points.
    auto rangeAt = [c, rectangle, range, rot](const cocos2d::Vec2& at) {
        return rectangle ? PolygonShape::createRectangleCenterPoint(
                               at,
                               cocos2d::Size(static_cast<float>(c->getRectangleDistance()),
                                             static_cast<float>(c->getRectangleHeight())),
                               cocos2d::Vec2(0.0f, c->getRectangleHeight() * 0.5f), rot)
                         : PolygonShape::createFan(at, range, rot, static_cast<float>(c->getArcAngle()), 32);
    };
    const bool debug = debugDisplayOn();
    for (ssize_t i = 0; i < targets.get()->count(); ++i) {
        auto* target = static_cast<Object*>(targets.get()->getObjectAtIndex(i));
        if (target == _object)
            continue;
        cocos2d::Vec2 connect;
        // A missing connection point ends the whole command, not just this target. Targets handled
        // earlier in the loop keep their new positions.
        if (c->getDirectionType() == 2 && !_object->getConnectionPoint(c->getConnectId(), connect))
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
            if (!_object->getConnectionPoint(c->getConnectId(), connect))
                return false;
            // The effect points from the connection point to the target, so a positive value
            // pushes away and a negative one pulls closer. The origin moves to that point as well,
            // and since it is declared outside the loop the later distance and debug steps measure
            // from there too.
            effect = (targetCentre - connect).getNormalized();
            origin = connect;
            break;
        default:
            break;
        }
        PolygonShape* area = rangeAt(origin);
        // The target counts as in range when its box overlaps the area, even if its centre lies
        // outside.
        PolygonShape* box = PolygonShape::createRectangle(engineRect(target, scene), 0.0f);
        const bool inRange = rectangle ? PolygonShape::intersectsPolygonShape(area, box)
                                       : PolygonShape::intersectsFunPolygonShape(area, box);
        if (!inRange)
            continue;
        if (debug) {
            const cocos2d::Color4F purple(0.7f, 0.0f, 0.7f, 1.0f);
            const cocos2d::Color4F yellow(1.0f, 1.0f, 0.0f, 1.0f);
            PrimitiveManager* shapes = PrimitiveManager::getInstance();
            shapes->showOnTop(_object, polygonShape(area->getPoints(), purple, cocos2d::Color4F(0.0f, 0.0f, 0.0f, 0.0f)),
                              kRangeDebugSeconds);
            shapes->showOnTop(_object, lineShape(origin, origin + effect * static_cast<float>(c->getEffectValue()), yellow),
                              kRangeDebugSeconds);
        }
        float value = static_cast<float>(c->getEffectValue());
        if (c->getDistanceEffect()) {
            // The distance is capped at the range because an overlapping box can have its centre
            // further away, which would carry the blend past the far value.
            const float d = std::min(range, origin.distance(targetCentre));
            const auto nearValue = static_cast<float>(c->getNearValue());
            const auto farValue = static_cast<float>(c->getFarValue());
            // The factor is a percentage blended from near to far. With range 200, distance 50,
            // near 100 and far 20 it is (100 * 150 + 20 * 50) / 200 = 80, so 80 percent of the
            // value is applied. The test for a range of zero keeps the division valid.
            const float factor = nearValue == farValue || range <= 0.0f
                                     ? farValue
                                     : (nearValue * (range - d) + farValue * d) / range;
            value = value * factor * 0.01f;
        }
        const cocos2d::Vec2 position = target->getPosition();
        // The position is in scene coordinates while the effect is an engine vector, so x is added
        // and y subtracted.
        target->setPosition(cocos2d::Vec2(position.x + effect.x * value, position.y - effect.y * value));
    }
    // The area is drawn even when no target was hit, which lets a range that misses be seen.
    if (debug) {
        PrimitiveManager::getInstance()->showOnTop(
            _object,
            polygonShape(rangeAt(origin)->getPoints(), cocos2d::Color4F(1.0f, 1.0f, 0.0f, 1.0f),
                         cocos2d::Color4F(1.0f, 1.0f, 0.0f, 0.3f)),
            kRangeDebugSeconds);
    }
    return !c->getOneTimeEffect();
}

// Sets the direction of movement and, depending on the direction id, replays the current action
// for it. With -2 the action is replayed just when the move direction changes, with -3 it is left
// alone, and other ids are passed on as the display direction.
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
        // The display direction is worked out again after the switch, so that it reflects the move
        // direction just set.
        _object->setDispDirection(_object->calcDispDirection(nullptr));
    }
    // The movement gets the vector of the exact angle, whereas the action works with a direction
    // number derived from it.
    if (_object->getObjectMovement())
        _object->getObjectMovement()->setDirectionForce(dir);
}

// Acts as if a direction had been entered: the input id, the move direction and the movement's
// input vector are set from the same number, before the action is replayed, so the three agree
// when the switch happens.
void ObjectAction::execActionForthBackMoveTurn(data::ObjectCommandData* command)
{
    auto* c = dynamic_cast<data::ObjectCommandForthBackMoveTurnData*>(command);
    if (!c)
        return;
    // Keypad numbers by move (none, forward, back) and turn (none, right, left).
    static const int kNumbers[3][3] = {{0, 6, 4}, {8, 9, 7}, {2, 3, 1}};
    const int move = c->getMoveType();
    const int turn = c->getTurnType();
    // Move 1 with turn 2 gives 7, forward and left. A value outside the table gives 0 instead of
    // reading beyond the array.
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

// Plays an action on the selected objects and returns whether the acting object was among them,
// which tells the caller that its own action has been switched.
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
    // The list is held while actions are played on its members.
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
        // The acting object is recognised by kind and instance id together, as instances of one
        // kind share the object id.
        if (objectIdOf(target) == ownObjectId && target->getInstanceId() == ownInstanceId)
            self = true;
        // A qualifier of 0 or more names one instance, so the search ends with the first match.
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
    // Neither 0 nor -1 names a direction to move in, so the display direction is calculated
    // instead.
    if (n == 0 || n == -1)
        n = _object->calcDispDirection(nullptr);
    // Opposite keys on the keypad add up to 10: 6 becomes 4, and 9 becomes 1.
    if (c->getReverse())
        n = 10 - n;
    _object->getObjectMovement()->setDisplayDistanceMove(getDirectionVectorFromDirectionNo(n),
                                                         static_cast<float>(c->getMoveDistance()));
}

} // namespace vexa
