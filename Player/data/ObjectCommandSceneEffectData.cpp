#include "data/ObjectCommandSceneEffectData.h"

#include "data/FieldReaders.h"

namespace vexa {
namespace data {

template <class Fields>
void ObjectCommandSceneEffectData::readFields(Fields& in)
{
    in.field("layerIndex", mLayerIndex);
}

ObjectCommandSceneEffectData* ObjectCommandSceneEffectData::create(const rapidjson::Value& json)
{
    return createRecord<ObjectCommandSceneEffectData>(json);
}

bool ObjectCommandSceneEffectData::init(const rapidjson::Value& json)
{
    if (!ObjectCommandData::init(json))
        return false;
    JsonFields in(checked::settings(json, "sceneEffect"));
    readFields(in);
    setFilterEffect(FilterEffect::create(checked::settings(in.source(), "filterEffect")));
    if (!getFilterEffect())
        return false;
    return in.complete();
}

ObjectCommandSceneEffectData* ObjectCommandSceneEffectData::create(const ScriptObject* object)
{
    return createRecord<ObjectCommandSceneEffectData>(object);
}

bool ObjectCommandSceneEffectData::init(const ScriptObject* object)
{
    setCommandType(19);
    ScriptFields in(object);
    readFields(in);
    std::unique_ptr<ScriptObject> effect = object ? object->property("filterEffect") : nullptr;
    setFilterEffect(FilterEffect::create(effect.get()));
    return true;
}

} // namespace data
} // namespace vexa
