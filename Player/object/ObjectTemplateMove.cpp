/*
 * Runs one move command as a small state machine. start stores the command and sets kStateStart,
 * update picks the handler by move type, and the handler steers through playDirectionMove until
 * kStateEnd, where finish drops the command. Patrol and random moves time their legs with the
 * shared timer, and _directionFlag has a different meaning in each. Without a command update does
 * nothing.
 */
#include "object/ObjectTemplateMove.h"

#include "GeometryUtils.h"
#include "Random.h"
#include "collision/TileWall.h"
#include "data/ObjectActionData.h"
#include "data/PlayObjectData.h"
#include "object/Object.h"
#include "object/ObjectAction.h"
#include "object/ObjectMovement.h"
#include "scene/Scene.h"
#include "scene/SceneLayer.h"

#include <new>

namespace vexa {

ObjectTemplateMove* ObjectTemplateMove::create(Object* object)
{
    auto* result = new (std::nothrow) ObjectTemplateMove();
    if (result && result->init(object)) {
        result->autorelease();
        return result;
    }
    delete result;
    return nullptr;
}

bool ObjectTemplateMove::init(Object* object)
{
    _object = object;
    setMoveTimer(EventTimer::create());
    // Fails without an object or timer, because the other methods use both unchecked.
    return object && getMoveTimer();
}

void ObjectTemplateMove::setObjCommand(data::ObjectCommandTemplateMoveData* command)
{
    // finish passes null here to let go of the command, which also clears the object's active
    // flag.
    _objCommand.reset(command);
    if (_object)
        _object->setTemplateMoveActive(command != nullptr);
}

void ObjectTemplateMove::start(data::ObjectCommandTemplateMoveData* command)
{
    setObjCommand(command);
    // The timer is left alone: patrol and random moves start it in their own first update.
    setState(kStateStart);
    resetMoveInfo();
    setBoundColliedWall(false);
}

void ObjectTemplateMove::end()
{
    // Only marks the end. Clearing the forced direction and the command is left to finish, which
    // the handler calls on the next update.
    setState(kStateEnd);
}

void ObjectTemplateMove::setMoveInfo(bool locked, const cocos2d::Vec2& direction)
{
    _locked = locked;
    _lockedDirection = direction;
}

bool ObjectTemplateMove::isBoundMove() const
{
    return _objCommand.get() && _objCommand.get()->getMoveType() == data::ObjectCommandTemplateMoveData::Bound;
}

SceneLayer* ObjectTemplateMove::getSceneLayer() const
{
    return _object->getSceneLayer();
}

void ObjectTemplateMove::update(float dt)
{
    data::ObjectCommandTemplateMoveData* command = getObjCommand();
    if (!command)
        return;
    switch (command->getMoveType()) {
    case data::ObjectCommandTemplateMoveData::Horizontal: updatePatrol(dt, true); break;
    case data::ObjectCommandTemplateMoveData::Vertical: updatePatrol(dt, false); break;
    case data::ObjectCommandTemplateMoveData::Bound: updateBound(); break;
    case data::ObjectCommandTemplateMoveData::Random: updateRandom(dt); break;
    case data::ObjectCommandTemplateMoveData::TowardPlayer: updateTowardPlayer(true); break;
    case data::ObjectCommandTemplateMoveData::AwayFromPlayer: updateTowardPlayer(false); break;
    case data::ObjectCommandTemplateMoveData::Stop: updateStop(dt); break;
    default: break;
    }
}

void ObjectTemplateMove::playDirectionMove(double degrees)
{
    const cocos2d::Vec2 v = getDirectionVectorFromDegree(static_cast<float>(degrees));
    const int n = getDirectionNoFromDegree(static_cast<float>(degrees));
    // The action is re-entered only when the 8-way number changes. Angles sharing the current
    // number adjust the forced direction and leave the action running.
    if (n != _object->getMoveDirection()) {
        ObjectAction* current = _object->getCurrentObjectAction();
        // playAction re-enters the action, sets the jump flag of a jumpable one and runs the
        // next action update with zero time.
        _object->playAction(current ? current->getId() : -1, n, -1, false);
    }
    // Set last and on every call, so the force stands whatever the re-entered action did to the
    // movement.
    _object->getObjectMovement()->setDirectionForce(v);
}

void ObjectTemplateMove::startTimer(float seconds, float dt)
{
    _moveTimer.get()->start(seconds);
    _moveTimer.get()->update(dt);
}

bool ObjectTemplateMove::timerRanOut() const
{
    const EventTimer::EnumState state = _moveTimer.get()->getState();
    // Idle counts as run out too, so a timer that is not running cannot hold up the next leg.
    return state == EventTimer::kStateEnd || state == EventTimer::kStateIdle;
}

void ObjectTemplateMove::finish(bool endTimer)
{
    _object->getObjectMovement()->resetDirectionForce();
    // This may free the command, so callers must not read it after finish; updatePatrol copies
    // what it needs beforehand.
    setObjCommand(nullptr);
    setState(kStateNone);
    if (endTimer)
        _moveTimer.get()->end();
}

void ObjectTemplateMove::updatePatrol(float dt, bool horizontal)
{
    data::ObjectCommandTemplateMoveData* command = getObjCommand();
    const bool infinite = horizontal ? command->getHorizontalInfinite() : command->getVerticalInfinite();
    const int duration300 = horizontal ? command->getHorizontalMoveDuration300() : command->getVerticalMoveDuration300();
    // Durations are stored in 300ths of a second: 450 gives 1.5 seconds. An infinite patrol gets a
    // 1 second timer, which the zero update at the end of this method does not advance.
    const float seconds = infinite ? 1.0f : static_cast<float>(duration300) / 300.0f;
    // directionFlag: running right (horizontal) or down (vertical).
    const float forwardAngle = horizontal ? 90.0f : 180.0f;
    // Angles run clockwise from up, so 270 is left and 0 is up.
    const float backAngle = horizontal ? 270.0f : 0.0f;
    switch (getState()) {
    case kStateStart:
        _directionFlag = horizontal ? command->getHorizontalMoveStartRight() : command->getVerticalMoveStartDown();
        playDirectionMove(_directionFlag ? forwardAngle : backAngle);
        startTimer(seconds, dt);
        setState(kStateRunning);
        break;
    case kStateRunning:
        if (timerRanOut()) {
            // The flag still holds the leg just finished, so the opposite angle is played before
            // it flips. A horizontal patrol that began right at 90 now plays 270 with the flag
            // false, and the next turn plays 90 again.
            playDirectionMove(_directionFlag ? backAngle : forwardAngle);
            _directionFlag = !_directionFlag;
            startTimer(seconds, dt);
        }
        break;
    case kStateEnd:
        finish(true);
        break;
    default:
        break;
    }
    // An infinite patrol turns only when a wall or ledge ends its leg.
    _moveTimer.get()->update(infinite ? 0.0f : dt);
}

void ObjectTemplateMove::updateBound()
{
    switch (getState()) {
    case kStateStart:
        _boundAngle = startAngle();
        playDirectionMove(_boundAngle);
        setState(kStateRunning);
        break;
    case kStateRunning: {
        // Contact with other objects and with tile walls counts alike here; reflect treats the two
        // differently.
        const bool touching = _object->getWallObjectSides().touchedSides() != 0 || _object->getTileWallBit() != 0;
        ObjectMovement* movement = _object->getObjectMovement();
        if (touching) {
            if (movement->getMoveX() == 0.0f || movement->getMoveY() == 0.0f) {
                // Stuck on one axis: start over from the current heading.
                _boundAngle = startAngle();
                playDirectionMove(_boundAngle);
                setBoundColliedWall(false);
            }
            reflect();
        } else if (!getBoundColliedWall()) {
            // With nothing touched, reflect flips no axis: it replays the heading and sets the
            // flag. This branch then stays quiet until the flag is cleared, as start does.
            reflect();
        }
        break;
    }
    case kStateEnd:
        finish(false);
        break;
    default:
        break;
    }
}

void ObjectTemplateMove::reflect()
{
    cocos2d::Vec2 v = getDirectionVectorFromDegree(_boundAngle);
    const int bits = _object->getTileWallBit();
    const ObjectSideList& objects = _object->getWallObjectSides();
    // A tile wall flips an axis only while the heading points into it, so lasting contact does not
    // turn the object back into the wall. A touching object flips the axis whichever way it heads.
    // Going up and right at 45 degrees into a tile wall on the right gives up and left; walls
    // above and to the right flip both axes and send it straight back.
    if (objects.touches(kWallLeft | kWallRight) || (v.x < 0.0f && (bits & kWallLeft)) ||
        (v.x > 0.0f && (bits & kWallRight)))
        v.x = -v.x;
    if (objects.touches(kWallUp | kWallDown) || (v.y < 0.0f && (bits & kWallDown)) || (v.y > 0.0f && (bits & kWallUp)))
        v.y = -v.y;
    setBoundColliedWall(true);
    _boundAngle = getDegreeFromVector(v);
    playDirectionMove(_boundAngle);
}

// Tries the current movement direction, then the previous one, then the object's direction number,
// and falls back to a random angle. An object at rest thus still gets a heading.
float ObjectTemplateMove::startAngle() const
{
    ObjectMovement* movement = _object->getObjectMovement();
    cocos2d::Vec2 d = movement->getDirection();
    if (d.isZero())
        d = movement->getDirectionOld();
    if (!d.isZero())
        return getDegreeFromVector(d);
    // A negative number means no direction, and zero is a valid one.
    if (_object->getMoveDirection() >= 0)
        return getDegreeFromVector(getDirectionVectorFromDirectionNo(_object->getMoveDirection()));
    return randomAngle();
}

// Results run from 0 to 315 in steps of 45, in the degrees playDirectionMove takes.
float ObjectTemplateMove::randomAngle()
{
    // One of the eight directions, each equally likely.
    return 45.0f * static_cast<float>(Random::randomInt(0, 7));
}

void ObjectTemplateMove::updateRandom(float dt)
{
    data::ObjectCommandTemplateMoveData* command = getObjCommand();
    const float walk = static_cast<float>(command->getRandomMoveDuration300()) / 300.0f;
    const float pause = static_cast<float>(command->getRandomMoveStop300()) / 300.0f;
    switch (getState()) {
    case kStateStart:
        playDirectionMove(randomAngle());
        startTimer(walk, dt);
        // The first leg is a walk, so false makes the next one a pause.
        _directionFlag = false;
        setState(kStateRunning);
        break;
    case kStateRunning:
        // Walks and pauses alternate; directionFlag: the next leg is a walk.
        if (timerRanOut()) {
            if (_directionFlag) {
                playDirectionMove(randomAngle());
                startTimer(walk, dt);
            } else {
                // A pause only lifts the forced direction; the action is not re-entered, so the
                // object keeps its direction number.
                _object->getObjectMovement()->resetDirectionForce();
                startTimer(pause, dt);
            }
            _directionFlag = !_directionFlag;
        }
        break;
    case kStateEnd:
        finish(false);
        break;
    default:
        break;
    }
    _moveTimer.get()->update(dt);
}

void ObjectTemplateMove::updateTowardPlayer(bool toward)
{
    switch (getState()) {
    case kStateStart:
        // The first update only changes state; the search for a player begins on the next one.
        setState(kStateRunning);
        return;
    case kStateRunning:
        break;
    case kStateEnd:
        finish(false);
        return;
    default:
        return;
    }
    SceneLayer* layer = getSceneLayer();
    Scene* scene = layer ? layer->getScene() : nullptr;
    cocos2d::__Array* candidates =
        scene && layer ? scene->getObjectAllObjType(data::ObjectData::PlayerGroup, false, layer->getType()) : nullptr;
    const cocos2d::Vec2 own = _object->getCenterPosition();
    const int instanceId = _object->getInstanceId();
    Object* best = nullptr;
    float bestDistance = 0.0f;
    bool bestLocked = false;
    // A player this object has locked on wins over one it has not; among equals the nearest.
    for (ssize_t i = 0; candidates && i < candidates->count(); ++i) {
        auto* candidate = dynamic_cast<Object*>(candidates->getObjectAtIndex(i));
        if (!candidate)
            break;
        // The object may itself be in the player group and must not chase itself.
        if (candidate == _object)
            continue;
        const float distance = candidate->getCenterPosition().distance(own);
        const bool locked = candidate->getPlayObjectData() && candidate->getPlayObjectData()->isLocked(instanceId);
        // A locked player at 80 replaces an unlocked one at 50, though it is farther. An unlocked
        // one at 30 then fails to replace it, though nearer. At equal distance and equal lock
        // state the earlier candidate stays.
        const bool take = !best || (distance < bestDistance ? (locked || !bestLocked) : (locked && !bestLocked));
        if (take) {
            best = candidate;
            bestDistance = distance;
            bestLocked = locked;
        }
    }
    // Covers a missing layer or scene as well, since the list is then null and the loop does not
    // run. Past this point scene is therefore not null. The pattern finishes on the next update.
    if (!best) {
        setState(kStateEnd);
        return;
    }
    const cocos2d::Vec2 target = Scene::getPositionCocos2dFromScene(best->getCenterPosition(), scene);
    const cocos2d::Vec2 self = Scene::getPositionCocos2dFromScene(own, scene);
    // The order of subtraction picks the side. With the player straight to the right, approaching
    // gives 90 degrees and fleeing gives 270.
    playDirectionMove(getDegreeFromVector(toward ? target - self : self - target));
}

void ObjectTemplateMove::updateStop(float dt)
{
    // Start falls through to the end check below, so a stop command finishes within its first
    // update.
    if (getState() == kStateStart)
        setState(kStateEnd);
    if (getState() == kStateEnd)
        finish(false);
    _moveTimer.get()->update(dt);
}

} // namespace vexa
