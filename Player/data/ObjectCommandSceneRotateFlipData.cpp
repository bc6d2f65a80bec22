#include "data/ObjectCommandSceneRotateFlipData.h"

#include "data/FieldReaders.h"

namespace vexa {
namespace data {

template <class Fields>
void ObjectCommandSceneRotateFlipData::readFields(Fields& in)
{
    in.optional("type", mType);
    in.field("rotationFlag", mRotationFlag);
    in.field("rotation", mRotation);
    in.optional("absoluteRotation", mAbsoluteRotation);
    in.field("flipX", mFlipX);
    in.field("flipY", mFlipY);
    in.field("duration300", mDuration300);
}

ObjectCommandSceneRotateFlipData* ObjectCommandSceneRotateFlipData::create(const rapidjson::Value& json)
{
    return createRecord<ObjectCommandSceneRotateFlipData>(json);
}

bool ObjectCommandSceneRotateFlipData::init(const rapidjson::Value& json)
{
    if (!ObjectCommandData::init(json))
        return false;
    JsonFields in(checked::settings(json, "sceneRotateFlip"));
    readFields(in);
    return in.complete();
}

ObjectCommandSceneRotateFlipData* ObjectCommandSceneRotateFlipData::create(const ScriptObject* object)
{
    return createRecord<ObjectCommandSceneRotateFlipData>(object);
}

bool ObjectCommandSceneRotateFlipData::init(const ScriptObject* object)
{
    setCommandType(23);
    ScriptFields in(object);
    readFields(in);
    return true;
}

} // namespace data
} // namespace vexa
