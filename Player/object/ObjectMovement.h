// An object's motion from frame to frame: velocities, move and forced directions, the speed
// percentages of its action, one-frame wall effects and forced moves. update turns one frame into
// the displacement (moveX, moveY) in layer coordinates (y up) that the object then applies.
#pragma once

#include "EventTimer.h"
#include "Prefetch.h"
#include "Vertex4.h"
#include "base/CCArray.h"
#include "base/CCRef.h"
#include "math/Vec2.h"

#include <vector>

namespace vexa {

class Object;
class Scene;

// Final: the accessors keep their slots, yet every call names this class and is bound at compile
// time, so the per-frame reads and writes of the movement stay inline.
class ObjectMovement final : public cocos2d::Ref {
public:
    // A wall effect: the base value, and the value a touched wall lays on the object this frame.
    class Value : public cocos2d::Ref {
    public:
        static Value* create(float value);
        virtual bool init(float value);
        float getBaseValue() const { return _baseValue; }
        float getCurrentValue() const { return _currentValue; }
        void setCurrentValue(float value) { _currentValue = value; }
        bool getHold() const { return _hold; }
        void setHold(bool hold) { _hold = hold; }
        bool getChanged() const { return _changed; }
        void setChanged(bool changed) { _changed = changed; }
        // The end of a frame: a changed value that is not held returns to its base.
        void restore();
        void prefetch() const { prefetchObject(this); }

    protected:
        Value() = default;

    private:
        float _baseValue = 0.0f;
        float _currentValue = 0.0f;
        bool _hold = false;
        bool _changed = false;
    };

    // A speed percentage that moves linearly to a new target over some seconds.
    class TimerFloat : public EventTimer {
    public:
        static TimerFloat* create(float value);
        virtual bool init(float value);
        float getValue() const { return _value; }
        float getTarget() const { return _target; }
        void setValue(float target, float seconds);
        // Either wakes the movement that advances the timer.
        void start(float seconds, const std::function<void()>& endCallback = nullptr) override;
        void end() override;
        void prefetch() const { prefetchBytes(&_value, 1); }

    protected:
        TimerFloat() = default;

    private:
        friend class ObjectMovement;
        void wakeOwner();

        // The movement whose frames advance the timer; it leaves idle timers alone.
        ObjectMovement* _owner = nullptr;
        float _value = 0.0f;
        float _target = 0.0f;
        float _start = 0.0f;
        float _previous = 0.0f;
    };

    // A move that carries the object to a point: by a fixed step per frame (mode 1) or with
    // its own move steered toward the point (mode 0).
    class ForceMove : public cocos2d::Ref {
    public:
        enum Mode { kModeSpeed = 0, kModeStep = 1 };

        static ForceMove* create(Object* object);
        virtual bool init(Object* object);
        void update(float dt);
        cocos2d::Vec2 getMove() const;
        bool isActive() const { return _active; }
        const cocos2d::Vec2& getStartPoint() const { return _startPoint; }
        const cocos2d::Vec2& getEndPoint() const { return _endPoint; }
        const cocos2d::Vec2& getMovePoint() const { return _movePoint; }
        const cocos2d::Vec2& getPosition() const { return _position; }
        float getStep() const { return _step; }
        const cocos2d::Vec2& getDirection() const { return _direction; }
        int getMode() const { return _mode; }

    protected:
        ForceMove() = default;

    private:
        // Started only through the movement, which then advances it until it ends.
        friend class ObjectMovement;
        void startStep(const cocos2d::Vec2& start, const cocos2d::Vec2& end, float step);
        void startSpeed(const cocos2d::Vec2& start, const cocos2d::Vec2& end, float speed, float timeLimit);
        void updateStep();
        void updateSpeed();
        void finishSpeed();

        cocos2d::Vec2 _startPoint, _endPoint, _movePoint, _position;
        float _step = 0.0f;
        cocos2d::Vec2 _direction;
        bool _active = false;
        float _distance = 0.0f;
        float _moved = 0.0f;
        float _elapsed = 0.0f;
        float _timeLimit = 0.0f;
        int _mode = kModeSpeed;
        Object* _object = nullptr;
        float _speed = 0.0f;
    };

