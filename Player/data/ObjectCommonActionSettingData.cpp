/*
 * Reads a common action as one object uses it: its id, the action, and the two links that tie it
 * in.
 */
#include "data/ObjectCommonActionSettingData.h"

#include "data/FieldReaders.h"
#include "data/ListReading.h"

namespace vexa {
namespace data {

template <class Fields>
void ObjectCommonActionSettingData::readFields(Fields& in)
{
    in.field("id", mId);
}

ObjectCommonActionSettingData* ObjectCommonActionSettingData::create(const rapidjson::Value& json)
{
    return createRecord<ObjectCommonActionSettingData>(json);
}

bool ObjectCommonActionSettingData::init(const rapidjson::Value& json)
{
    if (!json.IsObject())
        return false;
    JsonFields in(json);
    readFields(in);
    // An absent member still gives a record of defaults here. A part that cannot be made leaves
    // its slot null without failing this record.
    setObjActionLink(ObjectActionLinkData::create(checked::settings(json, "objActionLink")));
    setObjAction(ObjectActionData::create(checked::settings(json, "objAction")));
    setObjActionLink2(ObjectActionLinkData::create(checked::settings(json, "objActionLink2")));
    return in.complete();
}

} // namespace data
} // namespace vexa
