/*
 * Gives link input conditions a record type of their own; init leaves all reading to
 * ObjectInputConditionData and fails exactly when that does.
 */
#include "data/FlowLinkInputConditionData.h"

#include "data/FieldReaders.h"

namespace vexa {
namespace data {

FlowLinkInputConditionData* FlowLinkInputConditionData::create(const rapidjson::Value& json)
{
    return createRecord<FlowLinkInputConditionData>(json);
}

bool FlowLinkInputConditionData::init(const rapidjson::Value& json)
{
    if (!ObjectInputConditionData::init(json))
        return false;
    return true;
}

} // namespace data
} // namespace vexa
