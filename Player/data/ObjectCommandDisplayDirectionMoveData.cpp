/*
 * Builds a movement command record in three ways: from JSON, from a script object, or from two
 * plain values. The first two share readFields, while the third goes through the setters and
 * bypasses the readers.
 */
#include "data/ObjectCommandDisplayDirectionMoveData.h"

#include "data/FieldReaders.h"

namespace vexa {
namespace data {

template <class Fields>
void ObjectCommandDisplayDirectionMoveData::readFields(Fields& in)
{
    in.field("moveDistance", mMoveDistance);
    in.field("reverse", mReverse);
}

ObjectCommandDisplayDirectionMoveData* ObjectCommandDisplayDirectionMoveData::create(const rapidjson::Value& json)
{
    return createRecord<ObjectCommandDisplayDirectionMoveData>(json);
}

bool ObjectCommandDisplayDirectionMoveData::init(const rapidjson::Value& json)
{
    if (!ObjectCommandData::init(json))
        return false;
    JsonFields in(checked::settings(json, "displayDirectionMove"));
    readFields(in);
    // Asked after readFields, since the reader can judge the fields only once they have been
    // requested.
    return in.complete();
}

ObjectCommandDisplayDirectionMoveData* ObjectCommandDisplayDirectionMoveData::create(const ScriptObject* object)
{
    return createRecord<ObjectCommandDisplayDirectionMoveData>(object);
}

bool ObjectCommandDisplayDirectionMoveData::init(const ScriptObject* object)
{
    setCommandType(54);
    ScriptFields in(object);
    readFields(in);
    return true;
}

ObjectCommandDisplayDirectionMoveData* ObjectCommandDisplayDirectionMoveData::create(int moveDistance, bool reverse)
{
    return createRecord<ObjectCommandDisplayDirectionMoveData>(moveDistance, reverse);
}

bool ObjectCommandDisplayDirectionMoveData::init(int moveDistance, bool reverse)
{
    // No command type is set on this path, unlike the script init with its 54. A setting added to
    // readFields does not reach this init by itself; it needs a parameter and a setter call too.
    setMoveDistance(moveDistance);
    setReverse(reverse);
    return true;
}

} // namespace data
} // namespace vexa
