/*
 * Fills the lock command record from a JSON command or a script object. The settings are flat: the
 * switch, variable and comparison values are all read whatever useType says, and nothing here
 * checks that they fit together. The JSON init reports a failed base init or an incomplete
 * settings member; the script init always succeeds.
 */
#include "data/ObjectCommandObjectLockData.h"

#include "data/FieldReaders.h"

namespace vexa {
namespace data {

template <class Fields>
void ObjectCommandObjectLockData::readFields(Fields& in)
{
    in.field("lockTouchedObject", mLockTouchedObject);
    in.field("lockViewportLightObject", mLockViewportLightObject);
    in.field("lockObjectOnScreen", mLockObjectOnScreen);
    in.field("objectTypeByType", mObjectTypeByType);
    in.field("objectType", mObjectType);
    in.field("objectId", mObjectId);
    in.field("useType", mUseType);
    in.field("switchId", mSwitchId);
    in.field("switchCondition", mSwitchCondition);
    in.field("variableId", mVariableId);
    in.field("compareVariableOperator", mCompareVariableOperator);
    in.field("compareValueType", mCompareValueType);
    // A double, while the ids around it are integers; a comparison value such as 0.5 keeps its
    // fraction.
    in.field("compareValue", mCompareValue);
    in.field("compareVariableObjectId", mCompareVariableObjectId);
    in.field("compareVariableId", mCompareVariableId);
    in.field("compareVariableQualifierId", mCompareVariableQualifierId);
}

ObjectCommandObjectLockData* ObjectCommandObjectLockData::create(const rapidjson::Value& json)
{
    return createRecord<ObjectCommandObjectLockData>(json);
}

bool ObjectCommandObjectLockData::init(const rapidjson::Value& json)
{
    if (!ObjectCommandData::init(json))
        return false;
    JsonFields in(checked::settings(json, "objectLock"));
    readFields(in);
    return in.complete();
}

ObjectCommandObjectLockData* ObjectCommandObjectLockData::create(const ScriptObject* object)
{
    return createRecord<ObjectCommandObjectLockData>(object);
}

bool ObjectCommandObjectLockData::init(const ScriptObject* object)
{
    // The base init is skipped for scripts, so this is what gives the record its kind.
    setCommandType(1);
    ScriptFields in(object);
    readFields(in);
    return true;
}

} // namespace data
} // namespace vexa
