#include "data/ObjectActionLinkConditionWallAheadData.h"

#include "data/FieldReaders.h"

namespace vexa {
namespace data {

ObjectActionLinkConditionWallAheadData* ObjectActionLinkConditionWallAheadData::create(const rapidjson::Value& json)
{
    return createRecord<ObjectActionLinkConditionWallAheadData>(json);
}

bool ObjectActionLinkConditionWallAheadData::init(const rapidjson::Value& json)
{
    if (!ObjectActionLinkConditionWallBitData::init(json))
        return false;
    JsonFields in(checked::settings(json, "wallAhead"));
    readFields(in);
    return in.complete();
}

ObjectActionLinkConditionWallAheadData* ObjectActionLinkConditionWallAheadData::create(const ScriptObject* object)
{
    return createRecord<ObjectActionLinkConditionWallAheadData>(object);
}

bool ObjectActionLinkConditionWallAheadData::init(const ScriptObject* object)
{
    setType(2);
    ScriptFields in(object);
    readFields(in);
    return true;
}

} // namespace data
} // namespace vexa
