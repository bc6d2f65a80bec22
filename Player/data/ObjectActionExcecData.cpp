#include "data/ObjectActionExcecData.h"

#include "data/FieldReaders.h"

namespace vexa {
namespace data {

template <class Fields>
void ObjectActionExcecData::readFields(Fields& in)
{
    in.required("actionBox", mActionBox);
    in.required("actionId", mActionId);
    in.required("commonActionId", mCommonActionId);
    in.required("objectId", mObjectId);
    in.required("qualifierId", mQualifierId);
}

ObjectActionExcecData* ObjectActionExcecData::create(const rapidjson::Value& json)
{
    return createRecord<ObjectActionExcecData>(json);
}

bool ObjectActionExcecData::init(const rapidjson::Value& json)
{
    if (!json.IsObject())
        return false;
    JsonFields in(json);
    readFields(in);
    return in.complete();
}

} // namespace data
} // namespace vexa