    // A tank's or car's speed along one heading: (0, speed), speed > 0 forward, < 0 backward;
    // the heading in radians.
    class MoveElement : public cocos2d::Ref {
    public:
        static MoveElement* create(const cocos2d::Vec2& velocity, float heading);
        virtual bool init(const cocos2d::Vec2& velocity, float heading);
        virtual const cocos2d::Vec2& getVelocity() const { return _velocity; }
        virtual void setVelocity(const cocos2d::Vec2& velocity) { _velocity = velocity; }
        virtual float getHeading() const { return _heading; }
        virtual void setHeading(float heading) { _heading = heading; }

    protected:
        MoveElement() = default;

    private:
        cocos2d::Vec2 _velocity;
        float _heading = 0.0f;
    };

    enum MoveType { kMoveNormal = 0, kMoveTank = 1, kMoveCar = 2 };

    static ObjectMovement* create(Object* object);
    ~ObjectMovement() override;
    virtual bool init(Object* object);

    // One frame: the move, jump, gravity and forced moves into (moveX, moveY).
    void update(float dt);
    // Starts loading the wall values a tick reads, each a record of its own, and the move speeds
    // while a speed timer runs.
    void prefetchValues() const;
    // Whether it rides lifts, which the wall step of every object that meets this one reads.
    void prefetchLiftRiding() const { prefetchBytes(&_canMoveLift, 1); }
    cocos2d::Vec2 move(float dt);
    cocos2d::Vec2 slip(const cocos2d::Vec2& v, bool steering);
    static cocos2d::Vec2 calcDiagonalMoveWithPolar(const cocos2d::Vec2& move, const cocos2d::Vec2& dir);
    // Tanks and cars: a drive along the heading grows the newest element of that heading or
    // starts a new one; braking uses up the newest elements first; the move is the sum of all.
    void accelTankAndCarMoveVelocity(const cocos2d::Vec2& velocity, float heading);
    void decelTankAndCarMoveVelocity(bool accel);
    cocos2d::Vec2 calcTankAndCarMoveVelocity(bool accel);
    // Drops the elements that have no speed left.
    void updateMoveVelocity();
    cocos2d::Vec2 jump(float dt);
    cocos2d::Vec2 gravity(float dt);
    float water() const;

    bool isAcceleration() const;
    bool isFreeMovingEnabled() const;
    cocos2d::Vec2 getDirection() const { return _directionForceFlag ? _directionForce : _direction; }
    void setDirection(const cocos2d::Vec2& direction);
    void setDirectionForce(const cocos2d::Vec2& direction);
    bool getDirectionForceFlag() const { return _directionForceFlag; }
    void resetDirectionForce();
    void reset();
    // A wall stopped the object on that axis.
    void resetX();
    void resetY();
    // The action's speed percentages, reached over the seconds.
    void setSpeeds(float moveSpeed, float upDownMoveSpeed, float turnSpeed, float seconds);

    void startForceMoveTime(const cocos2d::Vec2& start, const cocos2d::Vec2& end, float step);
    void startForceMoveParam(const cocos2d::Vec2& start, const cocos2d::Vec2& end, float speed);
    void setDisplayDistanceMove(const cocos2d::Vec2& direction, float distance);
    // Template moves look ahead: a wall in the way or a missing floor ends the pattern's leg,
    // chasers halt at ledges; may zero this frame's move.
    void updateObjectTemplateMove(const cocos2d::Vec2& move, const cocos2d::Vec2& gravity);
    // Side probes of the areas' box against the tiles of the layer; the sides found go to bitsOut.
    bool checkWallCollision(const std::vector<Vertex4>& areas, const cocos2d::Vec2& move, int* bitsOut);
    // A tile in the way of the move, and a tile under the leading edge of the areas' box.
    void checkWallAndFloor(bool& wall, bool& floor, const std::vector<Vertex4>& areas, const cocos2d::Vec2& move);

