/*
 * Builds a layer command record from JSON or a script object; the layer base class supplies the
 * fields and the code that reads them.
 */
#include "data/ObjectCommandLayerShow.h"

#include "data/FieldReaders.h"

namespace vexa {
namespace data {

ObjectCommandLayerShow* ObjectCommandLayerShow::create(const rapidjson::Value& json)
{
    return createRecord<ObjectCommandLayerShow>(json);
}

bool ObjectCommandLayerShow::init(const rapidjson::Value& json)
{
    if (!ObjectCommandLayerControlData::init(json))
        return false;
    JsonFields in(checked::settings(json, "layerShow"));
    readFields(in);
    return in.complete();
}

ObjectCommandLayerShow* ObjectCommandLayerShow::create(const ScriptObject* object)
{
    return createRecord<ObjectCommandLayerShow>(object);
}

bool ObjectCommandLayerShow::init(const ScriptObject* object)
{
    setCommandType(47);
    ScriptFields in(object);
    // With a null object this leaves the inherited presets, ExceptFlag false and LayerIndex -1,
    // and the init still succeeds.
    readFields(in);
    return true;
}

} // namespace data
} // namespace vexa
