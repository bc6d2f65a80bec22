/*
 * Fills a lock condition from project JSON or a script object, with one field list naming the
 * locking object and the locked one for both sources.
 */
#include "data/ObjectActionLinkConditionLockedData.h"

#include "data/FieldReaders.h"

namespace vexa {
namespace data {

template <class Fields>
void ObjectActionLinkConditionLockedData::readFields(Fields& in)
{
    in.field("lockingObjectId", mLockingObjectId);
    in.field("lockedObjectType", mLockedObjectType);
    in.field("lockedObjectTypeByType", mLockedObjectTypeByType);
    in.field("lockedObjectId", mLockedObjectId);
}

ObjectActionLinkConditionLockedData* ObjectActionLinkConditionLockedData::create(const rapidjson::Value& json)
{
    return createRecord<ObjectActionLinkConditionLockedData>(json);
}

bool ObjectActionLinkConditionLockedData::init(const rapidjson::Value& json)
{
    // A failure here ends the load before the "locked" settings are looked at.
    if (!ObjectActionLinkConditionData::init(json))
        return false;
    JsonFields in(checked::settings(json, "locked"));
    readFields(in);
    return in.complete();
}

ObjectActionLinkConditionLockedData* ObjectActionLinkConditionLockedData::create(const ScriptObject* object)
{
    return createRecord<ObjectActionLinkConditionLockedData>(object);
}

bool ObjectActionLinkConditionLockedData::init(const ScriptObject* object)
{
    // Matches Locked in the base enum. With a null object the record keeps this type, both ids at
    // -1 (SingleInstance) and both type fields at 0.
    setType(14);
    ScriptFields in(object);
    readFields(in);
    return true;
}

} // namespace data
} // namespace vexa
