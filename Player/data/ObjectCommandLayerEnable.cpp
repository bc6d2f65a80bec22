/*
 * Builds a layer command record from JSON or a script object, relying on the layer base class for
 * the fields and their reader.
 */
#include "data/ObjectCommandLayerEnable.h"

#include "data/FieldReaders.h"

namespace vexa {
namespace data {

ObjectCommandLayerEnable* ObjectCommandLayerEnable::create(const rapidjson::Value& json)
{
    return createRecord<ObjectCommandLayerEnable>(json);
}

bool ObjectCommandLayerEnable::init(const rapidjson::Value& json)
{
    if (!ObjectCommandLayerControlData::init(json))
        return false;
    JsonFields in(checked::settings(json, "layerEnable"));
    // The template body lives in the base's source file, which instantiates it for JsonFields and
    // ScriptFields; another reader type would fail to link.
    readFields(in);
    return in.complete();
}

ObjectCommandLayerEnable* ObjectCommandLayerEnable::create(const ScriptObject* object)
{
    return createRecord<ObjectCommandLayerEnable>(object);
}

bool ObjectCommandLayerEnable::init(const ScriptObject* object)
{
    setCommandType(49);
    ScriptFields in(object);
    readFields(in);
    return true;
}

} // namespace data
} // namespace vexa
