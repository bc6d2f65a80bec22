#include "data/ObjectActionInfoList.h"

#include "data/FieldReaders.h"

namespace vexa {
namespace data {

template <class Fields>
void ObjectActionInfoList::readFields(Fields& in)
{
    in.field("actionId", mActionId);
    in.field("disabled", mDisabled);
    in.field("id", mId);
}

ObjectActionInfoList* ObjectActionInfoList::create(const rapidjson::Value& json)
{
    return createRecord<ObjectActionInfoList>(json);
}

bool ObjectActionInfoList::init(const rapidjson::Value& json)
{
    if (!json.IsObject())
        return false;
    JsonFields in(json);
    readFields(in);
    return in.complete();
}

} // namespace data
} // namespace vexa
