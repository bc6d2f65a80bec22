#include "data/ObjectCommandSwitchVariableChangeData.h"

#include "data/FieldReaders.h"
#include "data/ScriptMember.h"
#include "data/ScriptObject.h"

#include <string>

namespace vexa {
namespace data {

template <class Fields>
void ObjectCommandSwitchVariableChangeData::readFields(Fields& in)
{
    in.field("swtch", mSwtch);
    in.field("switchObjectId", mSwitchObjectId);
    in.field("switchId", mSwitchId);
    in.field("switchQualifierId", mSwitchQualifierId);
    in.field("switchValue", mSwitchValue);
    in.field("variableObjectId", mVariableObjectId);
    in.field("variableId", mVariableId);
    in.field("variableQualifierId", mVariableQualifierId);
    in.field("variableAssignOperator", mVariableAssignOperator);
    in.field("variableAssignValueType", mVariableAssignValueType);
    in.field("assignValue", mAssignValue);
    in.field("assignVariableObjectId", mAssignVariableObjectId);
    in.field("assignVariableId", mAssignVariableId);
    in.field("assignVariableQualifierId", mAssignVariableQualifierId);
    in.field("randomMin", mRandomMin);
    in.field("randomMax", mRandomMax);
    in.field("assignScript", mAssignScript);
}

ObjectCommandSwitchVariableChangeData* ObjectCommandSwitchVariableChangeData::create(const rapidjson::Value& json)
{
    return createRecord<ObjectCommandSwitchVariableChangeData>(json);
}

bool ObjectCommandSwitchVariableChangeData::init(const rapidjson::Value& json)
{
    if (!ObjectCommandData::init(json))
        return false;
    const rapidjson::Value& settings = checked::settings(json, "switchVariableChange");
    JsonFields in(settings);
    readFields(in);
    setAssignScript(checked::text(settings, scriptMember(settings, "assignScript")));
    return true;
}

ObjectCommandSwitchVariableChangeData* ObjectCommandSwitchVariableChangeData::create(const ScriptObject* object)
{
    return createRecord<ObjectCommandSwitchVariableChangeData>(object);
}

bool ObjectCommandSwitchVariableChangeData::init(const ScriptObject* object)
{
    setCommandType(31);
    setAssignScript(cocos2d::__String::create(""));
    ScriptFields in(object);
    readFields(in);
    // A script given as a number, a boolean or null is the text of that value.
    std::string script;
    if (object && object->readScriptText("assignScript", script))
        setAssignScript(cocos2d::__String::create(script));
    return true;
}

} // namespace data
} // namespace vexa
