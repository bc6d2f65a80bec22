/*
 * Reads the box of common actions from a JSON object, its plain fields through readFields and then
 * the ids of the actions it holds.
 */
#include "data/ObjectCommonActionGroupData.h"

#include "data/FieldReaders.h"
#include "data/ListReading.h"

namespace vexa {
namespace data {

template <class Fields>
void ObjectCommonActionGroupData::readFields(Fields& in)
{
    in.field("id", mId);
    in.field("name", mName);
    in.field("a", mA);
    in.field("r", mR);
    in.field("g", mG);
    in.field("b", mB);
    in.field("x", mX);
    in.field("y", mY);
    in.field("width", mWidth);
    in.field("height", mHeight);
    in.field("collapsed", mCollapsed);
}

ObjectCommonActionGroupData* ObjectCommonActionGroupData::create(const rapidjson::Value& json)
{
    return createRecord<ObjectCommonActionGroupData>(json);
}

bool ObjectCommonActionGroupData::init(const rapidjson::Value& json)
{
    // Anything but an object is refused before a member is looked up.
    if (!json.IsObject())
        return false;
    JsonFields in(json);
    readFields(in);
    // The ids are read past the field reader, so complete() below does not answer for them.
    readIntegers(mActionIdList, checked::findArray(json, "actionIdList"));
    return in.complete();
}

} // namespace data
} // namespace vexa
