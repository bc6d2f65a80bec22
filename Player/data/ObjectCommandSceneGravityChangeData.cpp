#include "data/ObjectCommandSceneGravityChangeData.h"

#include "data/FieldReaders.h"

namespace vexa {
namespace data {

template <class Fields>
void ObjectCommandSceneGravityChangeData::readFields(Fields& in)
{
    in.field("gravity", mGravity);
    in.field("direction", mDirection);
    in.field("duration300", mDuration300);
    in.field("durationUnlimited", mDurationUnlimited);
}

ObjectCommandSceneGravityChangeData* ObjectCommandSceneGravityChangeData::create(const rapidjson::Value& json)
{
    return createRecord<ObjectCommandSceneGravityChangeData>(json);
}

bool ObjectCommandSceneGravityChangeData::init(const rapidjson::Value& json)
{
    if (!ObjectCommandData::init(json))
        return false;
    JsonFields in(checked::settings(json, "sceneGravityChange"));
    readFields(in);
    return in.complete();
}

ObjectCommandSceneGravityChangeData* ObjectCommandSceneGravityChangeData::create(const ScriptObject* object)
{
    return createRecord<ObjectCommandSceneGravityChangeData>(object);
}

bool ObjectCommandSceneGravityChangeData::init(const ScriptObject* object)
{
    setCommandType(21);
    ScriptFields in(object);
    readFields(in);
    return true;
}

} // namespace data
} // namespace vexa
