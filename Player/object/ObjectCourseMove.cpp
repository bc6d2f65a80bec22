/*
 * Moves an object or a camera object along a course, holding the cursor state that the course
 * reads and advances. Creation looks the course up in the scene and retains it. Each update then
 * hands this cursor to the course, stores the point it returns and, for an object, turns that
 * point into a displacement. A camera object gets only the point, because no object is kept for
 * it.
 */
#include "object/ObjectCourseMove.h"

#include "FileReadReport.h"
#include "GameManager.h"
#include "data/SceneData.h"
#include "data/ScenePartObjectData.h"
#include "object/Object.h"
#include "object/OthersCourse.h"
#include "scene/Scene.h"
#include "scene/SceneLayer.h"

#include <new>

namespace vexa {

ObjectCourseMove* ObjectCourseMove::create(Object* object, int courseId, int pointId, Scene* scene)
{
    auto* result = new (std::nothrow) ObjectCourseMove();
    if (result && result->init(object, courseId, pointId, scene)) {
        result->autorelease();
        return result;
    }
    delete result;
    return nullptr;
}

ObjectCourseMove* ObjectCourseMove::create(CameraObject* camera, int courseId, int pointId, Scene* scene)
{
    auto* result = new (std::nothrow) ObjectCourseMove();
    if (result && result->init(camera, courseId, pointId, scene)) {
        result->autorelease();
        return result;
    }
    delete result;
    return nullptr;
}

// Released directly and not through setCourse, so the object is not called while the cursor is
// being destroyed.
ObjectCourseMove::~ObjectCourseMove()
{
    if (_course)
        _course->release();
}

// The camera is not stored. The null object is what later makes update stop after the course point
// and use a time scale of 1.
bool ObjectCourseMove::init(CameraObject* /*camera*/, int courseId, int pointId, Scene* scene)
{
    _object = nullptr;
    return initCourse(courseId, pointId, scene);
}

bool ObjectCourseMove::init(Object* object, int courseId, int pointId, Scene* scene)
{
    _object = object;
    return initCourse(courseId, pointId, scene);
}

// Only a missing scene makes creation fail. A course id the scene does not know is reported, yet
// the cursor is still made; it has no course, and update then leaves isMoving false.
bool ObjectCourseMove::initCourse(int courseId, int pointId, Scene* scene)
{
    if (!scene)
        return false;
    if (OthersCourse* course = scene->getOthersCourse(courseId)) {
        setCourse(course);
        setCurrentPointId(pointId);
    } else if (courseId > 0) { // part ids start at 1: 0 and below name no course
        const data::SceneData* sceneData = scene->getSceneData();
        const data::ScenePartObjectData* part = _object ? _object->getScenePartObjectData() : nullptr;
        FileReadReport::report(GameManager::getInstance()->getProjectFilePath(),
                               (part ? "the part " + std::to_string(part->getId()) : std::string("the camera"))
                                   + " of the scene " + std::to_string(sceneData ? sceneData->getId() : -1)
                                   + " follows the course " + std::to_string(courseId)
                                   + ", which the scene does not have; it moves without one");
    }
    return true;
}

OthersCourse* ObjectCourseMove::getCourse() const
{
    return _course;
}

void ObjectCourseMove::setCourse(OthersCourse* course)
{
    // The new course is retained before the old one is released, so setting the same course again
    // cannot free it in between.
    if (course)
        course->retain();
    if (_course)
        _course->release();
    _course = course;
    if (_object)
        _object->setCourseMoveActive(course != nullptr);
}

void ObjectCourseMove::update(float /*dt*/)
{
    if (!_course) {
        _isMoving = false;
        return;
    }
    _isMoving = true;
    const float timeScale = _object ? _object->getTimeScale() : 1.0f;
    // Read before the course runs, because the course receives this cursor and can change the flag
    // through it.
    const bool first = _isFirst;
    bool ended = false;
    _currentPos = _course->moveCourse(this, timeScale, ended);
    if (!_object)
        return;
    const Scene* scene = _object->getSceneLayer() ? _object->getSceneLayer()->getScene() : nullptr;
    const cocos2d::Vec2 target = Scene::getPositionCocos2dFromScene(_currentPos, scene);
    // The first point and a new lap are taken by placing, not by moving.
    if (first || ended) {
        _object->setPosition(target);
        _object->setOldPosition(target);
    }
    const cocos2d::Vec2 delta = target - _object->getPosition();
    // The displacement has its y axis pointing down, while the layer's points up. From (100, 100)
    // to the target (110, 80) the delta is (10, -20) and the move is (10, 20).
    _move = cocos2d::Vec2(delta.x, -delta.y);
}

// Setting the first flag again makes the next update place the object on its course point instead
// of moving it there. The last move and point keep their values until then.
void ObjectCourseMove::reset()
{
    _moveDist = 0.0f;
    _currentPointIdx = -1;
    _loopCount = 0;
    _reverseMove = false;
    _isFirst = true;
}

} // namespace vexa
