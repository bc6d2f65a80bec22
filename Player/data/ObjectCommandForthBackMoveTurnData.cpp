/*
 * Builds a command record with a move type, a turn type and a direction, filled by one field list
 * from JSON or from a script object.
 */
#include "data/ObjectCommandForthBackMoveTurnData.h"

#include "data/FieldReaders.h"

namespace vexa {
namespace data {

template <class Fields>
void ObjectCommandForthBackMoveTurnData::readFields(Fields& in)
{
    in.field("moveType", mMoveType);
    in.field("turnType", mTurnType);
    // The preset here is -2, not the 0 of the two types above, so a null script object gives 0, 0
    // and -2.
    in.field("directionId", mDirectionId);
}

ObjectCommandForthBackMoveTurnData* ObjectCommandForthBackMoveTurnData::create(const rapidjson::Value& json)
{
    return createRecord<ObjectCommandForthBackMoveTurnData>(json);
}

bool ObjectCommandForthBackMoveTurnData::init(const rapidjson::Value& json)
{
    if (!ObjectCommandData::init(json))
        return false;
    JsonFields in(checked::settings(json, "forthBackMoveTurn"));
    readFields(in);
    // Fields read before a failure stay written in the members; the false result is what marks the
    // record as unusable.
    return in.complete();
}

ObjectCommandForthBackMoveTurnData* ObjectCommandForthBackMoveTurnData::create(const ScriptObject* object)
{
    return createRecord<ObjectCommandForthBackMoveTurnData>(object);
}

bool ObjectCommandForthBackMoveTurnData::init(const ScriptObject* object)
{
    setCommandType(39);
    ScriptFields in(object);
    readFields(in);
    return true;
}

} // namespace data
} // namespace vexa
