/*
 * Builds one input condition from JSON, with each member read through required(). init() returns
 * the reader's verdict, so a read that is not complete leaves the caller with null and not with a
 * half-filled condition.
 */
#include "data/ObjectInputConditionData.h"

#include "data/FieldReaders.h"

namespace vexa {
namespace data {

template <class Fields>
void ObjectInputConditionData::readFields(Fields& in)
{
    in.required("id", mId);
    in.required("operationKeyId", mOperationKeyId);
    in.required("triggerType", mTriggerType);
    in.required("condAnd", mCondAnd);
    in.required("directionBit", mDirectionBit);
    in.required("directionInputType", mDirectionInputType);
    in.required("useKey", mUseKey);
}

ObjectInputConditionData* ObjectInputConditionData::create(const rapidjson::Value& json)
{
    return createRecord<ObjectInputConditionData>(json);
}

bool ObjectInputConditionData::init(const rapidjson::Value& json)
{
    if (!json.IsObject())
        return false;
    JsonFields in(json);
    readFields(in);
    return in.complete();
}

} // namespace data
} // namespace vexa
