/*
 * Loads the no-wall-ahead condition from project JSON, with its fields read by the shared wall-bit
 * base.
 */
#include "data/ObjectActionLinkConditionNoWallAheadData.h"

#include "data/FieldReaders.h"

namespace vexa {
namespace data {

ObjectActionLinkConditionNoWallAheadData* ObjectActionLinkConditionNoWallAheadData::create(const rapidjson::Value& json)
{
    return createRecord<ObjectActionLinkConditionNoWallAheadData>(json);
}

bool ObjectActionLinkConditionNoWallAheadData::init(const rapidjson::Value& json)
{
    if (!ObjectActionLinkConditionWallBitData::init(json))
        return false;
    // Only this settings key sets the loading apart from that of NoWall, which uses the same base.
    JsonFields in(checked::settings(json, "noWallAhead"));
    readFields(in);
    return in.complete();
}

} // namespace data
} // namespace vexa
