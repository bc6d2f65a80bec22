/*
 * Reads a plug-in's command: the common members through the base init, then customId and valueJson
 * from the "custom" settings. valueJson is stored as text and not parsed here.
 */
#include "data/ObjectCommandCustomData.h"

#include "data/FieldReaders.h"

namespace vexa {
namespace data {

template <class Fields>
void ObjectCommandCustomData::readFields(Fields& in)
{
    in.field("customId", mCustomId);
    in.field("valueJson", mValueJson);
}

ObjectCommandCustomData* ObjectCommandCustomData::create(const rapidjson::Value& json)
{
    return createRecord<ObjectCommandCustomData>(json);
}

bool ObjectCommandCustomData::init(const rapidjson::Value& json)
{
    if (!ObjectCommandData::init(json))
        return false;
    JsonFields in(checked::settings(json, "custom"));
    readFields(in);
    return in.complete();
}

} // namespace data
} // namespace vexa
