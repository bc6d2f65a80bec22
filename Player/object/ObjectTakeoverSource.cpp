/*
 * Answers take-over queries by reading the referenced object at the moment of the call. Nothing is
 * cached, so the object must outlive this adapter, and answers change as it does.
 */
#include "object/ObjectTakeoverSource.h"

#include "object/Object.h"
#include "object/ObjectAction.h"

namespace vexa {

bool ObjectTakeoverSource::hasScenePart() const
{
    return _object.getScenePartObjectData() != nullptr;
}

int ObjectTakeoverSource::getSceneId() const
{
    // An id of -1 stands for no scene data; getObjectId and getActionNo use the same mark.
    return _object.getSceneData() ? _object.getSceneData()->getId() : -1;
}

int ObjectTakeoverSource::getSceneLayerId() const
{
    return _object.getLayerId();
}

unsigned int ObjectTakeoverSource::getScenePartsId() const
{
    // Unsigned, so there is no -1 here: hasScenePart tells whether scene part data exists.
    return _object.getScenePartsId();
}

int ObjectTakeoverSource::getObjectId() const
{
    return _object.getObjectData() ? static_cast<int>(_object.getObjectData()->getId()) : -1;
}

cocos2d::Vec2 ObjectTakeoverSource::getPosition() const
{
    return _object.getPosition();
}

int ObjectTakeoverSource::getDirectionNo() const
{
    return _object.getAnimationDirectionId();
}

int ObjectTakeoverSource::getActionNo() const
{
    return _object.getCurrentObjectAction() ? _object.getCurrentObjectAction()->getId() : -1;
}

int ObjectTakeoverSource::getDispDirection() const
{
    return _object.getDispDirection();
}

data::PlayObjectData* ObjectTakeoverSource::getPlayObjectData() const
{
    return _object.getPlayObjectData();
}

} // namespace vexa
