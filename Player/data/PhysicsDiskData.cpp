/*
 * Reads a disk body from JSON in two passes over the same object: the base class takes the drawing
 * settings, then readFields() takes the place, size and material values.
 */
#include "data/PhysicsDiskData.h"

#include "data/FieldReaders.h"

namespace vexa {
namespace data {

template <class Fields>
void PhysicsDiskData::readFields(Fields& in)
{
    in.required("x", mX);
    in.required("y", mY);
    in.required("width", mWidth);
    in.required("height", mHeight);
    in.required("rotation", mRotation);
    // Density and mass are both stored as given; neither is worked out from the other here.
    in.required("density", mDensity);
    in.required("mass", mMass);
    in.required("friction", mFriction);
    in.required("repulsion", mRepulsion);
}

PhysicsDiskData* PhysicsDiskData::create(const rapidjson::Value& json)
{
    return createRecord<PhysicsDiskData>(json);
}

bool PhysicsDiskData::init(const rapidjson::Value& json)
{
    if (!PhysicsBaseData::init(json))
        return false;
    JsonFields in(json);
    readFields(in);
    return in.complete();
}

} // namespace data
} // namespace vexa
