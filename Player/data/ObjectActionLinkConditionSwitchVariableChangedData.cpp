#include "data/ObjectActionLinkConditionSwitchVariableChangedData.h"

#include "data/FieldReaders.h"

namespace vexa {
namespace data {

template <class Fields>
void ObjectActionLinkConditionSwitchVariableChangedData::readFields(Fields& in)
{
    in.field("swtch", mSwtch);
    in.field("switchObjectId", mSwitchObjectId);
    in.field("switchId", mSwitchId);
    in.field("switchQualifierId", mSwitchQualifierId);
    in.field("switchCondition", mSwitchCondition);
    in.field("variableObjectId", mVariableObjectId);
    in.field("variableId", mVariableId);
    in.field("variableQualifierId", mVariableQualifierId);
    in.field("compareVariableOperator", mCompareVariableOperator);
    in.field("compareValueType", mCompareValueType);
    in.field("compareValue", mCompareValue);
    in.field("compareVariableObjectId", mCompareVariableObjectId);
    in.field("compareVariableId", mCompareVariableId);
    in.field("compareVariableQualifierId", mCompareVariableQualifierId);
}

ObjectActionLinkConditionSwitchVariableChangedData* ObjectActionLinkConditionSwitchVariableChangedData::create(const rapidjson::Value& json)
{
    return createRecord<ObjectActionLinkConditionSwitchVariableChangedData>(json);
}

bool ObjectActionLinkConditionSwitchVariableChangedData::init(const rapidjson::Value& json)
{
    if (!ObjectActionLinkConditionData::init(json))
        return false;
    JsonFields in(checked::settings(json, "switchVariableChanged"));
    readFields(in);
    return in.complete();
}

ObjectActionLinkConditionSwitchVariableChangedData* ObjectActionLinkConditionSwitchVariableChangedData::create(const ScriptObject* object)
{
    return createRecord<ObjectActionLinkConditionSwitchVariableChangedData>(object);
}

bool ObjectActionLinkConditionSwitchVariableChangedData::init(const ScriptObject* object)
{
    setType(17);
    ScriptFields in(object);
    readFields(in);
    return true;
}

} // namespace data
} // namespace vexa
