// One camera part placed in the scene: its settings and the state of its activation switch.
#pragma once

#include "2d/CCNode.h"
#include "data/OthersCameraData.h"
#include "data/RecordMacros.h"
#include "object/ObjectCourseMove.h"

namespace vexa {

class Scene;

class CameraObject : public cocos2d::Node {
public:
    static CameraObject* create(int id, data::OthersCameraData* cameraData);

    VEXA_RETAIN(data::OthersCameraData, CameraData)
    // The cursor on the followed course; made when the part first follows one.
    VEXA_RETAIN(ObjectCourseMove, ObjectCourseMove)
    VEXA_VALUE(bool, SwitchValueOld, false)
    VEXA_VALUE(bool, SwitchValue, false)

public:
    int getId() const { return _id; }
    // Makes the course cursor when missing and puts it back at its start point.
    void initCourse(int courseId, int pointId, Scene* scene);

protected:
    CameraObject() = default;
    virtual bool init(int id, data::OthersCameraData* cameraData);

private:
    int _id = -1;
};

} // namespace vexa
