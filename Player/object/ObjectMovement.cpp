/*
 * Works out how far an object moves in a frame and keeps the state that lasts between frames.
 * update adds the object's own move to _vertVelocity, the jump and gravity velocity carried from
 * frame to frame, and corrects the sum for walls, ceilings and floors. A forced move, a course and
 * a self-carrying loop may then replace the result, in that order, so the later one wins. Wall
 * values are temporary changes that go back to their base at the end of update, and the speed
 * timers are stepped only while one of them is awake.
 */
#include "object/ObjectMovement.h"

#include "GameManager.h"
#include "data/ObjectActionData.h"
#include "data/ObjectData.h"
#include "data/PlayObjectData.h"
#include "data/PlayVariableData.h"
#include "debug/DebugManager.h"
#include "object/Object.h"
#include "object/ObjectAction.h"
#include "base/CCDirector.h"
#include "collision/TileWall.h"
#include "physics/CCPhysicsBody.h"
#include "physics/CCPhysicsShape.h"
#include "scene/Scene.h"

#include <cmath>
#include <new>

namespace vexa {

namespace {

// The side opposite to gravity on its dominant axis (ties go to the vertical one).
int ceilingSide(const cocos2d::Vec2& g)
{
    // Gravity (0, -1) gives kWallUp; (3, -1) is mostly sideways and gives kWallLeft. The result is
    // a bit to be tested against the wall bits.
    if (g.y > 0.0f)
        return std::fabs(g.y) >= std::fabs(g.x) ? kWallDown : (g.x > 0.0f ? kWallLeft : kWallRight);
    if (g.y < 0.0f)
        return std::fabs(g.y) >= std::fabs(g.x) ? kWallUp : (g.x > 0.0f ? kWallLeft : kWallRight);
    // Reached when g.y is 0. With no gravity at all there is no ceiling, and 0 matches no wall
    // bit.
    if (g.x == 0.0f)
        return 0;
    return g.x > 0.0f ? kWallLeft : kWallRight;
}

// The side gravity points to, on its dominant axis.
int floorSide(const cocos2d::Vec2& g)
{
    // Mirrors ceilingSide: (0, -1) gives kWallDown and (3, -1) gives kWallRight.
    if (g.y < 0.0f)
        return std::fabs(g.y) >= std::fabs(g.x) ? kWallDown : (g.x > 0.0f ? kWallRight : kWallLeft);
    if (g.y > 0.0f)
        return std::fabs(g.y) >= std::fabs(g.x) ? kWallUp : (g.x > 0.0f ? kWallRight : kWallLeft);
    if (g.x == 0.0f)
        return 0;
    return g.x > 0.0f ? kWallRight : kWallLeft;
}

// The part of v along the unit vector g, per axis, counted only where both point the same way.
cocos2d::Vec2 alongGravity(const cocos2d::Vec2& g, const cocos2d::Vec2& v)
{
    // The sign comes from v, the weight from g. With g = (0.6, -0.8), v = (5, -10) gives (3, -8),
    // while v = (-5, -10) gives (0, -8).
    auto component = [](float gc, float vc) { return (gc > 0.0f && vc > 0.0f) || (gc < 0.0f && vc < 0.0f) ? std::fabs(gc) * vc : 0.0f; };
    return cocos2d::Vec2(component(g.x, v.x), component(g.y, v.y));
}

} // namespace

ObjectMovement::Value* ObjectMovement::Value::create(float value)
{
    auto* result = new (std::nothrow) Value();
    if (result && result->init(value)) {
        result->autorelease();
        return result;
    }
    delete result;
    return nullptr;
}

bool ObjectMovement::Value::init(float value)
{
    // The base is what restore goes back to; the current value may be altered for a while.
    _baseValue = _currentValue = value;
    _hold = _changed = false;
    return true;
}

void ObjectMovement::Value::restore()
{
    // A held value keeps its change. The changed mark stays set meanwhile, so the first restore
    // after the hold ends still resets it.
    if (_hold || !_changed)
        return;
    _currentValue = _baseValue;
    _changed = false;
}

ObjectMovement::TimerFloat* ObjectMovement::TimerFloat::create(float value)
{
    auto* result = new (std::nothrow) TimerFloat();
    if (result && result->init(value)) {
        result->autorelease();
        return result;
    }
    delete result;
    return nullptr;
}

bool ObjectMovement::TimerFloat::init(float value)
{
    if (!EventTimer::init())
        return false;
    _value = _target = _start = _previous = value;
    // A weighted mean of start and target: from 10 to 20 over 2 seconds, 0.5 seconds in, it is
    // (1.5 * 10 + 0.5 * 20) / 2 = 12.5.
    setProcessingFunc([this](float) {
        _previous = _value;
        // A zero duration reaches the target through the end callback; the last step lands on it
        // exactly.
        if (_start == _target || _duration <= 0.0f || _elapsed >= _duration)
            _value = _target;
        else
            _value = ((_duration - _elapsed) * _start + _elapsed * _target) / _duration;
    });
    setEndFunc([this]() {
        _previous = _value;
        _value = _target;
    });
    return true;
}

void ObjectMovement::TimerFloat::start(float seconds, const std::function<void()>& endCallback)
{
    EventTimer::start(seconds, endCallback);
    // The owner skips its timers while they rest, so a start has to wake it or the value would
    // stay where it is.
    wakeOwner();
}

void ObjectMovement::TimerFloat::end()
{
    EventTimer::end();
    // Ending can change the value as well, so the owner must run once more and refresh its resting
    // copies.
    wakeOwner();
}

void ObjectMovement::TimerFloat::wakeOwner()
{
    if (_owner)
        _owner->_speedTimersRunning = true;
}

void ObjectMovement::TimerFloat::setValue(float target, float seconds)
{
    // At rest the request is compared with the current value, while running with the target.
    // Repeating the same request each frame therefore does not restart the change.
    if (getState() == kStateIdle ? target == _value : target == _target)
        return;
    // A change that interrupts another starts from the old target, not from the value reached.
    // Going from 0 to 10 and now at 5, a request for 20 jumps to 10 and runs on from there.
    _start = _target;
    _value = _target;
    _target = target;
    // With no duration the new value is readable at once, without waiting for the next update.
    if (seconds == 0.0f)
        _value = target;
    start(seconds);
}

ObjectMovement* ObjectMovement::create(Object* object)
{
    auto* result = new (std::nothrow) ObjectMovement();
    if (result && result->init(object)) {
        result->autorelease();
        return result;
    }
    delete result;
    return nullptr;
}

ObjectMovement::~ObjectMovement()
{
    // The timers are reference counted and may outlive this object, so their pointer back to it is
    // cleared before they are released.
    for (TimerFloat* timer : {_moveSpeed, _upDownMoveSpeed, _turnSpeed}) {
        if (timer)
            timer->_owner = nullptr;
    }
    for (cocos2d::Ref* member : std::initializer_list<cocos2d::Ref*>{
             _wallMoveSpeed, _wallJump, _wallSlip, _wallGravityEffect, _moveVelocityList, _forceMove, _wallFriction,
             _moveSpeed, _upDownMoveSpeed, _turnSpeed}) {
        // Members can still be null when init failed part way.
        if (member)
            member->release();
    }
}

bool ObjectMovement::init(Object* object)
{
    if (!object)
        return false;
    // Set before the values are made, because isAcceleration reads the object's data to choose the
    // starting wall slip.
    _object = object;
    setWallMoveSpeed(Value::create(0.0f));
    setWallJump(Value::create(0.0f));
    setWallSlip(Value::create(isAcceleration() ? 50.0f : 0.0f));
    setWallGravityEffect(Value::create(100.0f));
    // Made one after the other, the wall values every frame reads and resets lie close together.
    setWallFriction(Value::create(0.0f));
    _direction = _directionForce = cocos2d::Vec2::ZERO;
    setMoveVelocityList(cocos2d::__Array::create());
    setMoveSpeed(TimerFloat::create(0.0f));
    setUpDownMoveSpeed(TimerFloat::create(0.0f));
    setTurnSpeed(TimerFloat::create(0.0f));
    setForceMove(ForceMove::create(object));
    // If any part could not be made, create deletes the whole object, so later code can use these
    // members unchecked.
    return _wallMoveSpeed && _wallJump && _wallSlip && _wallGravityEffect && _moveVelocityList && _wallFriction &&
           _moveSpeed && _upDownMoveSpeed && _turnSpeed && _forceMove;
}

void ObjectMovement::adoptSpeedTimer(TimerFloat*& member, TimerFloat* value)
{
    // Detached before retainInto, which may let go of the last reference to the old timer.
    if (member && member != value)
        member->_owner = nullptr;
    if (value)
        value->_owner = this;
    retainInto(member, value);
    // Forces one pass of updateSpeedTimers, so the resting copies are taken from the new timer.
    _speedTimersRunning = true;
}

void ObjectMovement::updateSpeedTimers(float dt)
{
    if (!_speedTimersRunning)
        return;
    // A timer started meanwhile, even by another's callback, wakes them again.
    _speedTimersRunning = false;
    for (TimerFloat* timer : {_moveSpeed, _upDownMoveSpeed, _turnSpeed}) {
        timer->update(dt);
        // The flag is combined with its own current value, so that a wake-up made by a callback
        // during this loop is not lost.
        _speedTimersRunning = _speedTimersRunning || timer->getState() != EventTimer::kStateIdle;
    }
    // An idle timer's value changes only through a start or an end, which wake the timers again.
    if (!_speedTimersRunning) {
        // Copied once all three timers are idle. The copies stay valid until a start, an end or a
        // new timer wakes them.
        _restingMoveSpeed = _moveSpeed->getValue();
        _restingUpDownMoveSpeed = _upDownMoveSpeed->getValue();
    }
}

void ObjectMovement::setMoveVelocityList(cocos2d::__Array* list)
{
    retainInto(_moveVelocityList, list);
}

bool ObjectMovement::isAcceleration() const
{
    const data::ObjectData* definition = _object->getObjectData();
    if (!definition)
        return false;
    // Each of the three move types has its own acceleration setting; any other type counts as not
    // accelerating.
    switch (definition->getMoveType()) {
    case kMoveNormal: return definition->getNormalAccelMove();
    case kMoveTank: return definition->getTankAccelMove();
    case kMoveCar: return definition->getCarAccelMove();
    default: return false;
    }
}

bool ObjectMovement::isFreeMovingEnabled() const
{
    // The debug menu's wall pass lets player objects fly: only a menu that exists can be on.
    const DebugManager* debug = DebugManager::getExistingInstance();
    if (!debug || !debug->getWallPass())
        return false;
    const data::ObjectData* definition = _object ? _object->getObjectData() : nullptr;
    return definition && definition->getType() == data::ObjectData::PlayerGroup;
}

void ObjectMovement::setDirection(const cocos2d::Vec2& direction)
{
    // Read before the assignment, since afterwards getDirection could already give the new
    // heading.
    _directionOld = getDirection();
    _direction = direction;
    // A new direction lets takeOldX and takeOldY record again.
    _directionOldXKept = _directionOldYKept = false;
}

void ObjectMovement::setDirectionForce(const cocos2d::Vec2& direction)
{
    _directionOld = getDirection();
    _directionForce = direction;
    _directionForceFlag = true;
    _directionOldXKept = _directionOldYKept = false;
}

void ObjectMovement::takeOldX()
{
    // Keeps the first recording until a direction is set or reset is called. If x is 1 and resetX
    // runs twice, the first call stores 1; without the flag the second would overwrite it with 0.
    if (_directionOldXKept)
        return;
    _directionOld.x = getDirection().x;
    _directionOldXKept = true;
}

void ObjectMovement::takeOldY()
{
    if (_directionOldYKept)
        return;
    _directionOld.y = getDirection().y;
    _directionOldYKept = true;
}

void ObjectMovement::resetDirectionForce()
{
    // The old heading has to be taken before the forced one is cleared below.
    takeOldX();
    takeOldY();
    _directionForce = cocos2d::Vec2::ZERO;
    _directionForceFlag = false;
    _distanceMoveFlag = false;
    _distanceMoved = cocos2d::Vec2::ZERO;
    _distanceMoveLimit = 0.0f;
}

void ObjectMovement::reset()
{
    _moveX = _moveY = 0.0f;
    _moveVelocity = _vertVelocity = cocos2d::Vec2::ZERO;
    _direction = _directionForce = cocos2d::Vec2::ZERO;
    _directionForceFlag = _directionOldXKept = _directionOldYKept = false;
    _ignoredJump = _ignoredGravity = false;
    // Marking the values as changed makes the next restore put the base back, except in those that
    // are held.
    for (Value* value : {_wallMoveSpeed, _wallJump, _wallSlip, _wallGravityEffect})
        value->setChanged(true);
    _moveVelocityList->removeAllObjects();
    _wallMoveX = _wallMoveY = 0.0f;
}

void ObjectMovement::resetX()
{
    // Does nothing for move types other than normal, or while the current action ignores move
    // input. An object without a definition is still reset.
    const data::ObjectData* definition = _object->getObjectData();
    const ObjectAction* action = _object->getCurrentObjectAction();
    if ((definition && definition->getMoveType() != kMoveNormal) ||
        (action && action->getObjectActionData() && action->getObjectActionData()->getIgnoreMoveInput()))
        return;
    // Must precede the zeroing below, which wipes the heading to be remembered.
    takeOldX();
    _moveX = 0.0f;
    _moveVelocity.x = 0.0f;
    _vertVelocity.x = 0.0f;
    // A bouncing pattern keeps its heading: it reflects it itself.
    if (!_object->isTemplateMoveActive() || !_object->getObjectTemplateMove()->isBoundMove()) {
        _direction.x = 0.0f;
        _directionForce.x = 0.0f;
    }
}

void ObjectMovement::resetY()
{
    // The vertical counterpart of resetX, under the same conditions; the horizontal axis is left
    // alone.
    const data::ObjectData* definition = _object->getObjectData();
    const ObjectAction* action = _object->getCurrentObjectAction();
    if ((definition && definition->getMoveType() != kMoveNormal) ||
        (action && action->getObjectActionData() && action->getObjectActionData()->getIgnoreMoveInput()))
        return;
    takeOldY();
    _moveY = 0.0f;
    _moveVelocity.y = 0.0f;
    _vertVelocity.y = 0.0f;
    // A bouncing pattern keeps its heading: it reflects it itself.
    if (!_object->isTemplateMoveActive() || !_object->getObjectTemplateMove()->isBoundMove()) {
        _direction.y = 0.0f;
        _directionForce.y = 0.0f;
    }
}

void ObjectMovement::setSpeeds(float moveSpeed, float upDownMoveSpeed, float turnSpeed, float seconds)
{
    // Each timer decides for itself whether the request is new, so a speed that does not change is
    // not restarted with the others.
    _moveSpeed->setValue(moveSpeed, seconds);
    _upDownMoveSpeed->setValue(upDownMoveSpeed, seconds);
    _turnSpeed->setValue(turnSpeed, seconds);
}

float ObjectMovement::variable(int id) const
{
    const data::PlayObjectData* play = _object->getPlayObjectData();
    const data::PlayVariableData* value = play ? play->getVariableData(id) : nullptr;
    // A missing play object or variable reads as 0.
    return value ? static_cast<float>(value->getValue()) : 0.0f;
}

void ObjectMovement::update(float dt)
{
    _canMoveLift = false;
    // The velocity of the last frame, needed further down to see whether the jump has passed its
    // top.
    const cocos2d::Vec2 prev = _vertVelocity;
    // Taken before jump runs, so that a jump beginning in this frame can be told from one already
    // in the air.
    const bool wasJumping = _object->getJumping();
    cocos2d::Vec2 mv = move(dt);
    const cocos2d::Vec2 jv = jump(dt);
    const cocos2d::Vec2 gv = gravity(dt);
    const float w = water();
    const float ts = _object->getTimeScale();
    const bool jumpStarted = !wasJumping && _object->getJumping();
    // Water scales what jump and gravity add in this frame, not the object's own move or the
    // velocity already gathered.
    const cocos2d::Vec2 add = (jv + gv) * w;
    // A jump already in the air keeps its arc when the time scale changes.
    if (_preTimeScale != ts) {
        // Going from time scale 1 to 0.5 turns a carried velocity of 6 into 3. An old scale of 0
        // gives no ratio, so the velocity becomes 0 instead of being divided by zero.
        if (wasJumping && jv == cocos2d::Vec2::ZERO)
            _vertVelocity *= _preTimeScale == 0.0f ? 0.0f : ts / _preTimeScale;
        _preTimeScale = ts;
    }
    cocos2d::Vec2 nv = _vertVelocity + add;
    _gravity = gv;
    const data::ObjectData* definition = _object->getObjectData();
    cocos2d::Vec2 g = gv.getNormalized();
    if (definition && definition->getLimitFalldownAmount()) {
        const float limit = static_cast<float>(definition->getMaxFalldownAmount());
        const cocos2d::Vec2 c = alongGravity(g, nv);
        // Only the part along gravity is cut. With gravity down, a limit of 8 and nv = (2, -12),
        // that part is (0, -12) and the result is (2, -8), leaving the sideways speed intact.
        if (c.length() > limit)
            nv = nv - c + g * limit;
    }
    const int tileBits = _object->getTileWallBit();
    const int objectBits = _object->getObjectSameLayerWallBit();
    const int slopeBits = _object->getSlopeBit();
    const int ceiling = ceilingSide(g);
    // Slopes are tested against the vertical sides only, so sideways gravity has no ceiling slope.
    const int ceilingSlope = g.y > 0.0f ? kWallDown : (g.y < 0.0f ? kWallUp : 0);
    if (((ceiling & tileBits) || (ceiling & objectBits) || (ceilingSlope & slopeBits)) && _object->getJumping()) {
        // Bumping the ceiling drops the remaining upward speed and leaves this frame's gravity, so
        // the object begins to fall at once. It applies when the jump does not itself push the way
        // gravity does.
        if ((jv.y <= 0.0f && gv.y > 0.0f) || (jv.y >= 0.0f && gv.y < 0.0f))
            nv = gv;
    }
    // Falling is read here before it is worked out anew below. Pressing into a wall, or having
    // been moved back horizontally, cancels the sideways move.
    if (_object->getFalling()) {
        if ((tileBits & kWallRight) && mv.x > 0.0f)
            mv.x = 0.0f;
        else if ((tileBits & kWallLeft) && mv.x < 0.0f)
            mv.x = 0.0f;
        else if (_object->getReturnedPos().x != 0.0f)
            mv.x = 0.0f;
    }
    const int floor = floorSide(g);
    if (g.y < 0.0f)
        _canMoveLift = true;
    _object->setFalling(fallsAlongSceneGravity(nv));
    _object->setOnFloor(false);
    // Floor contact clears the carried velocity, so gravity does not pile up while standing. The
    // frame in which a jump starts is left out, because the object still touches the floor and
    // would lose its take-off speed.
    if (((floor & tileBits) || (floor & objectBits) || (floor & slopeBits)) && !jumpStarted) {
        nv = cocos2d::Vec2::ZERO;
        _object->setFalling(false);
        _object->setOnFloor(true);
    }
    _moveX = mv.x + nv.x;
    _moveY = mv.y + nv.y;
    // The top is where the vertical velocity changes sign, for example from 2 to -1. A starting
    // jump is excluded, since going from 0 to 5 would also pass the test and end the jump
    // immediately.
    if (!jumpStarted && _object->getJumping())
        _object->setJumpTop((prev.y >= 0.0f && nv.y <= 0.0f) || (prev.y <= 0.0f && nv.y >= 0.0f));
    else
        _object->setJumpTop(false);
    if (_object->getJumping() && _object->getJumpTop())
        _object->setJumping(false);
    if (_forceMoveRunning) {
        _forceMove->update(dt);
        // Asked again after the step, because the forced move may finish in it; the normal move
        // then stands for this frame.
        _forceMoveRunning = _forceMove->isActive();
        if (_forceMoveRunning) {
            const cocos2d::Vec2 forced = _forceMove->getMove();
            _moveX = forced.x;
            _moveY = forced.y;
            // Clearing the velocity means no fall speed is left over when the forced move ends.
            nv = cocos2d::Vec2::ZERO;
        }
    }
    // A course takes the object over: its displacement replaces the frame's move.
    if (_object->isCourseMoveActive()) {
        ObjectCourseMove* course = _object->getObjectCourseMove();
        course->update(dt);
        // The course may have stopped during its update, in which case its displacement is not
        // used.
        if (course->isMoving()) {
            _moveX = course->getMove().x;
            _moveY = course->getMove().y;
            nv = cocos2d::Vec2::ZERO;
        }
    }
    // A loop that carries the object places it itself.
    if (_object->isMovingAutoOnLoop()) {
        _moveX = _moveY = 0.0f;
        nv = cocos2d::Vec2::ZERO;
    }
    // Runs after all the replacements, so it receives the displacement finally chosen.
    updateObjectTemplateMove(cocos2d::Vec2(_moveX, _moveY), gv);
    pushTouchedBodies(mv + nv);
    // Stored for the next frame, which adds its own jump and gravity to it.
    _vertVelocity = nv;
    // Comes after the wall values have served this frame; a change lasts beyond it only when held.
    restoreWallValues();
    updateSpeedTimers(dt);
}

bool ObjectMovement::fallsAlongSceneGravity(const cocos2d::Vec2& velocity) const
{
    // The velocity turned so that the scene's gravity points down: falling when it points down
    // too. Gravity straight down turns by no angle at all.
    const cocos2d::Vec2 direction = velocity.getNormalized();
    const cocos2d::Vec2 sceneDown = sceneGravity();
    // The common case skips the angle work. The finite test sends an infinite value to the general
    // path.
    if (sceneDown.x == 0.0f && sceneDown.y < 0.0f && std::isfinite(sceneDown.y))
        return direction.y < 0.0f;
    const float angle = cocos2d::Vec2(0.0f, -1.0f).getAngle(sceneDown.getNormalized());
    // With gravity (1, 0) the angle is 90 degrees, so a velocity of (3, 0) turns to (0, -1) and
    // counts as falling. A zero velocity stays zero and does not.
    return direction.rotateByAngle(cocos2d::Vec2::ZERO, -angle).y < 0.0f;
}

void ObjectMovement::pushTouchedBodies(const cocos2d::Vec2& m)
{
    // Most objects have no body: their frames read nothing more.
    cocos2d::Node* node = _object->getphysicsNode();
    cocos2d::PhysicsBody* own = node ? node->getPhysicsBody() : nullptr;
    if (!own)
        return;
    cocos2d::__Array* touched = _object->getHitPhysicsObjList();
    if (!touched)
        return;
    for (ssize_t i = 0; i < touched->count(); ++i) {
        auto* hit = dynamic_cast<Object::HitPhysicsObjData*>(touched->getObjectAtIndex(i));
        if (!hit)
            break;
        const cocos2d::Vec2& d = hit->getNormal();
        const bool below = d.y < 0.0f && m.y < 0.0f;
        // Acts when the movement and the normal point the same way on an axis, so bodies the
        // object moves away from are skipped.
        if (!((d.y > 0.0f && m.y > 0.0f) || (d.x > 0.0f && m.x > 0.0f) || (d.x < 0.0f && m.x < 0.0f) || below))
            continue;
        // Moving down onto a body counts as standing on a floor, even where no tile lies beneath.
        if (below) {
            _object->setFalling(false);
            _object->setOnFloor(true);
        }
        cocos2d::PhysicsBody* body = hit->getBody();
        const float massSum = body->getMass() + own->getMass();
        if (massSum <= 0.0f)
            continue;
        // The reduced mass of the pair: 2 and 6 give 12 / 8 = 1.5. The check above keeps the
        // divisor positive.
        const float mu = body->getMass() * own->getMass() / massSum;
        const auto& shapes = body->getShapes();
        const float density = shapes.empty() ? 0.0f : shapes.front()->getDensity();
        // The impulse follows the difference in velocity, so a body already moving along with the
        // object gets none. With a difference of 3, density 2 and mu 1.5 it is 9.
        body->applyImpulse((m - body->getVelocity()) * (density * mu), cocos2d::Vec2::ZERO);
    }
}

void ObjectMovement::restoreWallValues()
{
    for (Value* value : {_wallMoveSpeed, _wallJump, _wallSlip, _wallGravityEffect, _wallFriction})
        value->restore();
}

void ObjectMovement::prefetchValues() const
{
    for (const Value* value : {_wallMoveSpeed, _wallJump, _wallSlip, _wallGravityEffect, _wallFriction}) {
        if (value)
            value->prefetch();
    }
    // At rest update does not step the timers, so there is no need to load them.
    if (!_speedTimersRunning)
        return;
    for (const TimerFloat* speed : {_moveSpeed, _upDownMoveSpeed}) {
        if (speed)
            speed->prefetch();
    }
}

void ObjectMovement::startForceMoveTime(const cocos2d::Vec2& start, const cocos2d::Vec2& end, float step)
{
    if (!_forceMove)
        return;
    _forceMove->startStep(start, end, step);
    // Without this flag update would not step the forced move.
    _forceMoveRunning = true;
}

void ObjectMovement::startForceMoveParam(const cocos2d::Vec2& start, const cocos2d::Vec2& end, float speed)
{
    // The forced heading points from start to end. It is set even when there is no forced move to
    // run.
    setDirectionForce((end - start).getNormalized());
    const float interval = static_cast<float>(cocos2d::Director::getInstance()->getAnimationInterval());
    if (!_forceMove)
        return;
    // The last argument grows with the distance: a frame interval of 1/60 second and a length of
    // 120 give 2.
    _forceMove->startSpeed(start, end, speed, interval * (end - start).length());
    _forceMoveRunning = true;
}

void ObjectMovement::setDisplayDistanceMove(const cocos2d::Vec2& direction, float distance)
{
    setDirectionForce(direction);
    _distanceMoveFlag = true;
    // The distance covered starts again from zero, so a second call does not count what an earlier
    // one moved. resetDirectionForce clears the flag, the distance and the limit together.
    _distanceMoved = cocos2d::Vec2::ZERO;
    _distanceMoveLimit = distance;
}

} // namespace vexa
