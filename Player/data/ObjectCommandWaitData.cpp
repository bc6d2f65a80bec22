/*
 * Reads a wait command from the "wait" settings of its JSON, after the base init has accepted the
 * command itself. There is no script object overload, so JSON is the one source.
 */
#include "data/ObjectCommandWaitData.h"

#include "data/FieldReaders.h"

namespace vexa {
namespace data {

template <class Fields>
void ObjectCommandWaitData::readFields(Fields& in)
{
    in.field("duration300", mDuration300);
    in.field("stopGame", mStopGame);
}

ObjectCommandWaitData* ObjectCommandWaitData::create(const rapidjson::Value& json)
{
    return createRecord<ObjectCommandWaitData>(json);
}

bool ObjectCommandWaitData::init(const rapidjson::Value& json)
{
    if (!ObjectCommandData::init(json))
        return false;
    JsonFields in(checked::settings(json, "wait"));
    readFields(in);
    return in.complete();
}

} // namespace data
} // namespace vexa
