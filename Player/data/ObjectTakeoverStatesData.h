// The state of a placed object carried into the next build of its scene layer: where it stood,
// what it was doing and its switches and variables.
#pragma once

#include "data/PlayObjectData.h"
#include "data/RecordFactory.h"
#include "data/TakeoverSource.h"

namespace vexa {

class ObjectTakeoverStatesData : public cocos2d::Ref {
public:
    // Null for an object that was not placed in a scene.
    static ObjectTakeoverStatesData* create(const TakeoverSource* object);
    // A record holding only a play state; the caller sets the rest (restoring a save).
    static ObjectTakeoverStatesData* create(data::PlayObjectData* playObjectData);

protected:
    ObjectTakeoverStatesData() = default;
    virtual bool init(data::PlayObjectData* playObjectData);
    virtual bool init(const TakeoverSource* object);

    VEXA_VALUE(int, SceneId, 0)
    VEXA_VALUE(int, SceneLayerId, 0)
    VEXA_VALUE(unsigned int, ScenePartsId, 4294967295u)
    VEXA_VALUE(int, ObjectId, 0)
    VEXA_VALUE(int, ActionNo, -1)
    VEXA_VALUE(int, DirectionNo, -1)
    VEXA_VALUE(cocos2d::Vec2, Position, cocos2d::Vec2::ZERO)
    VEXA_VALUE(int, DispDirection, 0)
    VEXA_RETAIN(data::PlayObjectData, PlayObjectData)

private:
    VEXA_RECORD
};

} // namespace vexa
