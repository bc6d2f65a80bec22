/*
 * Reads one switch or variable change from a JSON object.
 */
#include "data/SwitchVariableAssignData.h"

#include "data/FieldReaders.h"

namespace vexa {
namespace data {

// The switch members and the variable members are both asked for, whatever swtch holds, so a
// record that changes a switch must still carry the variable ids, the operator and the random
// bounds.
template <class Fields>
void SwitchVariableAssignData::readFields(Fields& in)
{
    in.required("swtch", mSwtch);
    in.required("switchId", mSwitchId);
    in.required("switchObjectId", mSwitchObjectId);
    in.required("switchQualifierId", mSwitchQualifierId);
    in.required("switchValue", mSwitchValue);
    in.required("variableId", mVariableId);
    in.required("variableObjectId", mVariableObjectId);
    in.required("variableQualifierId", mVariableQualifierId);
    in.required("variableAssignValueType", mVariableAssignValueType);
    in.required("variableAssignOperator", mVariableAssignOperator);
    in.required("assignValue", mAssignValue);
    in.required("assignVariableId", mAssignVariableId);
    in.required("assignVariableObjectId", mAssignVariableObjectId);
    in.required("assignVariableQualifierId", mAssignVariableQualifierId);
    in.required("randomMin", mRandomMin);
    in.required("randomMax", mRandomMax);
    in.required("assignScript", mAssignScript);
}

SwitchVariableAssignData* SwitchVariableAssignData::create(const rapidjson::Value& json)
{
    return createRecord<SwitchVariableAssignData>(json);
}

bool SwitchVariableAssignData::init(const rapidjson::Value& json)
{
    if (!json.IsObject())
        return false;
    JsonFields in(json);
    readFields(in);
    // No single call to required ends the reading: readFields goes through the whole list first,
    // and the verdict is taken once, here. A member added to the list therefore takes part in the
    // result without a change to init.
    return in.complete();
}

} // namespace data
} // namespace vexa
