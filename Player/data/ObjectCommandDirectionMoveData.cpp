/*
 * Fills direction and directionId from the "directionMove" settings of a JSON command or from a
 * plug-in's script object.
 */
#include "data/ObjectCommandDirectionMoveData.h"

#include "data/FieldReaders.h"

namespace vexa {
namespace data {

template <class Fields>
void ObjectCommandDirectionMoveData::readFields(Fields& in)
{
    in.field("direction", mDirection);
    in.field("directionId", mDirectionId);
}

ObjectCommandDirectionMoveData* ObjectCommandDirectionMoveData::create(const rapidjson::Value& json)
{
    return createRecord<ObjectCommandDirectionMoveData>(json);
}

bool ObjectCommandDirectionMoveData::init(const rapidjson::Value& json)
{
    // Runs first so that a command the base refuses returns false before its settings are looked
    // up.
    if (!ObjectCommandData::init(json))
        return false;
    JsonFields in(checked::settings(json, "directionMove"));
    readFields(in);
    return in.complete();
}

ObjectCommandDirectionMoveData* ObjectCommandDirectionMoveData::create(const ScriptObject* object)
{
    return createRecord<ObjectCommandDirectionMoveData>(object);
}

bool ObjectCommandDirectionMoveData::init(const ScriptObject* object)
{
    setCommandType(38);
    // With a null object the record ends as kind 38 with direction 270.0 and directionId -2, and
    // init still returns true.
    ScriptFields in(object);
    readFields(in);
    return true;
}

} // namespace data
} // namespace vexa
