/*
 * Holds one camera record and its id as a node, and on request gives it a cursor for moving along
 * a course.
 */
#include "scene/CameraObject.h"

#include <new>

namespace vexa {

CameraObject* CameraObject::create(int id, data::OthersCameraData* cameraData)
{
    auto* result = new (std::nothrow) CameraObject();
    if (result && result->init(id, cameraData)) {
        result->autorelease();
        return result;
    }
    delete result;
    return nullptr;
}

bool CameraObject::init(int id, data::OthersCameraData* cameraData)
{
    if (!Node::init() || !cameraData)
        return false;
    _id = id;
    setCameraData(cameraData);
    return true;
}

void CameraObject::initCourse(int courseId, int pointId, Scene* scene)
{
    // An existing cursor is only reset: the course, point and scene passed in a later call are
    // then ignored.
    if (!getObjectCourseMove())
        setObjectCourseMove(ObjectCourseMove::create(this, courseId, pointId, scene));
    if (ObjectCourseMove* cursor = getObjectCourseMove())
        cursor->reset();
}

} // namespace vexa
