#include "data/ObjectActionGroupData.h"

#include "data/FieldReaders.h"
#include "data/ListReading.h"

namespace vexa {
namespace data {

template <class Fields>
void ObjectActionGroupData::readFields(Fields& in)
{
    in.field("id", mId);
    in.field("name", mName);
    in.field("x", mX);
    in.field("y", mY);
    in.field("width", mWidth);
    in.field("height", mHeight);
}

ObjectActionGroupData* ObjectActionGroupData::create(const rapidjson::Value& json)
{
    return createRecord<ObjectActionGroupData>(json);
}

bool ObjectActionGroupData::init(const rapidjson::Value& json)
{
    if (!json.IsObject())
        return false;
    JsonFields in(json);
    readFields(in);
    setActionIdList(readIntegers(checked::findArray(json, "actionIdList")));
    return in.complete();
}

} // namespace data
} // namespace vexa
