/*
 * Reads one switch or variable change from a JSON object. readFields copies the plain members, and
 * init adds the script text, whose key is found separately. Both the switch and the variable
 * members are read whatever swtch says, so a record can carry values for the kind it does not use.
 */
#include "data/TileSwitchVariableAssignData.h"

#include "data/FieldReaders.h"
#include "data/ScriptMember.h"

namespace vexa {
namespace data {

template <class Fields>
void TileSwitchVariableAssignData::readFields(Fields& in)
{
    // The key is spelled without the "i" in the JSON as well, so it must stay that way.
    in.field("swtch", mSwtch);
    in.field("switchObjectId", mSwitchObjectId);
    in.field("switchQualifierId", mSwitchQualifierId);
    in.field("switchId", mSwitchId);
    in.field("switchValue", mSwitchValue);
    in.field("variableObjectId", mVariableObjectId);
    in.field("variableId", mVariableId);
    in.field("variableQualifierId", mVariableQualifierId);
    in.field("variableAssignValueType", mVariableAssignValueType);
    in.field("variableAssignOperator", mVariableAssignOperator);
    in.field("assignValue", mAssignValue);
    in.field("assignVariableObjectId", mAssignVariableObjectId);
    in.field("assignVariableId", mAssignVariableId);
    in.field("assignVariableQualifierId", mAssignVariableQualifierId);
    in.field("randomMin", mRandomMin);
    in.field("randomMax", mRandomMax);
}

TileSwitchVariableAssignData* TileSwitchVariableAssignData::create(const rapidjson::Value& json)
{
    return createRecord<TileSwitchVariableAssignData>(json);
}

bool TileSwitchVariableAssignData::init(const rapidjson::Value& json)
{
    if (!json.IsObject())
        return false;
    JsonFields in(json);
    readFields(in);
    // The key comes from scriptMember, which looks at this object, so the text cannot be a fixed
    // entry in readFields.
    setAssignScript(checked::text(json, scriptMember(json, "assignScript")));
    return in.complete();
}

} // namespace data
} // namespace vexa
