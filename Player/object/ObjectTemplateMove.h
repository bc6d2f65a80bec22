// An object's built-in move pattern: patrol left and right or up and down, bounce off walls,
// wander at random, approach or flee the nearest player, or stop. A pattern steers only through
// the movement's forced direction, so speeds, gravity and walls act as on any other move.
#pragma once

#include "EventTimer.h"
#include "base/CCRef.h"
#include "data/ObjectCommandTemplateMoveData.h"
#include "data/Retained.h"
#include "math/Vec2.h"

namespace vexa {

class Object;
class SceneLayer;

class ObjectTemplateMove : public cocos2d::Ref {
public:
    enum EnumState { kStateNone = 0, kStateStart = 1, kStateRunning = 2, kStateEnd = 3 };

    static ObjectTemplateMove* create(Object* object);

    virtual void update(float dt);
    virtual bool init(Object* object);
    virtual data::ObjectCommandTemplateMoveData* getObjCommand() const { return _objCommand.get(); }
    // The object is told whether a pattern is held (see Object::isTemplateMoveActive).
    virtual void setObjCommand(data::ObjectCommandTemplateMoveData* command);
    virtual int getState() const { return _state; }
    virtual void setState(int state) { _state = state; }
    virtual EventTimer* getMoveTimer() const { return _moveTimer.get(); }
    virtual void setMoveTimer(EventTimer* timer) { _moveTimer.reset(timer); }
    virtual bool getBoundColliedWall() const { return _boundColliedWall; }
    virtual void setBoundColliedWall(bool value) { _boundColliedWall = value; }

    // Runs the command's pattern from its start; another running pattern is replaced.
    void start(data::ObjectCommandTemplateMoveData* command);
    // The pattern ends in its next update.
    void end();
    void setMoveInfo(bool locked, const cocos2d::Vec2& direction);
    void resetMoveInfo() { setMoveInfo(false, cocos2d::Vec2::ZERO); }
    bool& locked() { return _locked; }
    cocos2d::Vec2& direction() { return _lockedDirection; }
    bool isIgnoredObjectWall() const { return _objCommand.get() && _objCommand.get()->getIgnoreOtherObjectWallArea(); }
    bool isIgnoredTileWall() const { return _objCommand.get() && _objCommand.get()->getIgnoreWall(); }
    bool isBoundMove() const;
    SceneLayer* getSceneLayer() const;
    // Steers toward the angle (degrees clockwise from up); a new 8-way direction re-enters the
    // object's action so that its animation turns too.
    void playDirectionMove(double degrees);

protected:
    ObjectTemplateMove() = default;

private:
    void updatePatrol(float dt, bool horizontal);
    void updateBound();
    void updateRandom(float dt);
    void updateTowardPlayer(bool toward);
    void updateStop(float dt);
    void reflect();
    float startAngle() const;
    static float randomAngle();
    // Starts the timer; the starting frame already counts.
    void startTimer(float seconds, float dt);
    bool timerRanOut() const;
    void finish(bool endTimer);

    Object* _object = nullptr;
    data::Retained<data::ObjectCommandTemplateMoveData> _objCommand;
    int _state = kStateNone;
    data::Retained<EventTimer> _moveTimer;
    bool _directionFlag = false;
    float _boundAngle = 0.0f;
    bool _locked = false;
    cocos2d::Vec2 _lockedDirection;
    bool _boundColliedWall = false;
};

} // namespace vexa
