// Forced moves: carried to a point by a fixed step per frame, or walked there with the object's
// own move steered toward it.
#include "object/ObjectMovement.h"

#include "object/Object.h"
#include "scene/Scene.h"
#include "scene/SceneLayer.h"

#include <algorithm>
#include <new>

namespace vexa {

// The result is autoreleased, so a caller that keeps it must retain it. Null comes back when the
// allocation or init fails.
ObjectMovement::ForceMove* ObjectMovement::ForceMove::create(Object* object)
{
    auto* result = new (std::nothrow) ForceMove();
    if (result && result->init(object)) {
        result->autorelease();
        return result;
    }
    delete result;
    return nullptr;
}

// Leaves the move inactive, so update does nothing until startStep or startSpeed has run. The
// object is stored without a retain and must outlive this record.
bool ObjectMovement::ForceMove::init(Object* object)
{
    _startPoint = _endPoint = _movePoint = _position = _direction = cocos2d::Vec2::ZERO;
    _step = _distance = _moved = _elapsed = _timeLimit = _speed = 0.0f;
    _active = false;
    _object = object;
    return true;
}

// The step is a distance per update, whatever dt is. From (0, 0) to (30, 40) with step 20 the
// updates move 20, 20 and 10, and a fourth one ends the move.
void ObjectMovement::ForceMove::startStep(const cocos2d::Vec2& start, const cocos2d::Vec2& end, float step)
{
    _startPoint = start;
    _endPoint = end;
    _step = step;
    _direction = (end - start).getNormalized();
    _distance = (end - start).length();
    _active = true;
    _elapsed = 0.0f;
    _moved = 0.0f;
    _movePoint = _position = start;
    _mode = kModeStep;
}

// The speed is a percentage of the object's own move, not a distance.
void ObjectMovement::ForceMove::startSpeed(const cocos2d::Vec2& start, const cocos2d::Vec2& end, float speed,
                                           float timeLimit)
{
    _startPoint = start;
    _endPoint = end;
    _direction = (end - start).getNormalized();
    _elapsed = 0.0f;
    _active = true;
    _timeLimit = timeLimit;
    _movePoint = _position = start;
    _mode = kModeSpeed;
    _speed = speed;
}

void ObjectMovement::ForceMove::update(float dt)
{
    if (!_active)
        return;
    _elapsed += dt;
    if (_mode == kModeStep)
        updateStep();
    else
        updateSpeed();
}

void ObjectMovement::ForceMove::updateStep()
{
    // The distance is divided by only while the move has not reached it, so never when it is 0.
    if (_moved == _distance) {
        // The end is noticed one update after the arrival, so the arriving step still counts as
        // active. Both points keep that last step, so isActive, not getMove, tells that the move
        // is over.
        _active = false;
        return;
    }
    // The min assigns _distance itself at the end, which lets the exact comparison above succeed.
    _moved = std::min(_distance, _moved + _step);
    _position = _movePoint;
    auto along = [this](float start, float end) {
        return start == end ? end : ((_distance - _moved) * start + _moved * end) / _distance;
    };
    _movePoint = cocos2d::Vec2(along(_startPoint.x, _endPoint.x), along(_startPoint.y, _endPoint.y));
}

void ObjectMovement::ForceMove::updateSpeed()
{
    ObjectMovement* movement = _object->getObjectMovement();
    // Rescales the move already stored for this frame, so that must be computed first. A speed of
    // 50 turns (4, 2) into (2, 1).
    const cocos2d::Vec2 mv = cocos2d::Vec2(movement->getMoveX(), movement->getMoveY()) * (_speed / 100.0f);
    movement->setMoveX(mv.x);
    movement->setMoveY(mv.y);
    const Scene* scene = _object->getSceneLayer() ? _object->getSceneLayer()->getScene() : nullptr;
    const cocos2d::Vec2 center = Scene::getPositionCocos2dFromScene(_object->getCenterPosition(), scene);
    const cocos2d::Vec2 next = center + mv;
    const cocos2d::Vec2 toEnd = _endPoint - center;
    movement->setDirectionForce(toEnd.getNormalized());
    // Cuts an overlong move to land on the end point. mv stays uncut, so the test below still sees
    // the overshoot.
    if (mv.length() > toEnd.length()) {
        movement->setMoveX(toEnd.x);
        movement->setMoveY(toEnd.y);
    }
    const cocos2d::Vec2 after = (_endPoint - next).getNormalized();
    bool finished;
    if (after == cocos2d::Vec2::ZERO) {
        finished = true;
    } else if (mv.getNormalized().dot(after) <= -1.0f + 1e-6f && mv != cocos2d::Vec2::ZERO) {
        // The target would lie behind the object after this move.
        movement->setMoveX(toEnd.x);
        movement->setMoveY(toEnd.y);
        finished = true;
    } else {
        // An object pushed off its line may never hit the point, so covering the planned distance
        // or using up the time also ends the move.
        finished = (center - _startPoint).length() >= (_endPoint - _startPoint).length() || _elapsed >= _timeLimit;
    }
    if (finished)
        finishSpeed();
}

void ObjectMovement::ForceMove::finishSpeed()
{
    _object->getObjectMovement()->resetDirectionForce();
    _active = false;
}

// In speed mode the displacement already sits in the movement, where updateSpeed rewrote it.
cocos2d::Vec2 ObjectMovement::ForceMove::getMove() const
{
    if (_mode == kModeStep)
        return _movePoint - _position;
    const ObjectMovement* movement = _object->getObjectMovement();
    return cocos2d::Vec2(movement->getMoveX(), movement->getMoveY());
}

} // namespace vexa