    virtual float getMoveX() const { return _moveX; }
    virtual void setMoveX(float value) { _moveX = value; }
    virtual float getMoveY() const { return _moveY; }
    virtual void setMoveY(float value) { _moveY = value; }
    virtual const cocos2d::Vec2& getMoveVelocity() const { return _moveVelocity; }
    virtual void setMoveVelocity(const cocos2d::Vec2& value) { _moveVelocity = value; }
    virtual cocos2d::__Array* getMoveVelocityList() const { return _moveVelocityList; }
    virtual void setMoveVelocityList(cocos2d::__Array* list);
    virtual const cocos2d::Vec2& getVertVelocity() const { return _vertVelocity; }
    virtual void setVertVelocity(const cocos2d::Vec2& value) { _vertVelocity = value; }
    virtual const cocos2d::Vec2& getDirectionOld() const { return _directionOld; }
    virtual const cocos2d::Vec2& getInputDirection() const { return _inputDirection; }
    virtual void setInputDirection(const cocos2d::Vec2& value) { _inputDirection = value; }
    virtual const cocos2d::Vec2& getSlipAcceleration() const { return _slipAcceleration; }
    virtual void setSlipAcceleration(const cocos2d::Vec2& value) { _slipAcceleration = value; }
    virtual const cocos2d::Vec2& getSlipVelocity() const { return _slipVelocity; }
    virtual void setSlipVelocity(const cocos2d::Vec2& value) { _slipVelocity = value; }
    virtual const cocos2d::Vec2& getSlipVelocityMax() const { return _slipVelocityMax; }
    virtual void setSlipVelocityMax(const cocos2d::Vec2& value) { _slipVelocityMax = value; }
    virtual bool getIgnoredJump() const { return _ignoredJump; }
    virtual void setIgnoredJump(bool value) { _ignoredJump = value; }
    virtual bool getIgnoredGravity() const { return _ignoredGravity; }
    virtual void setIgnoredGravity(bool value) { _ignoredGravity = value; }
    virtual Value* getWallMoveSpeed() const { return _wallMoveSpeed; }
    virtual void setWallMoveSpeed(Value* value) { retainInto(_wallMoveSpeed, value); }
    virtual Value* getWallJump() const { return _wallJump; }
    virtual void setWallJump(Value* value) { retainInto(_wallJump, value); }
    virtual Value* getWallSlip() const { return _wallSlip; }
    virtual void setWallSlip(Value* value) { retainInto(_wallSlip, value); }
    virtual Value* getWallGravityEffect() const { return _wallGravityEffect; }
    virtual void setWallGravityEffect(Value* value) { retainInto(_wallGravityEffect, value); }
    virtual ForceMove* getForceMove() const { return _forceMove; }
    virtual void setForceMove(ForceMove* value)
    {
        retainInto(_forceMove, value);
        _forceMoveRunning = value && value->isActive();
    }
    virtual Value* getWallFriction() const { return _wallFriction; }
    virtual void setWallFriction(Value* value) { retainInto(_wallFriction, value); }
    virtual TimerFloat* getMoveSpeed() const { return _moveSpeed; }
    virtual void setMoveSpeed(TimerFloat* value) { adoptSpeedTimer(_moveSpeed, value); }
    virtual TimerFloat* getUpDownMoveSpeed() const { return _upDownMoveSpeed; }
    virtual void setUpDownMoveSpeed(TimerFloat* value) { adoptSpeedTimer(_upDownMoveSpeed, value); }
    virtual TimerFloat* getTurnSpeed() const { return _turnSpeed; }
    virtual void setTurnSpeed(TimerFloat* value) { adoptSpeedTimer(_turnSpeed, value); }
    float getMoveSpeedRate() const { return _moveSpeed->getValue() * 0.01f; }
    float getUpDownMoveSpeedRate() const { return _upDownMoveSpeed->getValue() * 0.01f; }
    float getTurnSpeedRate() const { return _turnSpeed->getValue() * 0.01f; }
    virtual float getWallMoveX() const { return _wallMoveX; }
    virtual void setWallMoveX(float value) { _wallMoveX = value; }
    virtual float getWallMoveY() const { return _wallMoveY; }
    virtual void setWallMoveY(float value) { _wallMoveY = value; }
    virtual bool getCanMoveLift() const { return _canMoveLift; }
    virtual void setCanMoveLift(bool value) { _canMoveLift = value; }
    virtual const cocos2d::Vec2& getGravity() const { return _gravity; }
    virtual void setGravity(const cocos2d::Vec2& value) { _gravity = value; }
    virtual int getFixedJumpDirectionId() const { return _fixedJumpDirectionId; }
    virtual void setFixedJumpDirectionId(int value) { _fixedJumpDirectionId = value; }
    virtual float getPreTimeScale() const { return _preTimeScale; }
    virtual void setPreTimeScale(float value) { _preTimeScale = value; }
    bool getDistanceMoveFlag() const { return _distanceMoveFlag; }

protected:
    ObjectMovement() = default;

private:
    template <class T>
    static void retainInto(T*& member, T* value)
    {
        if (value)
            value->retain();
        if (member)
            member->release();
        member = value;
    }
    void adoptSpeedTimer(TimerFloat*& member, TimerFloat* value);
    void updateSpeedTimers(float dt);
    float moveSpeedValue() const { return _speedTimersRunning ? _moveSpeed->getValue() : _restingMoveSpeed; }
    float upDownMoveSpeedValue() const
    {
        return _speedTimersRunning ? _upDownMoveSpeed->getValue() : _restingUpDownMoveSpeed;
    }
    float variable(int id) const;
    // The scene whose gravity and water act on the object.
    const Scene* currentScene() const;
    cocos2d::Vec2 sceneGravity() const;
    bool fallsAlongSceneGravity(const cocos2d::Vec2& velocity) const;
    cocos2d::Vec2 moveNormal(float d, float c, bool free);
    cocos2d::Vec2 moveTankAndCar(float d, float c, bool free);
    void turnTankAndCar(float drive);
    // The current action's move speed percentage as a factor.
    float actionMoveSpeedRate() const;
    float decelerate(float value, float maxMove, float decel, float speedRate, float slipRate, float scale) const;
    void applyPhysicsFriction(cocos2d::Vec2& result, float wallFriction) const;
    cocos2d::Vec2 applyDistanceMove(cocos2d::Vec2 result);
    void takeOldX();
    void takeOldY();
    void pushTouchedBodies(const cocos2d::Vec2& m);
    void restoreWallValues();

