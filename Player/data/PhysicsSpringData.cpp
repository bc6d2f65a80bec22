/*
 * Reads a spring from its JSON settings in two steps, the base fields and then the spring's own.
 * Either step can make init answer false.
 */
#include "data/PhysicsSpringData.h"

#include "data/FieldReaders.h"

namespace vexa {
namespace data {

template <class Fields>
void PhysicsSpringData::readFields(Fields& in)
{
    // The required fields decide whether in.complete() accepts the record, so a new field that
    // older files lack belongs under optional, as the two sub ids are. Those default to -1 in the
    // class.
    in.required("fixConnectAngle1", mFixConnectAngle1);
    in.required("fixConnectAngle2", mFixConnectAngle2);
    in.required("springConstant", mSpringConstant);
    in.required("dampingCoefficient", mDampingCoefficient);
    in.required("naturalLength", mNaturalLength);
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

PhysicsSpringData* PhysicsSpringData::create(const rapidjson::Value& json)
{
    return createRecord<PhysicsSpringData>(json);
}

bool PhysicsSpringData::init(const rapidjson::Value& json)
{
    if (!PhysicsBaseData::init(json))
        return false;
    JsonFields in(json);
    readFields(in);
    return in.complete();
}

} // namespace data
} // namespace vexa
