/*
 * Reads one course point together with its list of switch and variable changes. Courses use this
 * type as the element of their own point lists, so the JSON nests: a course holds points, and a
 * point holds assignments.
 */
#include "data/OthersPointData.h"

#include "data/FieldReaders.h"
#include "data/ListReading.h"
#include "data/SwitchVariableAssignData.h"

namespace vexa {
namespace data {

template <class Fields>
void OthersPointData::readFields(Fields& in)
{
    in.field("id", mId);
    in.field("move", mMove);
    in.field("offsetX", mOffsetX);
    in.field("offsetY", mOffsetY);
}

OthersPointData* OthersPointData::create(const rapidjson::Value& json)
{
    return createRecord<OthersPointData>(json);
}

bool OthersPointData::init(const rapidjson::Value& json)
{
    // This type has no record base class to check the value, so it makes the check itself before
    // any key is looked up.
    if (!json.IsObject())
        return false;
    JsonFields in(json);
    readFields(in);
    setSwitchVariableAssignList(readArray<SwitchVariableAssignData>(checked::findArray(json, "switchVariableAssignList")));
    return in.complete();
}

} // namespace data
} // namespace vexa