    Object* _object = nullptr;
    float _moveX = 0.0f;
    float _moveY = 0.0f;
    cocos2d::Vec2 _moveVelocity;
    cocos2d::__Array* _moveVelocityList = nullptr;
    cocos2d::Vec2 _vertVelocity;
    cocos2d::Vec2 _direction;
    cocos2d::Vec2 _directionForce;
    bool _directionForceFlag = false;
    bool _directionOldXKept = false;
    bool _directionOldYKept = false;
    cocos2d::Vec2 _directionOld;
    cocos2d::Vec2 _inputDirection;
    cocos2d::Vec2 _slipAcceleration;
    cocos2d::Vec2 _slipVelocity;
    cocos2d::Vec2 _slipVelocityMax;
    bool _ignoredJump = false;
    bool _ignoredGravity = false;
    Value* _wallMoveSpeed = nullptr;
    Value* _wallJump = nullptr;
    Value* _wallSlip = nullptr;
    Value* _wallGravityEffect = nullptr;
    ForceMove* _forceMove = nullptr;
    Value* _wallFriction = nullptr;
    TimerFloat* _moveSpeed = nullptr;
    TimerFloat* _upDownMoveSpeed = nullptr;
    TimerFloat* _turnSpeed = nullptr;
    // Whether a speed timer may be running: cleared when the frame finds them all idle.
    bool _speedTimersRunning = true;
    // Whether the forced move runs: the frames of objects without one leave its record alone.
    bool _forceMoveRunning = false;
    // The speeds the timers held when last found idle: every frame reads them, and while the
    // timers stand still it reads them here rather than in the timers' own records.
    float _restingMoveSpeed = 0.0f;
    float _restingUpDownMoveSpeed = 0.0f;
    float _wallMoveX = 0.0f;
    float _wallMoveY = 0.0f;
    bool _canMoveLift = false;
    cocos2d::Vec2 _gravity;
    int _fixedJumpDirectionId = 0;
    float _preTimeScale = 1.0f;
    bool _distanceMoveFlag = false;
    cocos2d::Vec2 _distanceMoved;
    float _distanceMoveLimit = 0.0f;
};

} // namespace vexa
