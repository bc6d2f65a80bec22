/*
 * Reads one switch or variable test from a JSON object. All its members are plain values, so init
 * only checks the type, runs readFields and returns what the reader reports through complete.
 * Nothing is evaluated here, and members of the unused kind are read along with the others.
 */
#include "data/TileSwitchVariableConditionData.h"

#include "data/FieldReaders.h"

namespace vexa {
namespace data {

template <class Fields>
void TileSwitchVariableConditionData::readFields(Fields& in)
{
    // This spelling is the JSON key too; correcting it would stop the member from being found.
    in.field("swtch", mSwtch);
    in.field("switchObjectId", mSwitchObjectId);
    in.field("switchId", mSwitchId);
    in.field("switchQualifierId", mSwitchQualifierId);
    in.field("switchValue", mSwitchValue);
    in.field("variableObjectId", mVariableObjectId);
    in.field("variableId", mVariableId);
    in.field("variableQualifierId", mVariableQualifierId);
    in.field("compareOperator", mCompareOperator);
    in.field("compareValueType", mCompareValueType);
    in.field("comparedValue", mComparedValue);
    in.field("comparedVariableObjectId", mComparedVariableObjectId);
    in.field("comparedVariableId", mComparedVariableId);
    in.field("comparedVariableQualifierId", mComparedVariableQualifierId);
}

TileSwitchVariableConditionData* TileSwitchVariableConditionData::create(const rapidjson::Value& json)
{
    return createRecord<TileSwitchVariableConditionData>(json);
}

bool TileSwitchVariableConditionData::init(const rapidjson::Value& json)
{
    // Keeps the reader away from arrays, numbers and null, which have no members to look up.
    if (!json.IsObject())
        return false;
    JsonFields in(json);
    readFields(in);
    return in.complete();
}

} // namespace data
} // namespace vexa
