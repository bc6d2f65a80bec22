// One camera part placed in the scene: its settings and the state of its activation switch.
#pragma once

#include "2d/CCNode.h"
#include "data/OthersCameraData.h"
#include "data/RecordMacros.h"

namespace vexa {

class CameraObject : public cocos2d::Node {
public:
    static CameraObject* create(int id, data::OthersCameraData* cameraData);

    VEXA_RETAIN(data::OthersCameraData, CameraData)
    VEXA_VALUE(bool, SwitchValueOld, false)
    VEXA_VALUE(bool, SwitchValue, false)

public:
    int getId() const { return _id; }

protected:
    CameraObject() = default;
    virtual bool init(int id, data::OthersCameraData* cameraData);

private:
    int _id = -1;
};

} // namespace vexa
