/*
 * Loads the condition for no contact with other objects' walls from project JSON, through fields
 * inherited from the object-wall base.
 */
#include "data/ObjectActionLinkConditionNoObjectWallTouchedData.h"

#include "data/FieldReaders.h"

namespace vexa {
namespace data {

ObjectActionLinkConditionNoObjectWallTouchedData* ObjectActionLinkConditionNoObjectWallTouchedData::create(const rapidjson::Value& json)
{
    return createRecord<ObjectActionLinkConditionNoObjectWallTouchedData>(json);
}

bool ObjectActionLinkConditionNoObjectWallTouchedData::init(const rapidjson::Value& json)
{
    if (!ObjectActionLinkConditionObjectWallData::init(json))
        return false;
    // The key must be this condition's own, as the inherited readFields does not know which
    // condition it serves.
    JsonFields in(checked::settings(json, "noObjectWallTouched"));
    readFields(in);
    return in.complete();
}

} // namespace data
} // namespace vexa
