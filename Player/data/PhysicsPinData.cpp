/*
 * Reads a pin from its JSON settings: the base class reads first, then the pin's size and its two
 * connection ends. A failure in either step makes init answer false.
 */
#include "data/PhysicsPinData.h"

#include "data/FieldReaders.h"

namespace vexa {
namespace data {

template <class Fields>
void PhysicsPinData::readFields(Fields& in)
{
    in.required("width", mWidth);
    in.required("height", mHeight);
    in.required("upperId", mUpperId);
    // Optional for both ends, so settings without a sub id still make a pin; the members' default
    // is -1.
    in.optional("upperSubId", mUpperSubId);
    in.required("upperX", mUpperX);
    in.required("upperY", mUpperY);
    in.required("lowerId", mLowerId);
    in.optional("lowerSubId", mLowerSubId);
    in.required("lowerX", mLowerX);
    in.required("lowerY", mLowerY);
}

PhysicsPinData* PhysicsPinData::create(const rapidjson::Value& json)
{
    return createRecord<PhysicsPinData>(json);
}

bool PhysicsPinData::init(const rapidjson::Value& json)
{
    if (!PhysicsBaseData::init(json))
        return false;
    JsonFields in(json);
    readFields(in);
    return in.complete();
}

} // namespace data
} // namespace vexa
