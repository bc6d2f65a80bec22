// The cursor of an object (or a camera object) on a course of its scene: the course advances it
// once per frame, and the displacement that brings the object onto the new course point replaces
// the object's own move.
#pragma once

#include "base/CCRef.h"
#include "data/Retained.h"
#include "math/Vec2.h"

namespace vexa {

class CameraObject;
class Object;
class OthersCourse;
class Scene;

class ObjectCourseMove : public cocos2d::Ref {
public:
    static ObjectCourseMove* create(Object* object, int courseId, int pointId, Scene* scene);
    static ObjectCourseMove* create(CameraObject* camera, int courseId, int pointId, Scene* scene);

    virtual bool init(CameraObject* camera, int courseId, int pointId, Scene* scene);
    virtual bool init(Object* object, int courseId, int pointId, Scene* scene);
    virtual void update(float dt);
    virtual OthersCourse* getCourse() const;
    virtual void setCourse(OthersCourse* course);
    virtual bool getIsFirst() const { return _isFirst; }
    virtual void setIsFirst(bool value) { _isFirst = value; }
    virtual float getMoveDist() const { return _moveDist; }
    virtual void setMoveDist(float value) { _moveDist = value; }
    virtual int getCurrentPointId() const { return _currentPointId; }
    virtual void setCurrentPointId(int value) { _currentPointId = value; }
    virtual int getCurrentPointIdx() const { return _currentPointIdx; }
    virtual void setCurrentPointIdx(int value) { _currentPointIdx = value; }
    virtual int getLoopCount() const { return _loopCount; }
    virtual void setLoopCount(int value) { _loopCount = value; }
    virtual bool getReverseMove() const { return _reverseMove; }
    virtual void setReverseMove(bool value) { _reverseMove = value; }
    virtual const cocos2d::Vec2& getMove() const { return _move; }
    virtual void setMove(const cocos2d::Vec2& value) { _move = value; }
    // The course point of this frame, layer coordinates (y up).
    virtual const cocos2d::Vec2& getCurrentPos() const { return _currentPos; }

    // A course is set and was advanced this frame.
    bool isMoving() const { return _isMoving; }
    // Back to the start of the course; the course and the start point stay.
    void reset();

protected:
    ObjectCourseMove() = default;
    ~ObjectCourseMove() override;

private:
    bool initCourse(int courseId, int pointId, Scene* scene);

    Object* _object = nullptr;
    bool _isMoving = false;
    OthersCourse* _course = nullptr;
    bool _isFirst = true;
    float _moveDist = 0.0f;
    int _currentPointId = -1;
    int _currentPointIdx = -1;
    int _loopCount = 0;
    bool _reverseMove = false;
    cocos2d::Vec2 _move;
    cocos2d::Vec2 _currentPos;
};

} // namespace vexa
