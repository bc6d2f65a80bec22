/*
 * Makes a takeover record in two ways, from a live object or from a play state alone. The type of
 * the pointer passed to create() picks the matching init(), so a bare nullptr would be ambiguous
 * and not compile.
 */
#include "data/ObjectTakeoverStatesData.h"

namespace vexa {

ObjectTakeoverStatesData* ObjectTakeoverStatesData::create(const TakeoverSource* object)
{
    return data::createRecord<ObjectTakeoverStatesData>(object);
}

ObjectTakeoverStatesData* ObjectTakeoverStatesData::create(data::PlayObjectData* playObjectData)
{
    return data::createRecord<ObjectTakeoverStatesData>(playObjectData);
}

bool ObjectTakeoverStatesData::init(const TakeoverSource* object)
{
    // The null test has to stand first, as the second half calls through the pointer.
    if (!object || !object->hasScenePart())
        return false;
    setSceneId(object->getSceneId());
    setSceneLayerId(object->getSceneLayerId());
    setScenePartsId(object->getScenePartsId());
    setObjectId(object->getObjectId());
    setPosition(object->getPosition());
    setDirectionNo(object->getDirectionNo());
    setActionNo(object->getActionNo());
    // The object's own play state, not a copy: it lives on with the record.
    setPlayObjectData(object->getPlayObjectData());
    setDispDirection(object->getDispDirection());
    return true;
}

// The other members keep their starting values, such as -1 for ActionNo and DirectionNo, until the
// caller sets them.
bool ObjectTakeoverStatesData::init(data::PlayObjectData* playObjectData)
{
    setPlayObjectData(playObjectData);
    return true;
}

} // namespace vexa
