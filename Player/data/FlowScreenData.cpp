/*
 * Builds a screen record from a JSON object, failing when a member cannot be read.
 */
#include "data/FlowScreenData.h"

#include "data/FieldReaders.h"

namespace vexa {
namespace data {

template <class Fields>
void FlowScreenData::readFields(Fields& in)
{
    in.required("id", mId);
    in.required("scene", mScene);
    in.required("sceneMenuId", mSceneMenuId);
}

FlowScreenData* FlowScreenData::create(const rapidjson::Value& json)
{
    return createRecord<FlowScreenData>(json);
}

bool FlowScreenData::init(const rapidjson::Value& json)
{
    // JsonFields indexes the members of json on construction, so anything but an object is turned
    // away first.
    if (!json.IsObject())
        return false;
    JsonFields in(json);
    readFields(in);
    return in.complete();
}

} // namespace data
} // namespace vexa
