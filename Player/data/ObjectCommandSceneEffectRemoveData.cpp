#include "data/ObjectCommandSceneEffectRemoveData.h"

#include "data/FieldReaders.h"

namespace vexa {
namespace data {

template <class Fields>
void ObjectCommandSceneEffectRemoveData::readFields(Fields& in)
{
    in.field("layerIndex", mLayerIndex);
    in.field("removeBit", mRemoveBit);
    in.field("duration300", mDuration300);
}

ObjectCommandSceneEffectRemoveData* ObjectCommandSceneEffectRemoveData::create(const rapidjson::Value& json)
{
    return createRecord<ObjectCommandSceneEffectRemoveData>(json);
}

bool ObjectCommandSceneEffectRemoveData::init(const rapidjson::Value& json)
{
    if (!ObjectCommandData::init(json))
        return false;
    JsonFields in(checked::settings(json, "sceneEffectRemove"));
    readFields(in);
    return in.complete();
}

ObjectCommandSceneEffectRemoveData* ObjectCommandSceneEffectRemoveData::create(const ScriptObject* object)
{
    return createRecord<ObjectCommandSceneEffectRemoveData>(object);
}

bool ObjectCommandSceneEffectRemoveData::init(const ScriptObject* object)
{
    setCommandType(20);
    ScriptFields in(object);
    readFields(in);
    return true;
}

} // namespace data
} // namespace vexa
