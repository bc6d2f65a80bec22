/*
 * Builds a layer command record whose two fields and their reader come from the layer base class;
 * this class adds the settings key and the type number.
 */
#include "data/ObjectCommandLayerDisable.h"

#include "data/FieldReaders.h"

namespace vexa {
namespace data {

ObjectCommandLayerDisable* ObjectCommandLayerDisable::create(const rapidjson::Value& json)
{
    return createRecord<ObjectCommandLayerDisable>(json);
}

bool ObjectCommandLayerDisable::init(const rapidjson::Value& json)
{
    // The layer base declares no init, so this reads no layer fields; readFields below does.
    if (!ObjectCommandLayerControlData::init(json))
        return false;
    JsonFields in(checked::settings(json, "layerDisable"));
    readFields(in);
    return in.complete();
}

ObjectCommandLayerDisable* ObjectCommandLayerDisable::create(const ScriptObject* object)
{
    return createRecord<ObjectCommandLayerDisable>(object);
}

bool ObjectCommandLayerDisable::init(const ScriptObject* object)
{
    setCommandType(48);
    ScriptFields in(object);
    readFields(in);
    return true;
}

} // namespace data
} // namespace vexa
