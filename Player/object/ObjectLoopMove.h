// An object's run once round a loop of its layer: from the entrance (or backwards from the exit)
// the loop places and turns the object itself until it reaches the other end or, on a loop that
// does not carry it by itself, the player lets go of the direction.
#pragma once

#include "base/CCRef.h"
#include "math/Vec2.h"

namespace vexa {

class Object;
class OthersLoopCourse;

class ObjectLoopMove : public cocos2d::Ref {
public:
    static ObjectLoopMove* create(Object* object);

    virtual bool init(Object* object);
    virtual void update(float dt);
    virtual float getMoveDist() const { return _moveDist; }
    virtual void setMoveDist(float value) { _moveDist = value; }
    virtual int getCurrentPointIdx() const { return _currentPointIdx; }
    virtual void setCurrentPointIdx(int value) { _currentPointIdx = value; }
    virtual bool getReverseMove() const { return _reverseMove; }
    virtual void setReverseMove(bool value) { _reverseMove = value; }
    // The loop point of this frame, layer coordinates (y up).
    virtual const cocos2d::Vec2& getCurrentPos() const { return _currentPos; }
    virtual const cocos2d::Vec2& getMoveVelocity() const { return _moveVelocity; }
    virtual void setMoveVelocity(const cocos2d::Vec2& value) { _moveVelocity = value; }

    // Enters the loop at its entrance, or at its exit running backwards.
    void startMove(OthersLoopCourse* course, bool fromExit);
    void finishMove();
    // A loop is being run.
    bool getMoving() const { return _course != nullptr; }
    // The loop carries the object by itself: the object's own move is held.
    bool getMovingAuto() const;
    OthersLoopCourse* getCourse() const { return _course; }

protected:
    ObjectLoopMove() = default;
    ~ObjectLoopMove() override;

private:
    // The loop run now (none when idle), retained; the object is told whether one runs.
    void setCourse(OthersLoopCourse* course);

    Object* _object = nullptr;
    OthersLoopCourse* _course = nullptr;
    float _startSpeed = 0.0f;
    float _startRotation = 0.0f;
    bool _moveToRight = false;
    float _moveDist = 0.0f;
    int _currentPointIdx = 0;
    bool _reverseMove = false;
    cocos2d::Vec2 _currentPos;
    cocos2d::Vec2 _moveVelocity;
};

} // namespace vexa
