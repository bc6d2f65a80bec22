/*
 * Reads a timer command from project JSON or a script object: whether to start, the variable to
 * count in, the direction, and the seconds, for which both a number and a variable are stored.
 */
#include "data/ObjectCommandTimerData.h"

#include "data/FieldReaders.h"

namespace vexa {
namespace data {

template <class Fields>
void ObjectCommandTimerData::readFields(Fields& in)
{
    in.field("start", mStart);
    in.field("timerVariableObjectId", mTimerVariableObjectId);
    // Qualifier ids are optional where the ids around them are required, so data without one keeps
    // the preset of -1.
    in.optional("timerVariableQualifierId", mTimerVariableQualifierId);
    in.field("timerVariableId", mTimerVariableId);
    in.field("countUp", mCountUp);
    in.field("secondType", mSecondType);
    in.field("second300", mSecond300);
    in.field("secondVariableObjectId", mSecondVariableObjectId);
    in.optional("secondVariableQualifierId", mSecondVariableQualifierId);
    in.field("secondVariableId", mSecondVariableId);
}

ObjectCommandTimerData* ObjectCommandTimerData::create(const rapidjson::Value& json)
{
    return createRecord<ObjectCommandTimerData>(json);
}

bool ObjectCommandTimerData::init(const rapidjson::Value& json)
{
    if (!ObjectCommandData::init(json))
        return false;
    JsonFields in(checked::settings(json, "timer"));
    readFields(in);
    return in.complete();
}

ObjectCommandTimerData* ObjectCommandTimerData::create(const ScriptObject* object)
{
    return createRecord<ObjectCommandTimerData>(object);
}

bool ObjectCommandTimerData::init(const ScriptObject* object)
{
    // Set here because the base init takes JSON and is not called.
    setCommandType(42);
    ScriptFields in(object);
    readFields(in);
    return true;
}

} // namespace data
} // namespace vexa
