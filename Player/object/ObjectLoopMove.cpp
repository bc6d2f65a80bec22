/*
 * Carries an object round a loop course. startMove records the rotation, speed and velocity at
 * entry, each update takes a position and an angle from the course and applies them to the object,
 * and finishMove puts the rotation back and lets the course go. A non-null _course is itself the
 * running state, so changes go through setCourse, which also informs the object. update does not
 * advance _moveDist; it passes this object to moveCourse.
 */
#include "object/ObjectLoopMove.h"

#include "animation/Player.h"
#include "data/ObjectData.h"
#include "data/OthersLoopData.h"
#include "object/Object.h"
#include "object/ObjectMovement.h"
#include "object/OthersLoopCourse.h"
#include "scene/Scene.h"
#include "scene/SceneLayer.h"

#include <cmath>
#include <new>

namespace vexa {

ObjectLoopMove* ObjectLoopMove::create(Object* object)
{
    auto* result = new (std::nothrow) ObjectLoopMove();
    if (result && result->init(object)) {
        result->autorelease();
        return result;
    }
    delete result;
    return nullptr;
}

ObjectLoopMove::~ObjectLoopMove()
{
    // Released directly, because setCourse would also call the object, which is a plain pointer
    // not kept alive here.
    if (_course)
        _course->release();
}

bool ObjectLoopMove::init(Object* object)
{
    _object = object;
    // A null object makes create fail, so the other methods use _object unchecked.
    return object != nullptr;
}

bool ObjectLoopMove::getMovingAuto() const
{
    return _course && _course->getLoopData() && _course->getLoopData()->getMoveToEnd();
}

void ObjectLoopMove::startMove(OthersLoopCourse* course, bool fromExit)
{
    if (!course)
        return;
    setCourse(course);
    _reverseMove = fromExit;
    _startRotation = _object->getRotation();
    // A distance, not a rate per second: positions that differ by (3, 4) give a speed of 5.
    _startSpeed = (_object->getOldPosition() - _object->getPosition()).length();
    // A backwards run starts at the full length of the course, a forward one at 0.
    _moveDist = fromExit ? course->getLength() : 0.0f;
    _moveToRight = fromExit ? course->getMoveToRightExit() : course->getMoveToRightEnter();
    if (getMovingAuto() && _object->getPlayer())
        _object->getPlayer()->continuePlayCurrentAnime();
    _moveVelocity = _object->getObjectMovement()->getMoveVelocity();
}

void ObjectLoopMove::update(float /*dt*/)
{
    if (!_course)
        return;
    ObjectMovement* movement = _object->getObjectMovement();
    const data::ObjectData* definition = _object->getObjectData();
    const bool accel = definition && definition->getNormalAccelMove();
    const bool automatic = getMovingAuto();
    // A loop run by hand follows the object's current horizontal speed.
    float speed = _startSpeed;
    // Scales the entry speed by the ratio of horizontal velocities: entered at 5 with x velocity
    // 4, now 2, gives 2.5. The test on _moveVelocity.x avoids dividing by zero.
    if (!automatic && accel && std::fabs(_moveVelocity.x) > 0.0f)
        speed = _startSpeed * std::fabs(movement->getMoveVelocity().x) / std::fabs(_moveVelocity.x);
    float angle = 0.0f;
    bool ended = false;
    _currentPos = _course->moveCourse(this, _object->getTimeScale(), speed, angle, ended);
    // The angle is added to the entry rotation, not to the current one, so it does not build up
    // from frame to frame.
    _object->setRotation(_startRotation + angle);
    const Scene* scene = _object->getSceneLayer() ? _object->getSceneLayer()->getScene() : nullptr;
    _object->setPosition(Scene::getPositionCocos2dFromScene(_currentPos, scene));
    if (automatic) {
        // It leaves at the speed it entered.
        movement->setMoveVelocity(_moveVelocity);
    } else {
        const int n = _object->getInputDirectionId();
        // Direction ids 3, 6 and 9 count as holding on when the loop runs to the right, 1, 4 and 7
        // when it runs to the left.
        const bool holding = _moveToRight ? (n == 3 || n == 6 || n == 9) : (n == 1 || n == 4 || n == 7);
        if (!holding) {
            if (accel)
                movement->setMoveVelocity(cocos2d::Vec2::ZERO);
            finishMove();
            return;
        }
    }
    if (ended)
        finishMove();
}

void ObjectLoopMove::finishMove()
{
    if (!_course)
        return;
    _object->setRotation(_startRotation);
    // Must come before setCourse(nullptr), since getMovingAuto reads the course.
    if (getMovingAuto() && _object->getPlayer())
        _object->getPlayer()->stopAnimeContinuePlaying();
    setCourse(nullptr);
}

void ObjectLoopMove::setCourse(OthersLoopCourse* course)
{
    // Kept while it is run, in case its layer lets it go first.
    if (course)
        course->retain();
    // The new course was retained first, so passing the one already held cannot destroy it when
    // the previous reference is released.
    OthersLoopCourse* previous = _course;
    _course = course;
    _object->setLoopMoveActive(course != nullptr);
    if (previous)
        previous->release();
}

} // namespace vexa
