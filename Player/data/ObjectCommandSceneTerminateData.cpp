#include "data/ObjectCommandSceneTerminateData.h"

#include "data/FieldReaders.h"

namespace vexa {
namespace data {

ObjectCommandSceneTerminateData* ObjectCommandSceneTerminateData::create(const rapidjson::Value& json)
{
    return createRecord<ObjectCommandSceneTerminateData>(json);
}

bool ObjectCommandSceneTerminateData::init(const rapidjson::Value& json)
{
    if (!ObjectCommandData::init(json))
        return false;
    return true;
}

ObjectCommandSceneTerminateData* ObjectCommandSceneTerminateData::create(const ScriptObject* object)
{
    return createRecord<ObjectCommandSceneTerminateData>(object);
}

bool ObjectCommandSceneTerminateData::init(const ScriptObject*)
{
    setCommandType(35);
    return true;
}

} // namespace data
} // namespace vexa
