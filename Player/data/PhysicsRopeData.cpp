/*
 * Reads a rope from its JSON settings: the base fields, the sizes and two connection ends, then
 * the list of points. The points are kept as an array of two-element arrays of doubles.
 */
#include "data/PhysicsRopeData.h"

#include "data/FieldReaders.h"
#include "data/ListReading.h"

namespace vexa {
namespace data {

template <class Fields>
void PhysicsRopeData::readFields(Fields& in)
{
    in.required("length", mLength);
    in.required("width", mWidth);
    in.required("connectId1", mConnectId1);
    in.optional("connectSubId1", mConnectSubId1);
    in.required("connectX1", mConnectX1);
    in.required("connectY1", mConnectY1);
    in.required("connectId2", mConnectId2);
    in.optional("connectSubId2", mConnectSubId2);
    in.required("connectX2", mConnectX2);
    in.required("connectY2", mConnectY2);
}

PhysicsRopeData* PhysicsRopeData::create(const rapidjson::Value& json)
{
    return createRecord<PhysicsRopeData>(json);
}

bool PhysicsRopeData::init(const rapidjson::Value& json)
{
    if (!PhysicsBaseData::init(json))
        return false;
    JsonFields in(json);
    readFields(in);
    // Created even when "pointList" is absent, so a rope without points holds an empty list and
    // not null.
    auto* points = cocos2d::__Array::create();
    if (const rapidjson::Value* list = checked::findArray(json, "pointList")) {
        for (const auto& point : list->GetArray()) {
            auto* xy = cocos2d::__Array::create();
            // Exactly two numbers are stored for each point: [3, 4, 5] gives 3 and 4, [12.5] gives
            // 12.5 and 0. The result of the conversion is not looked at, so a bad point does not
            // reject the rope.
            for (rapidjson::SizeType i = 0; i < 2; ++i) {
                double value = 0.0;
                if (point.IsArray() && i < point.Size())
                    checked::convert(&point[i], value);
                xy->addObject(cocos2d::__Double::create(value));
            }
            points->addObject(xy);
        }
    }
    setPointList(points);
    return in.complete();
}

} // namespace data
} // namespace vexa
