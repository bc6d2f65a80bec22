/*
 * Fills the object change record from a JSON command or a script object. One readFields serves
 * both sources; the JSON init wraps it in the base init and a completeness check, the script init
 * only sets the kind first.
 */
#include "data/ObjectCommandObjectChangeData.h"

#include "data/FieldReaders.h"

namespace vexa {
namespace data {

template <class Fields>
void ObjectCommandObjectChangeData::readFields(Fields& in)
{
    in.field("objectId", mObjectId);
    in.field("createPosition", mCreatePosition);
    in.field("useConnect", mUseConnect);
    in.field("connectId", mConnectId);
    in.field("adjustX", mAdjustX);
    in.field("adjustY", mAdjustY);
    // The member is a double, unlike the integer ids and offsets around it, so a fractional value
    // such as 12.5 can be held.
    in.field("probability", mProbability);
    in.field("takeOverSwitches", mTakeOverSwitches);
    in.field("takeOverVariables", mTakeOverVariables);
}

ObjectCommandObjectChangeData* ObjectCommandObjectChangeData::create(const rapidjson::Value& json)
{
    return createRecord<ObjectCommandObjectChangeData>(json);
}

bool ObjectCommandObjectChangeData::init(const rapidjson::Value& json)
{
    if (!ObjectCommandData::init(json))
        return false;
    JsonFields in(checked::settings(json, "objectChange"));
    readFields(in);
    return in.complete();
}

ObjectCommandObjectChangeData* ObjectCommandObjectChangeData::create(const ScriptObject* object)
{
    return createRecord<ObjectCommandObjectChangeData>(object);
}

bool ObjectCommandObjectChangeData::init(const ScriptObject* object)
{
    // Without this the record would have no kind, as the base init is not called.
    setCommandType(3);
    ScriptFields in(object);
    readFields(in);
    return true;
}

} // namespace data
} // namespace vexa
