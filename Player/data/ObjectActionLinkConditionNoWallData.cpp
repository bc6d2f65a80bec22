/*
 * Loads the no-wall condition from project JSON, with its fields read by the shared wall-bit base.
 */
#include "data/ObjectActionLinkConditionNoWallData.h"

#include "data/FieldReaders.h"

namespace vexa {
namespace data {

ObjectActionLinkConditionNoWallData* ObjectActionLinkConditionNoWallData::create(const rapidjson::Value& json)
{
    return createRecord<ObjectActionLinkConditionNoWallData>(json);
}

bool ObjectActionLinkConditionNoWallData::init(const rapidjson::Value& json)
{
    // The base part comes first, and its failure leaves the "noWall" settings unread.
    if (!ObjectActionLinkConditionWallBitData::init(json))
        return false;
    JsonFields in(checked::settings(json, "noWall"));
    readFields(in);
    return in.complete();
}

} // namespace data
} // namespace vexa
