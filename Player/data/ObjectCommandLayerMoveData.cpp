/*
 * Builds a command record that carries a single layer index, read by the same code from JSON or a
 * script object.
 */
#include "data/ObjectCommandLayerMoveData.h"

#include "data/FieldReaders.h"

namespace vexa {
namespace data {

template <class Fields>
void ObjectCommandLayerMoveData::readFields(Fields& in)
{
    // Unlike the layer commands built on the shared layer base, this one has its own index and no
    // except flag. The preset is -1, which a null script object leaves in place.
    in.field("layerIndex", mLayerIndex);
}

ObjectCommandLayerMoveData* ObjectCommandLayerMoveData::create(const rapidjson::Value& json)
{
    return createRecord<ObjectCommandLayerMoveData>(json);
}

bool ObjectCommandLayerMoveData::init(const rapidjson::Value& json)
{
    if (!ObjectCommandData::init(json))
        return false;
    JsonFields in(checked::settings(json, "layerMove"));
    readFields(in);
    return in.complete();
}

ObjectCommandLayerMoveData* ObjectCommandLayerMoveData::create(const ScriptObject* object)
{
    return createRecord<ObjectCommandLayerMoveData>(object);
}

bool ObjectCommandLayerMoveData::init(const ScriptObject* object)
{
    setCommandType(7);
    ScriptFields in(object);
    readFields(in);
    return true;
}

} // namespace data
} // namespace vexa
