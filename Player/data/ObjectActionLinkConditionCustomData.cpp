/*
 * Builds the record for plug-in conditions, whose type numbers start at 1000, from project JSON.
 */
#include "data/ObjectActionLinkConditionCustomData.h"

#include "data/FieldReaders.h"

namespace vexa {
namespace data {

template <class Fields>
void ObjectActionLinkConditionCustomData::readFields(Fields& in)
{
    in.field("customId", mCustomId);
    in.field("valueJson", mValueJson);
}

ObjectActionLinkConditionCustomData* ObjectActionLinkConditionCustomData::create(const rapidjson::Value& json)
{
    return createRecord<ObjectActionLinkConditionCustomData>(json);
}

bool ObjectActionLinkConditionCustomData::init(const rapidjson::Value& json)
{
    // The base stores the type from which getPluginId and getPluginConditionIndex are computed:
    // 1203 gives plug-in 2, condition 3.
    if (!ObjectActionLinkConditionData::init(json))
        return false;
    JsonFields in(checked::settings(json, "custom"));
    readFields(in);
    return in.complete();
}

} // namespace data
} // namespace vexa
