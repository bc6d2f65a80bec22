/*
 * Reads one switch or variable test from a JSON object.
 */
#include "data/SwitchVariableConditionData.h"

#include "data/FieldReaders.h"

namespace vexa {
namespace data {

// Nothing here depends on swtch or on compareValueType: a test against a plain number still has to
// name the three comparedVariable members, and a switch test still has to carry the compare
// operator.
template <class Fields>
void SwitchVariableConditionData::readFields(Fields& in)
{
    in.required("swtch", mSwtch);
    in.required("switchObjectId", mSwitchObjectId);
    in.required("switchQualifierId", mSwitchQualifierId);
    in.required("switchId", mSwitchId);
    in.required("switchValue", mSwitchValue);
    in.required("variableObjectId", mVariableObjectId);
    in.required("variableQualifierId", mVariableQualifierId);
    in.required("variableId", mVariableId);
    in.required("compareOperator", mCompareOperator);
    in.required("compareValueType", mCompareValueType);
    in.required("comparedValue", mComparedValue);
    in.required("comparedVariableObjectId", mComparedVariableObjectId);
    in.required("comparedVariableQualifierId", mComparedVariableQualifierId);
    in.required("comparedVariableId", mComparedVariableId);
}

SwitchVariableConditionData* SwitchVariableConditionData::create(const rapidjson::Value& json)
{
    return createRecord<SwitchVariableConditionData>(json);
}

bool SwitchVariableConditionData::init(const rapidjson::Value& json)
{
    if (!json.IsObject())
        return false;
    JsonFields in(json);
    readFields(in);
    // Asked after the whole list has been read, since the answer covers all the members together.
    // Asking earlier would leave the later ones out of the result.
    return in.complete();
}

} // namespace data
} // namespace vexa
