/*
 * Builds a layer command record from JSON or a script object, with the fields and their reader
 * inherited from the layer base class.
 */
#include "data/ObjectCommandLayerHide.h"

#include "data/FieldReaders.h"

namespace vexa {
namespace data {

ObjectCommandLayerHide* ObjectCommandLayerHide::create(const rapidjson::Value& json)
{
    return createRecord<ObjectCommandLayerHide>(json);
}

bool ObjectCommandLayerHide::init(const rapidjson::Value& json)
{
    if (!ObjectCommandLayerControlData::init(json))
        return false;
    JsonFields in(checked::settings(json, "layerHide"));
    readFields(in);
    return in.complete();
}

ObjectCommandLayerHide* ObjectCommandLayerHide::create(const ScriptObject* object)
{
    return createRecord<ObjectCommandLayerHide>(object);
}

bool ObjectCommandLayerHide::init(const ScriptObject* object)
{
    // This number and the settings key set the record apart from its sibling layer commands, which
    // hold the same fields.
    setCommandType(46);
    ScriptFields in(object);
    readFields(in);
    return true;
}

} // namespace data
} // namespace vexa
