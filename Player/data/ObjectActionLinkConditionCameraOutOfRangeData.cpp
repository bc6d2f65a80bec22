/*
 * Fills a camera-range condition from project JSON or from a plug-in's script object, with both
 * paths sharing one field list so that their keys cannot drift apart.
 */
#include "data/ObjectActionLinkConditionCameraOutOfRangeData.h"

#include "data/FieldReaders.h"

namespace vexa {
namespace data {

template <class Fields>
void ObjectActionLinkConditionCameraOutOfRangeData::readFields(Fields& in)
{
    in.field("objectId", mObjectId);
    in.field("distanceFlag", mDistanceFlag);
    in.field("distance", mDistance);
}

ObjectActionLinkConditionCameraOutOfRangeData* ObjectActionLinkConditionCameraOutOfRangeData::create(const rapidjson::Value& json)
{
    return createRecord<ObjectActionLinkConditionCameraOutOfRangeData>(json);
}

bool ObjectActionLinkConditionCameraOutOfRangeData::init(const rapidjson::Value& json)
{
    // The base goes first: it rejects JSON that is not an object and stores the common values such
    // as id and type.
    if (!ObjectActionLinkConditionData::init(json))
        return false;
    JsonFields in(checked::settings(json, "cameraOutOfRange"));
    readFields(in);
    return in.complete();
}

ObjectActionLinkConditionCameraOutOfRangeData* ObjectActionLinkConditionCameraOutOfRangeData::create(const ScriptObject* object)
{
    return createRecord<ObjectActionLinkConditionCameraOutOfRangeData>(object);
}

bool ObjectActionLinkConditionCameraOutOfRangeData::init(const ScriptObject* object)
{
    // A script object is not asked for a type, so without this the record would keep
    // NoConditionType (26).
    setType(13);
    ScriptFields in(object);
    readFields(in);
    return true;
}

} // namespace data
} // namespace vexa
