/*
 * Reads the two area rates and the duration for the camera command, through one template shared by
 * the JSON and script paths.
 */
#include "data/ObjectCommandCameraAreaChangeData.h"

#include "data/FieldReaders.h"

namespace vexa {
namespace data {

template <class Fields>
void ObjectCommandCameraAreaChangeData::readFields(Fields& in)
{
    in.field("xRate", mXRate);
    in.field("yRate", mYRate);
    in.field("duration300", mDuration300);
}

ObjectCommandCameraAreaChangeData* ObjectCommandCameraAreaChangeData::create(const rapidjson::Value& json)
{
    return createRecord<ObjectCommandCameraAreaChangeData>(json);
}

bool ObjectCommandCameraAreaChangeData::init(const rapidjson::Value& json)
{
    if (!ObjectCommandData::init(json))
        return false;
    // The settings sit under their own key, apart from the id, kind and flags that the base init
    // took from the command itself.
    JsonFields in(checked::settings(json, "cameraAreaChange"));
    readFields(in);
    return in.complete();
}

ObjectCommandCameraAreaChangeData* ObjectCommandCameraAreaChangeData::create(const ScriptObject* object)
{
    return createRecord<ObjectCommandCameraAreaChangeData>(object);
}

bool ObjectCommandCameraAreaChangeData::init(const ScriptObject* object)
{
    setCommandType(24);
    ScriptFields in(object);
    readFields(in);
    // This path has no failing result, unlike the JSON one, which passes on the answer of
    // complete.
    return true;
}

} // namespace data
} // namespace vexa
